-- Queries over the rows a data-change statement changed: FINAL TABLE of an INSERT, NEW TABLE of
-- an UPDATE joined to a table, OLD TABLE of a DELETE.
select order_id, created from final table (insert into sales.orders (customer_id, amount) values (42, 99.50)) as o;
select n.item_id, n.qty, i.name from new table (update sales.stock set qty = qty - 1 where item_id = 'A-100') n, sales.items i where n.item_id = i.item_id;
select count(*) from old table (delete from sales.orders where status = 'X');
