-- Subquery factoring, GROUP BY ROLLUP with HAVING, a set operation with MINUS, FOR UPDATE.
with t as (select deptno, sum(sal) total from emp group by rollup(deptno)) select * from t where total > 100 minus select deptno, 0 from dept;
select a, count(*) from t group by a having count(*) > 1 order by 2 desc nulls last;
select a from t where b = 1 for update of a nowait;
