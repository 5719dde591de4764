-- Definitions: CREATE TABLE with column and table constraints and table options, CREATE TABLE
-- ... AS and LIKE, ALTER TABLE, CREATE INDEX and CREATE VIEW.
create table if not exists customers (
  id int(11) unsigned not null auto_increment,
  name varchar(100) character set utf8 collate utf8_bin not null default '',
  balance decimal(10,2) default 0,
  kind enum('retail', 'trade') default 'retail',
  updated timestamp default current_timestamp on update current_timestamp,
  primary key (id),
  unique key uk_name (name),
  key ix_kind (kind),
  constraint fk_kind foreign key (kind) references kinds (code) on delete restrict on update cascade
) engine=InnoDB default charset=latin1;
create temporary table tmp_customers as select id, name from customers;
create table customers_copy like customers;
alter table customers add column phone varchar(20) after name, drop column balance;
alter table customers change phone mobile varchar(20) not null, drop key ix_kind, rename to clients;
alter table clients add constraint fk_region foreign key (region_id) references regions (id) on delete cascade;
alter table clients engine=MyISAM;
create unique index ux_email on customers (email, id desc);
create or replace view v_trade (id, name) as select id, name from customers where kind = 'trade' with check option;
