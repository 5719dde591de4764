-- Package heading and body of an order service, as an install script writes them.
create or replace package order_api authid definer as
  -- Public types and constants
  type order_rec is record (order_id number, status varchar2(1));
  type order_tab is table of order_rec index by pls_integer;
  c_open constant varchar2(1) := 'O';
  e_closed exception;
  pragma exception_init(e_closed, -20100);
  cursor c_orders return orders%rowtype;
  procedure close_order(p_order_id in number, p_reason in varchar2 default null);
  function order_total(p_order_id number) return number deterministic;
  pragma restrict_references(order_total, wnds);
end order_api;
/
create or replace package body order_api as
  g_closed pls_integer := 0;

  function order_total(p_order_id number) return number deterministic is
    v_total number := 0;
  begin
    select nvl(sum(amount), 0) into v_total from order_lines where order_id = p_order_id;
    return v_total;
  exception
    when no_data_found then return 0;
  end order_total;

  procedure close_order(p_order_id in number, p_reason in varchar2 default null) is
  begin
    if order_total(p_order_id) = 0 then
      raise e_closed;
    end if;
    g_closed := g_closed + 1;
  end close_order;
begin
  g_closed := 0;
exception
  when others then
    dbms_output.put_line(sqlerrm);
end order_api;
/
create package body order_stats is begin null; end;
/
