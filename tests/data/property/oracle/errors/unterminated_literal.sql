-- Found by the fuzzer: a literal left open (g's.) runs to the end of the script; the text after it
-- is laid out and re-cased as SQL.
-- Stand-aloREATE with its parameters stacked under the first and their modes or types in one column,
-- RETURN, AUTHID -- a routine heading, a quoted literal, the outer-join mark and a script end
CREATE OR REPLACE PROCEDURE p :: IN NUMBER) IS
  v VARCHAR2(10) := q'[it's]';
BEGIN
  SELECT name INTO v FROM emp WHERE id = a AND dept(+) = 10;
END;
/
loyees
START WITH manager_id IS Ng's.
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
cre
