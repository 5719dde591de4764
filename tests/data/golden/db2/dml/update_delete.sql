-- UPDATE with a correlation name, a row assignment from a fullselect and a WHERE condition;
-- DELETE with a correlation name and a sub-query; laid out by the generic statements.
update sales.orders o set status = 'C', closed_at = current timestamp where o.order_id = 1001;
update employee e set (salary, bonus) = (select avg(salary), max(bonus) from employee where workdept = e.workdept) where e.job = 'MANAGER';
delete from sales.order_lines l where l.order_id in (select order_id from sales.orders where status = 'X');
delete from staging.import_rows;
