-- Reporting queries of the billing schema, run nightly by the report job.
-- SQL*Plus settings for the spool files.
set pagesize 200
set linesize 180
column customer_name format a40

prompt Open invoices by customer
select /*+ leading(c) use_nl(i) */ c.customer_id, c.customer_name,
       count(i.invoice_id) as invoice_count, sum(i.amount_due) total_due
  from customers c, invoices i
 where i.customer_id (+) = c.customer_id
   and i.status (+) = 'OPEN'
 group by c.customer_id, c.customer_name
having sum(i.amount_due) > 0
 order by total_due desc nulls last, c.customer_name;

-- The account tree, root accounts first.
select lpad(' ', 2 * (level - 1)) || a.account_name as account_tree,
       a.account_id, a.parent_account_id, level as depth,
       sys_connect_by_path(a.account_name, '/') path,
       connect_by_root a.account_name as root_name,
       connect_by_isleaf is_leaf
  from accounts a
 start with a.parent_account_id is null
connect by nocycle prior a.account_id = a.parent_account_id
 order siblings by a.account_name;

with monthly as (
    select trunc(i.invoice_date, 'MM') as billing_month,
           i.customer_id,
           sum(i.amount) as amount
      from invoices i
     where i.invoice_date >= add_months(trunc(sysdate, 'YYYY'), -12)
     group by trunc(i.invoice_date, 'MM'), i.customer_id
), ranked (billing_month, customer_id, amount, rnk) as (
    select billing_month, customer_id, amount,
           dense_rank() over (partition by billing_month order by amount desc) rnk
      from monthly
)
select r.billing_month, c.customer_name, r.amount,
       r.amount - lag(r.amount, 1, 0) over (partition by r.customer_id order by r.billing_month) as change,
       sum(r.amount) over (partition by r.customer_id order by r.billing_month
                           rows between unbounded preceding and current row) running_total,
       avg(r.amount) over (order by r.billing_month range between interval '2' month preceding and current row) moving_avg
  from ranked r
  join customers c on c.customer_id = r.customer_id
 where r.rnk <= 10
 order by r.billing_month, r.rnk;

select d.region,
       max(d.amount) keep (dense_rank first order by d.invoice_date desc) as last_amount,
       min(d.amount) keep (dense_rank last order by d.invoice_date) over (partition by d.region) as first_amount,
       listagg(d.customer_name, ', ') within group (order by d.customer_name) customers,
       percentile_cont(0.5) within group (order by d.amount) median_amount
  from (select c.region, c.customer_name, i.amount, i.invoice_date
          from customers c inner join invoices i using (customer_id)) d
 group by d.region, d.amount;

select region, product_line, sum(amount) total,
       grouping(region) g_region, grouping_id(region, product_line) gid
  from sales_facts
 group by rollup (region, product_line);

select region, channel, quarter, sum(amount)
  from sales_facts
 group by grouping sets ((region, channel), (region, quarter), ()), cube (channel);

select *
  from (select region, quarter, amount from sales_facts)
 pivot (sum(amount) as total, count(*) as cnt for quarter in ('Q1' as q1, 'Q2' as q2, 'Q3' as q3, 'Q4' as q4))
 order by region;

select *
  from quarterly_totals
unpivot (amount for quarter in (q1_total as 'Q1', q2_total as 'Q2', q3_total as 'Q3', q4_total as 'Q4'));

-- What the table looked like before last night's load.
select invoice_id, status, amount
  from invoices as of timestamp (systimestamp - interval '12' hour)
 where customer_id = :customer_id;

select versions_startscn, versions_operation, invoice_id, status
  from invoices versions between scn minvalue and maxvalue
 where invoice_id = 42;

select count(*) from invoices sample block (5) seed (42);

select count(*) from invoices partition (inv_2024_q1);

select i.invoice_id, t.column_value as tag
  from invoices i, table(i.tags) t
 where i.customer_id = 7;

