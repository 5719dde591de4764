-- OLAP windows, CASE, CAST and the grouping forms.
select workdept, rank() over (partition by workdept order by salary desc) as r, sum(salary) over (order by hiredate rows between unbounded preceding and current row) as running, case when bonus > 1000 then 'high' else 'low' end as band, cast(salary as decimal(9, 2)) as pay from employee;
select workdept, job, sum(salary) from employee group by rollup (workdept, job) having count(*) > 2;
