-- Cursor statements and dynamic SQL: OPEN with arguments, OPEN FOR a query and FOR a query
-- string with bind arguments, FETCH with BULK COLLECT and LIMIT, CLOSE, EXECUTE IMMEDIATE with
-- INTO, USING and RETURNING INTO; collection and record types in a declaration part and as
-- schema-level types. The dynamic statement texts stay as written.
create or replace type t_order_ids as table of number;
/
create type t_region_codes as varray(12) of varchar2(3) not null;
/
declare
  type t_order is record (order_id number(10) not null := 0, customer_id number(10),
    amount number(12,2) default 0, ordered_on date default sysdate);
  type t_order_list is table of t_order index by pls_integer;
  type t_name_map is table of varchar2(100) index by varchar2(30);
  type t_codes is varying array (4) of char(2);
  type t_order_cursor is ref cursor return orders%rowtype;
  cursor c_open_orders(p_customer number, p_since date) is
    select order_id, customer_id, amount, ordered_on from orders
     where customer_id = p_customer and ordered_on >= p_since;
  v_orders t_order_list;
  v_cursor t_order_cursor;
  v_dyn sys_refcursor;
  v_count number;
  v_new_amount number(12,2);
begin
  open c_open_orders(42, sysdate - 30);
  fetch c_open_orders bulk collect into v_orders limit 500;
  close c_open_orders;
  open v_cursor for select * from orders where status = 'OPEN' and amount > 100 order by ordered_on;
  close v_cursor;
  open v_dyn for 'select order_id from orders where customer_id = :c and status = :s' using in 42, 'OPEN';
  execute immediate 'select count(*) from orders where customer_id = :1' into v_count using 42;
  execute immediate 'update orders set amount = amount * :rate
   where order_id = :id
   returning amount into :amt' using 1.1, v_orders(1).order_id, out v_new_amount returning into v_new_amount;
  execute immediate 'truncate table order_staging';
  execute immediate 'analyze table ' || v_table || ' compute statistics';
end;
/
execute immediate 'alter session set nls_date_format = ''YYYY-MM-DD''';
