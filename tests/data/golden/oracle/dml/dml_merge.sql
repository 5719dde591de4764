-- MERGE with a query source, both WHEN clauses (DELETE WHERE and a WHERE on the insert), and
-- MERGE with a named source whose NOT MATCHED clause comes first.
merge into bonuses d using (select employee_id, salary, department_id from employees where department_id = 80) s on (d.employee_id = s.employee_id) when matched then update set d.bonus = d.bonus + s.salary * .01 delete where (s.salary > 8000) when not matched then insert (d.employee_id, d.bonus) values (s.employee_id, s.salary * .01) where (s.salary <= 8000);
merge into customers c using customer_stage s on (c.customer_id = s.customer_id) when not matched then insert (customer_id, name, city) values (s.customer_id, s.name, s.city) when matched then update set c.name = s.name, c.city = s.city where c.city <> s.city;
