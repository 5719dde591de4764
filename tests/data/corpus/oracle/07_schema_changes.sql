REM ------------------------------------------------------------------
REM  Billing schema, version 2.5: new tables, indexes, views and fixes.
REM ------------------------------------------------------------------
SET ECHO OFF
SET FEEDBACK ON

PROMPT Creating the tables ...
create table billing.payments (
  payment_id  number(12) constraint payments_pk primary key using index tablespace billing_idx,
  invoice_id  number(12) not null
              constraint payments_invoice_fk references billing.invoice_hdr (invoice_id) on delete cascade,
  paid_on     date default sysdate not null,
  amount      number(14,2) check (amount > 0),
  method      varchar2(10 char) default 'CARD',
  constraint payments_method_ck check (method in ('CARD', 'WIRE', 'CASH')) deferrable initially deferred
) pctfree 5 tablespace billing_data nologging
  storage (initial 64 k next 1 m maxextents unlimited);

create global temporary table tmp_payment_ids (id number) on commit delete rows;

create table billing.payment_docs (
  payment_id number(12),
  doc        clob
) lob (doc) store as payment_docs_seg (tablespace billing_lobs enable storage in row chunk 8192 nocache);

create table billing.rates_ext (
  currency varchar2(3),
  rate     number
) organization external (
  type oracle_loader
  default directory rates_dir
  access parameters (records delimited by newline fields terminated by ',')
  location (rates_dir:'rates.csv')
) reject limit unlimited;

create table billing.paid_invoices as
select h.invoice_id, h.customer_id, p.paid_on
  from billing.invoice_hdr h join billing.payments p on p.invoice_id = h.invoice_id;

PROMPT Creating the indexes ...
create unique index billing.payments_invoice_ux on billing.payments (invoice_id, paid_on desc)
  tablespace billing_idx compress 1;
create bitmap index payments_method_bx on billing.payments (method) local;
create index payments_month_ix on billing.payments (trunc(paid_on, 'MM')) nologging parallel 4;

PROMPT Creating the views ...
create or replace force view billing.open_payments (payment_id, invoice_id, amount) as
select payment_id, invoice_id, amount
  from billing.payments
 where paid_on > sysdate - 30
with read only;

create materialized view log on billing.payments with rowid, sequence (invoice_id, amount)
  including new values;

create materialized view billing.payments_by_month_mv
  build immediate
  refresh fast on commit
  enable query rewrite
as
select trunc(paid_on, 'MM') month, count(*) payments, sum(amount) total
  from billing.payments
 group by trunc(paid_on, 'MM');

create sequence billing.payment_seq start with 1 increment by 1 cache 100 noorder;
create or replace public synonym payments for billing.payments;
comment on table billing.payments is 'Payments received against invoices';
comment on column billing.payments.method is 'CARD, WIRE or CASH';

PROMPT Changing the existing tables ...
alter table billing.invoice_hdr add (paid_on date, paid_amount number(14,2));
alter table billing.invoice_hdr modify status varchar2(12) default 'OPEN' not null;
alter table billing.invoice_hdr rename column issued_on to issue_date;
alter table billing.customers add constraint customers_email_ck check (email like '%@%') enable novalidate;
alter table billing.customers drop constraint customers_old_ck cascade;
alter table billing.customers set unused (fax, telex) cascade constraints;
alter table billing.customers disable table lock;

PROMPT Removing what version 2.4 left behind ...
drop table billing.old_payments cascade constraints purge;
drop index billing.invoice_status_bx;
drop view billing.open_invoices;
drop sequence billing.old_seq;
alter session set nls_date_format = 'YYYY-MM-DD';
commit;
