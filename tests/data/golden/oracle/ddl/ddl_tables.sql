-- Order entry schema: tables.
create table oe.customers (
  customer_id number(10) constraint customers_pk primary key,
  name varchar2(100) not null,
  email varchar2(200) constraint customers_email_uk unique,
  credit_limit number(12,2) default 1000 constraint customers_credit_ck check (credit_limit >= 0),
  created_on date default sysdate not null
) tablespace oe_data pctfree 10 nologging;

create table oe.orders (
  order_id number(12) not null,
  customer_id number(10) not null,
  ordered_on date default sysdate not null,
  status varchar2(1) default 'N',
  constraint orders_pk primary key (order_id) using index tablespace oe_idx,
  constraint orders_customer_fk foreign key (customer_id) references oe.customers (customer_id) on delete cascade deferrable initially deferred
) organization heap tablespace oe_data;

create table oe.order_lookup (code varchar2(10) primary key, label varchar2(200)) organization index including label overflow tablespace oe_data;

create table oe.order_notes (order_id number(12), body clob) lob (body) store as order_notes_body (tablespace oe_lob chunk 8192 nocache);

create global temporary table oe.order_staging (order_id number(12), amount number(14,2)) on commit delete rows;

create table oe.big_orders nologging parallel 4 as
select o.order_id, o.customer_id from oe.orders o where o.status = 'B';

create table oe.cached_codes (code varchar2(10)) cache;

-- Changes after the first release.
alter table oe.orders add (shipped_on date, carrier varchar2(30) default 'POST' not null);

alter table oe.orders add (constraint orders_status_ck check (status in ('N', 'B', 'S')), constraint orders_ship_ck check (shipped_on >= ordered_on));

alter table oe.orders modify carrier varchar2(60);

alter table oe.orders modify (status varchar2(2) default 'NN', carrier null);

alter table oe.customers add constraint customers_name_uk unique (name) using index tablespace oe_idx;

alter table oe.orders drop (shipped_on, carrier) cascade constraints;

alter table oe.orders set unused column legacy_code;

alter table oe.orders drop unused columns checkpoint 500;

alter table oe.customers rename column credit_limit to credit_max;

alter table oe.customers rename constraint customers_name_uk to customers_name_uk2;

alter table oe.customers drop unique (name) keep index;

alter table oe.orders drop primary key cascade;

alter table oe.orders modify constraint orders_customer_fk disable novalidate;

alter table oe.orders enable validate constraint orders_customer_fk;

alter table oe.order_staging rename to order_stage;

alter table oe.orders nologging parallel 8;
