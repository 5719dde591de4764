-- Triggers laid out by their own rules: the trigger clause, REFERENCING, FOR EACH ROW and WHEN
-- each on a line indented by the indent length under CREATE, ON with its table on the line of
-- the events, the body (a block, with or without DECLARE, or a CALL) from the first column.
-- Row and statement triggers, INSTEAD OF on a view and on a nested table, DDL and database
-- events; a compound trigger is left to the fallback formatter.
create or replace trigger hr.employees_biu
before insert or update of salary, department_id on hr.employees
referencing old as old_row new as new_row
for each row
when (new_row.salary > 0)
begin
  if inserting then
    :new_row.created_at := systimestamp;
  end if;
  :new_row.updated_at := systimestamp;
  :new_row.updated_by := nvl(sys_context('userenv', 'client_identifier'), user);
end employees_biu;
/
create or replace trigger orders_ad after delete on orders
declare
  v_count pls_integer;
begin
  select count(*) into v_count from orders;
  log_event('orders', 'delete', v_count);
exception
  when others then
    null; -- auditing never blocks the delete
end;
/
CREATE OR REPLACE TRIGGER emp_dept_v_iod INSTEAD OF DELETE ON emp_dept_v FOR EACH ROW
BEGIN
  remove_employee(:old.employee_id);
END;
/
create trigger order_items_ioi instead of insert on nested table items of orders_v
  referencing new as item parent as ord for each row
begin
  add_item(:ord.order_id, :item.sku, :item.quantity);
end;
/
create or replace trigger audit_ddl after create or alter or drop on app.schema
begin
  ddl_log_pkg.record(ora_sysevent, ora_dict_obj_type, ora_dict_obj_name);
end;
/
create or replace trigger set_session after logon on database
call session_pkg.init
/
create or replace trigger price_history_au after update of list_price on products for each row disable
call price_pkg.remember(:old.product_id, :old.list_price)
/
create or replace trigger orders_stats for insert or update on orders compound trigger
  g_rows pls_integer := 0;
  before each row is begin g_rows := g_rows + 1; end before each row;
  after statement is begin stats_pkg.add('orders', g_rows); end after statement;
end orders_stats;
/
