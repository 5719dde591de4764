-- Data changes: INSERT with a column list and two rows, without INTO, with a query and with SET;
-- a multi-table UPDATE and one with ORDER BY and LIMIT; the three DELETE forms, the first with
-- ORDER BY and LIMIT, the other two also over joins; UPDATE ... SET (list) = (query).
insert into customers (id, name, email) values (1, 'Ann', 'ann@example.com'), (2, 'Bob', null);
insert customers values (3, 'Cy', 'cy@example.com');
insert into archive select * from orders where placed < '2020-01-01';
insert into settings set name = 'theme', value = 'dark';
update orders o join customers c on o.customer_id = c.id set o.discount = 10, o.flag = 'vip' where c.level > 3;
update orders set status = 'stale' where placed < '2020-01-01' order by placed limit 100;
delete from sessions where expires < now() order by expires limit 500;
delete s, l from sessions s, logins l where s.id = l.session_id;
delete from sessions using sessions, logins where sessions.id = logins.session_id;
delete o from orders o join customers c on o.customer_id = c.id where c.closed = 1;
delete from orders, items using orders inner join items on items.order_id = orders.id left join customers c on c.id = orders.customer_id where c.id is null;
update totals set (amount, item_count) = (select sum(price), count(*) from items where items.order_id = totals.order_id);
