-- UPDATE and DELETE: a correlated subquery in WHERE and in a SET of several columns, hints,
-- RETURNING, DELETE without FROM, and a comment right after WHERE.
update employees e set salary = salary * 1.1, commission_pct = 0.05 where department_id = 80 and exists (select 1 from job_history j where j.employee_id = e.employee_id);
update employees e set (salary, commission_pct) = (select avg(salary), avg(commission_pct) from employees x where x.department_id = e.department_id) where hire_date < date '2000-01-01';
update /*+ index(o orders_pk) */ orders o set status = 'SHIPPED' where order_id = :id returning shipped_on into :shipped_on;
delete /*+ parallel(t 4) */ from orders t where order_date < sysdate - 365;
delete employees where -- the one who left
employee_id = 207 returning salary into :old_salary;
