-- CREATE TABLE with the DB2 column options (identity, WITH DEFAULT, LOB options, a generated
-- column), column and table constraints with referential actions and constraint attributes:
-- laid out by the generic CREATE TABLE statement, one element a line.
create table sales.orders (
  order_id integer not null generated always as identity (start with 1, increment by 1, no cycle),
  customer_id integer not null references sales.customers (customer_id) on delete cascade,
  status char(1) not null with default 'N',
  amount decimal(11,2) default 0 check (amount >= 0),
  note clob(1 M) not logged compact,
  scan blob(2G),
  codes char(2) [] [ 5 ],
  created timestamp not null with default current timestamp,
  constraint pk_orders primary key (order_id),
  constraint ck_status check (status in ('N', 'S', 'C')) not enforced enable query optimization,
  foreign key (customer_id) references sales.customers on update restrict on delete set null
);
