-- Analytic functions: OVER starts a line under its call, PARTITION BY and ORDER BY lines inside
-- it; KEEP and WITHIN GROUP start a line under their call too.
select ename, rank() over (partition by deptno order by sal desc) rnk, sum(sal) over (order by hiredate rows between unbounded preceding and current row) running from emp;
select deptno, max(sal) keep (dense_rank first order by hiredate) first_sal, listagg(ename, ',') within group (order by ename) names from emp group by deptno;
