-- Lines longer than LineWidth: breaks after commas,
-- never before them, and under the part around.
select o.order_id, o.customer_id, o.order_date, o.total_amount, c.customer_name from dbo.orders o join dbo.customers c on c.customer_id = o.customer_id where o.order_date >= '2020-01-01' and o.status_code in ('OPEN', 'PENDING', 'SHIPPED') order by o.order_date desc;
select convert(varchar(10), o.order_date, 120) as order_day, sum(o.total_amount) as day_total from dbo.orders o group by convert(varchar(10), o.order_date, 120);
