-- Tables, columns and indexes named with words DB2 does not reserve (log, level, action,
-- length, token, options, work, zone, server): they are names and keep their case.
create table log (id integer not null, level smallint, action varchar(20), length integer);
create index name on log (level);
create table token (zone char(3), server varchar(30), options varchar(100), work integer);
select x from log;
select l.id, l.level, l.action from log l where l.length > 10 order by l.level;
select zone, server from token where options is not null;
insert into log (id, level, action, length) values (1, 2, 'start', 0);
update log set level = 3, action = 'stop' where id = 1;
delete from log where level = 3;
select count(*) from log join token on log.id = token.work;
