-- A routine whose BEGIN has no END before a DELIMITER line (found by the fuzzer): the client
-- ends the routine at the ";" and takes the line as its command, so the line keeps its
-- argument apart ("DELIMITER ;" was written "DELIMITER;").
create procedure p()
begin
  select 1;
delimiter $$
create procedure q() begin select 2; end$$
delimiter ;
select 3;
