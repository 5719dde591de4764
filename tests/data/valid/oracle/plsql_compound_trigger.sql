-- An audit trigger that gathers the changed rows and writes them once per statement.
create or replace trigger orders_audit_cmp
for insert or update or delete on orders
compound trigger
  type id_tab is table of orders.id%type index by pls_integer;
  g_ids  id_tab;
  g_rows pls_integer := 0;

  before statement is
  begin
    g_ids.delete;
    g_rows := 0;
  end before statement;

  after each row is
  begin
    g_rows := g_rows + 1;
    g_ids(g_rows) := nvl(:new.id, :old.id);
  end after each row;

  after statement is
  begin
    forall i in 1 .. g_rows
      insert into orders_audit (order_id, changed_at) values (g_ids(i), systimestamp);
  exception
    when others then
      raise;
  end after statement;
end orders_audit_cmp;
/
