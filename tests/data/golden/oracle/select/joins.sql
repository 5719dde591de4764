-- Old-style outer joins with (+), and ANSI joins: each join starts a line under the first table.
select e.ename, d.dname from emp e, dept d where e.deptno = d.deptno(+) and e.sal > 1000;
select e.ename, d.dname, l.city from emp e left outer join dept d on d.deptno = e.deptno join loc l using (loc_id) where l.city is not null;
