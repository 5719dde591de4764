-- INSERT of a load script: a row with its columns, a row without, a query with a hint, and
-- the multi-table forms (ALL with two targets, FIRST with WHEN parts and ELSE).
insert into employees (employee_id, first_name, last_name, hire_date, salary) values (207, 'Ann', 'O''Neil', sysdate, 5200);
insert into departments values (280, 'Recreation', null, 1700);
insert /*+ append */ into sales_history (sale_id, amount) select sale_id, amount from sales where sale_date < add_months(sysdate, -12);
insert all into sales (prod_id, cust_id, amount) values (product_id, customer_id, weekly_start_amount) into sales (prod_id, cust_id, amount) values (product_id, customer_id, weekly_end_amount) select product_id, customer_id, weekly_start_amount, weekly_end_amount from sales_input_table;
insert first when order_total > 10000 then into large_orders values (order_id, order_total) when order_total > 1000 then into medium_orders values (order_id, order_total) else into small_orders values (order_id, order_total) select order_id, order_total from orders;
insert into audit_log (event, logged_on) values ('load', systimestamp) returning log_id into :log_id;
