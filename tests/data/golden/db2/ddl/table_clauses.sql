-- The clauses after the element list or the query of CREATE TABLE, each on a line of its own:
-- table spaces, a partitioning key with ORGANIZE BY and DATA CAPTURE, the options of a
-- materialized query table.
create table sales.order_archive (order_id bigint not null, period char(6) not null) in ts_arch index in ts_arch_ix long in ts_arch_lob;
create table sales.order_facts (order_id bigint, region char(2), period char(6)) partitioning key (order_id) using hashing organize by dimensions (region, period) data capture changes;
create table sales.period_totals as (select period, sum(amount) as total from sales.orders group by period) data initially deferred refresh immediate enable query optimization maintained by system;
