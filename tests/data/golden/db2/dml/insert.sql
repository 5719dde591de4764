-- INSERT with a column list and VALUES rows, a row without parentheses, INSERT ... SELECT and
-- a parenthesised query as the inserted data: laid out by the generic INSERT statement.
insert into sales.order_lines (order_id, line_no, item_id, qty) values (1001, 1, 'A-100', 2), (1001, 2, 'B-200', 1);
insert into ops.run_marks values current timestamp;
insert into archive.orders select * from sales.orders where status = 'C' and closed_at < current date - 1 year;
insert into sales.daily_totals (select period, sum(amount) from sales.orders group by period);
