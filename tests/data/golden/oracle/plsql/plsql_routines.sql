-- Stand-alone procedures and functions laid out by their own rules: the heading on the line of
-- CREATE with its parameters stacked under the first and their modes or types in one column,
-- RETURN, AUTHID and IS or AS each on a line of their own, the body as a block's, a function
-- implemented by a type ending with its USING line, and the name after END cased as the
-- heading's.
create or replace procedure hr.raise_salary(p_emp_id in employees.employee_id%type, p_pct in number default 10,
   p_new_salary out number) authid definer is
  v_salary employees.salary%type;
  e_too_high exception;
begin
  select salary into v_salary from employees where employee_id = p_emp_id;
  p_new_salary := round(v_salary * (1 + p_pct / 100), 2);
  if p_new_salary > 100000 then
    raise e_too_high;
  end if;
  update_salary(p_emp_id, p_new_salary);
exception
  when no_data_found then p_new_salary := null;
  when e_too_high then raise_application_error(-20001, 'Salary cap exceeded for ' || p_emp_id);
end raise_salary;
/
create or replace function order_total(p_order_id in number, p_with_tax in boolean := true)
  return number deterministic
as
  v_total number := 0;
  -- lines are summed one by one so that rounding matches the invoice
  cursor c_lines is select quantity, unit_price from order_lines where order_id = p_order_id;
begin
  for l in c_lines loop
    v_total := v_total + round(l.quantity * l.unit_price, 2);
  end loop;
  if p_with_tax then
    v_total := v_total * 1.2;
  end if;
  return v_total;
end order_total;
/
CREATE FUNCTION next_batch_id RETURN PLS_INTEGER IS
BEGIN
  RETURN batch_seq.NEXTVAL;
END;
/
create or replace function active_customers(p_region varchar2) return customer_tab
  result_cache relies_on (customers) authid current_user pipelined is
begin
  for r in (select id, name from customers where region = p_region and active = 'Y') loop
    pipe row (customer_obj(r.id, r.name));
  end loop;
  return;
end;
/
create or replace function median_amount(x number) return number parallel_enable aggregate using median_impl;
/
create or replace procedure touch_session() is begin null; end touch_session;
/
