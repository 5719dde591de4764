-- Reporting layer: materialized view logs on the order tables, then the summaries.
create materialized view log on oe.orders
tablespace oe_log nologging
with primary key, rowid, sequence (customer_id, status)
including new values;

create materialized view log on oe.customers with rowid;

create materialized view log on oe.order_lines pctfree 5 cache parallel 2 with (order_id, amount) excluding new values;

create materialized view oe.order_totals_mv
tablespace oe_data
build immediate
refresh fast on commit
enable query rewrite
as select o.customer_id, count(*) order_count, sum(l.amount) total_amount
from oe.orders o, oe.order_lines l
where l.order_id = o.order_id
group by o.customer_id;

create materialized view oe.daily_orders_mv (day, orders)
parallel 4
build deferred
refresh complete start with sysdate next trunc(sysdate) + 1
disable query rewrite
as select trunc(ordered_on), count(*) from oe.orders group by trunc(ordered_on);

create materialized view oe.customers_mv on prebuilt table with reduced precision never refresh as select * from oe.customers;

create materialized view oe.remote_orders_mv refresh force on demand with primary key for update as select * from oe.orders@hq;
