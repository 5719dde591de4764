-- Order entry schema: views and indexes.
create or replace force view oe.open_orders_v (order_id, customer, ordered_on) as
select o.order_id, c.name, o.ordered_on
from oe.orders o, oe.customers c
where c.customer_id = o.customer_id
and o.status = 'N'
with read only;

create or replace view oe.big_customers_v (customer_id, name, constraint big_customers_pk primary key (customer_id) rely disable novalidate) as
select customer_id, name from oe.customers where credit_limit > 100000;

create view oe.new_orders_v as select * from oe.orders where status = 'N' with check option constraint new_orders_ck;

create unique index oe.customers_email_ix on oe.customers (lower(email));

create index oe.orders_cust_ix on oe.orders (customer_id, ordered_on desc) tablespace oe_idx nologging;

create bitmap index oe.orders_status_bix on oe.orders (status) local parallel 4;
