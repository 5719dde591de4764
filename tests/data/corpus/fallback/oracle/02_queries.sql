-- Hierarchical and analytic queries with an outer join mark and a path literal
SELECT employee_id, manager_id, LEVEL AS depth, SYS_CONNECT_BY_PATH(last_name, '/') AS path
FROM employees
START WITH manager_id IS NULL
CONNECT BY PRIOR employee_id = manager_id;
SELECT d.name, e.name FROM depts d, emps e WHERE d.id = e.dept_id(+) AND d.dir = 'C:\data\';
SELECT region, SUM(amount) OVER (PARTITION BY region ORDER BY sold_at) AS running FROM sales WHERE amount BETWEEN -5 AND 100;
