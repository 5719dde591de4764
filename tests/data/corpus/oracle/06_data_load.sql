REM ------------------------------------------------------------------
REM  Monthly billing load: stage, distribute, correct and merge.
REM ------------------------------------------------------------------
SET ECHO OFF
WHENEVER SQLERROR EXIT SQL.SQLCODE ROLLBACK

PROMPT Opening the invoice header ...
insert into billing.invoice_hdr (invoice_id, customer_id, issued_on, status)
values (billing.invoice_seq.nextval, :cust, sysdate, 'OPEN')
returning invoice_id into :new_id;

PROMPT Staging the orders of the month ...
insert /*+ append */ into stage_orders so
select o.order_id, o.customer_id, o.total
  from orders@remote_db o
 where o.created_on >= trunc(sysdate, 'MM')
log errors into err$_stage_orders ('monthly load') reject limit unlimited;

insert all
  into sales_by_region (region, amount) values (region, amount)
  into sales_audit values (region, amount, sysdate)
select region, sum(amount) amount from sales group by region;

insert first
  when amount > 10000 then into big_sales values (id, amount)
  when amount > 1000 then into mid_sales values (id, amount)
  else into small_sales values (id, amount)
select id, amount from sales where sale_date = trunc(sysdate);

-- Salaries follow the department average; old commissions are kept.
update employees e
   set (salary, commission_pct) = (select avg(salary) * 1.1, max(commission_pct)
                                     from employees x
                                    where x.department_id = e.department_id)
 where e.hire_date < add_months(sysdate, -120);

update orders set status = 'CLOSED', closed_on = sysdate
 where status = 'SHIPPED'
returning order_id bulk collect into :ids;

delete from order_lines l
 where not exists (select 1 from orders o where o.order_id = l.order_id);
delete stage_orders;

merge into customers c
using (select customer_id, name, email from stage_customers) s
on (c.customer_id = s.customer_id)
when matched then update set c.name = s.name, c.email = s.email
  delete where s.email is null
when not matched then insert (c.customer_id, c.name, c.email)
  values (s.customer_id, s.name, s.email);

savepoint before_cleanup;
lock table stage_customers in exclusive mode nowait;
truncate table stage_customers drop storage;
rollback to savepoint before_cleanup;
commit work;
