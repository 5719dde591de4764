-- Edition-based redefinition: the editioning views that cover the base tables of release 2.

create editioning view customers as
  select customer_id, customer_name, created_on from customers_base;

create or replace editioning view orders as
  select order_id, customer_id, ordered_on, status from orders_base;

create or replace force editioning view order_lines as
  select order_id, line_no, product_id, quantity from order_lines_base;

create or replace noforce editioning view invoices as
  select invoice_id, order_id, amount from invoices_base;

create noforce editioning view payments as
  select payment_id, invoice_id, paid_on from payments_base;
