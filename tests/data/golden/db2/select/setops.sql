-- Set operations, a common table expression, VALUES rows and a table function.
with d (deptno, total) as (select workdept, sum(salary) from employee group by workdept) select deptno from d intersect all select deptno from department except select deptno from closed_depts;
values (1, 'a'), (2, 'b');
select t.c1, f.x from t, table(myfunc(t.c1)) as f (x) where t.c2 is not null;