select e.employee_id, e.last_name, d.department_name, l.city
  from employees e
  left outer join departments d on d.department_id = e.department_id
  left join locations l on l.location_id = d.location_id
  cross join (select max(salary) top_salary from employees) m
 where e.salary between m.top_salary / 2 and m.top_salary
   and e.hire_date > date '2015-01-01'
   and e.last_name like 'Mc%' escape '\'
   and e.commission_pct is not null
   and (e.department_id, e.job_id) in (select department_id, job_id from job_history)
   and not exists (select 1 from terminations t where t.employee_id = e.employee_id);

select case
         when i.amount_due = 0 then 'PAID'
         when i.due_date < sysdate then 'OVERDUE'
         else 'OPEN'
       end as state,
       decode(i.currency, 'EUR', i.amount, 'USD', i.amount * 0.9, null) amount_eur,
       nvl2(i.paid_date, 'Y', 'N') paid,
       extract(year from i.invoice_date) invoice_year,
       trim(leading '0' from i.invoice_no) invoice_no,
       cast(i.amount as number(12, 2)) amount,
       to_char(i.invoice_date, 'DD.MM.YYYY HH24:MI') invoice_date
  from invoices i
 where i.status in ('OPEN', 'PAID', 'OVERDUE');

select invoice_id, amount
  from invoices
 where status = 'OPEN'
   for update of amount, status nowait;

select invoice_id from invoices where status = 'NEW' for update skip locked;

select invoice_id from invoices where status = 'HOLD' for update wait 10;

select customer_id from customers
minus
select customer_id from invoices where invoice_date > sysdate - 365
union all
select customer_id from customer_flags where flag = 'DORMANT';

select customer_id from customers
intersect
select customer_id from invoices;

select q'[Customer's note]' as note, q'{a {nested} text}' other,
       n'Unicode text' ntext, 1.5e3 big, 0.25 ratio, :bind_value bound
  from dual;

select xmlelement("invoice",
         xmlattributes(i.invoice_id as "id", i.currency as "currency"),
         xmlelement("amount", i.amount),
         xmlelement("customer", c.customer_name)) as invoice_xml
  from invoices i
  join customers c on c.customer_id = i.customer_id;

select xmlserialize(content x.doc as clob no indent) doc_text,
       xmlroot(x.doc, version '1.0', standalone yes) rooted,
       xmlquery('/invoice/amount' passing x.doc returning content) amount_xml
  from invoice_docs x;

select xmlagg(xmlelement("line", l.description) order by l.line_no) lines
  from invoice_lines l
 where l.invoice_id = 42;

select x.line_no, x.description
  from invoice_docs d,
       xmltable('/invoice/lines/line' passing d.doc
                columns line_no number path '@no',
                        description varchar2(200) path 'text()') x
 where d.invoice_id = 42;

select country, year, sales
  from sales_view
 model
   partition by (country)
   dimension by (year)
   measures (sales)
   rules (sales[2025] = sales[2024] * 1.05, sales[2026] = sales[2025] * 1.05)
 order by country, year;

select cast(multiset(select t.tag from invoice_tags t where t.invoice_id = i.invoice_id) as tag_list) tags,
       i.tags multiset union distinct i.old_tags all_tags
  from invoices i
 where 'URGENT' member of i.tags
   and i.tags submultiset of i.old_tags;

select first_value(amount ignore nulls) over (partition by customer_id order by invoice_date) first_amount,
       last_value(amount) over (partition by customer_id order by invoice_date
                                rows between current row and unbounded following) last_amount,
       ratio_to_report(amount) over () share
  from invoices;

select e.last_name, e.hire_date at time zone 'UTC' hired_utc,
       (systimestamp - e.hire_date) day to second service,
       interval '4 5:12' day(2) to minute interval_literal,
       timestamp '2024-01-01 00:00:00' ts_literal
  from employees e;

select count(*) from invoices@billing_archive a where a.invoice_date < date '2010-01-01';

select distinct c.region from customers c where c.region is not null order by 1;

select unique c.region from customers c;

select a.account_id from accounts a where a.balance > all (select limit_amount from credit_limits);

select a.account_id from accounts a where a.balance = any (100, 200, 300);
