-- Declaration parts: the data types of plain variables stand in one column (constants and
-- exceptions keep their own), initial values after := and DEFAULT, NOT NULL, subtypes, the two
-- pragmas, cursors with parameters (IN or the data types aligned) and REF CURSOR types.
declare
  v_customer_id customers.customer_id%type;
  v_total number(12,2) not null := 0;
  v_status varchar2(20) default 'OPEN';
  c_rate constant number := 0.075;
  e_overdrawn exception;
  pragma exception_init(e_overdrawn, -20010);
  subtype t_amount is number(12,2);
  pragma autonomous_transaction;
  cursor c_open_orders(p_customer in number, p_since date := sysdate - 30) is
    select order_id, amount from orders where customer_id = p_customer and ordered_on >= p_since;
  type t_order_cursor is ref cursor return orders%rowtype;
begin
  v_total := v_total * (1 + c_rate) +
             nvl(v_total, 0);
  commit;
end;
/
