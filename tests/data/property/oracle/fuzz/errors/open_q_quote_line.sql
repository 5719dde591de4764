-- A q-quote left open on a line that SQL*Plus reads as an unknown command: it ends with the line.
  if p_new_salary > 100000 then
    raise e_too_high;
  end if;q'[
  update_salary(p_emp_id, p_new_salary);
exception
  when no_data_found then p_new_salary := null;
end raise_salary;
/
