-- Control flow laid out by its own rules: IF with ELSIF and ELSE (a lone branch statement
-- indented a little, several one blank line apart, a block by the block options), CASE
-- statements simple and searched with their arms under CASE, CASE expressions, and every loop
-- form with its body indented like a block's and LOOP kept on the header line.
declare
  v_total number := 0;
  v_grade char(1);
  cursor c_emp(p_dept number) is select id, salary from emp where dept = p_dept;
begin
  <<depts>>
  for d in (select dept_id, name from depts where active = 'Y' order by name) loop
    if d.name is null then
      null;
    elsif d.dept_id > 100 and d.name like 'X%' then
      for e in c_emp(d.dept_id) loop
        exit depts when v_total > 1000000;
        v_total := v_total + e.salary;
      end loop;
    else
      case d.dept_id
        when 1 then log_it('one');
        when 2 then log_it('two'); v_total := 0;
        else begin log_it('other'); end;
      end case;
    end if;
  end loop depts;
  while v_total > 0 loop v_total := v_total - 1; end loop;
  for i in reverse 1..10 loop p(i); end loop;
  for i in 1 .. v_count loop
    loop exit when i > 2; end loop;
  end loop;
  for r in c_all loop null; end loop;
  for r in c_emp() loop null; end loop;
  case
    when v_total > 10 then v_grade := 'A';
    when v_total > 5 then v_grade := 'B';
  end case grading;
  v_grade := case when v_total > 10 then 'A' when v_total > 5 then 'B' else 'C' end;
  if v_grade = 'A' then begin log_it('top'); end; end if;
end;
/
