-- A query block with the DB2 clauses after it: ORDER BY with NULLS LAST, FETCH FIRST and an
-- isolation clause each on a line of its own.
select e.empno, e.lastname, d.deptname from employee e left outer join department d on e.workdept = d.deptno where e.salary between 30000 and 60000 and e.hiredate > current date - 5 years order by e.lastname nulls last fetch first 10 rows only with ur;
select empno, salary from employee where workdept = 'D11' for update of salary wait 10;
select deptno, deptname from department optimize for 5 rows for read only;
