-- Table clauses written after the table name: flashback, sample, partition; a collection
-- expression and a database link.
select * from emp as of timestamp systimestamp - interval '1' hour where deptno = 10;
select count(*) from emp sample (10) seed (1) e, dept partition (p1) d, table(get_ids(1)) t, loc@remote l;
