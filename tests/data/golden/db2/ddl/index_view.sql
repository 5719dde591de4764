-- CREATE INDEX with sort directions, CREATE VIEW with a column list and WITH CHECK OPTION,
-- CREATE OR REPLACE VIEW: laid out by the generic statements.
create unique index sales.ix_orders on sales.orders (customer_id asc, created desc);
create view sales.open_orders (id, amount) as select order_id, amount from sales.orders where status = 'N' with check option;
create or replace view sales.v_customers as select * from sales.customers;
