-- A DELIMITER right after a comment on its line (found by the fuzzer): the client does not take
-- it as its command but reads on under ";", so the word stays on the comment's line (it was
-- moved to a line of its own, where "DELIMITER ;;" sets the delimiter ";;").
select 1;
/*!50003 drop table if exists t */DELIMITER ;;
select 2;
select 3; /* c */ DELIMITER ;;
select 4;
