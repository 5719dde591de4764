-- Payroll package written in lower case throughout.
create or replace type payslip_t as object (
  emp_id number,
  amount number,
  member function label(p_prefix in varchar2) return varchar2
);
/
create or replace package payroll_pkg authid definer as
  type t_emp_ids is table of number;
  type t_codes is varray(12) of varchar2(3);
  type t_slip_cur is ref cursor return payslips%rowtype;

  g_batch_size constant pls_integer := 500;

  function net_pay(p_emp_id in number, p_month in date default trunc(sysdate, 'MM')) return number deterministic;
  procedure run_month(p_month in date, p_rows out number, p_log in out nocopy varchar2);
  function active_ids(p_dept in number) return t_emp_ids pipelined;
  function top_earner(p_dept in number) return number;
end payroll_pkg;
/
create or replace package body payroll_pkg as
  e_locked exception;
  pragma exception_init(e_locked, -54);

  procedure log_line(p_text in varchar2) is
    pragma autonomous_transaction;
  begin
    insert into payroll_log (logged_at, text) values (systimestamp, p_text);
    commit;
  end log_line;

  function net_pay(p_emp_id in number, p_month in date default trunc(sysdate, 'MM')) return number deterministic is
    v_gross number;
    v_tax   number;
  begin
    select nvl(sum(amount), 0), nvl(max(tax_rate), 0)
      into v_gross, v_tax
      from salary_items
     where emp_id = p_emp_id
       and pay_month = p_month;
    return round(v_gross * (1 - v_tax), 2);
  end net_pay;

  procedure run_month(p_month in date, p_rows out number, p_log in out nocopy varchar2) is
    cursor c_emps is select emp_id from employees where active = 'Y';
    l_ids t_emp_ids := t_emp_ids();
  begin
    p_rows := 0;
    open c_emps;
    loop
      fetch c_emps bulk collect into l_ids limit 500;
      exit when l_ids.count = 0;
      forall i in indices of l_ids save exceptions
        insert into payslips (emp_id, pay_month, amount)
        values (l_ids(i), p_month, net_pay(l_ids(i), p_month));
      p_rows := p_rows + l_ids.count;
    end loop;
    if c_emps%isopen then
      close c_emps;
    end if;
    if 7 member of l_ids then
      log_line('employee 7 paid');
    end if;
    update payroll_runs
       set finished_at = systimestamp
     where pay_month = p_month
    returning run_id into p_log;
    log_line('runs updated ' || sql%rowcount);
    log_line('run ' || to_char(p_month, 'YYYY-MM') || ' rows ' || p_rows);
  exception
    when e_locked then
      log_line('locked');
      raise;
  end run_month;

  function active_ids(p_dept in number) return t_emp_ids pipelined is
  begin
    for r in (select emp_id from employees where dept_id = p_dept and active = 'Y') loop
      pipe row (r.emp_id);
    end loop;
    return;
  end active_ids;

  function top_earner(p_dept in number) return number is
    v_id number;
  begin
    select max(emp_id) keep (dense_rank first order by amount desc)
      into v_id
      from (select emp_id, amount, rank() over (partition by dept_id order by amount desc) rnk
              from payslips
             where dept_id = p_dept)
     where rnk <= 3;
    return v_id;
  end top_earner;
end payroll_pkg;
/
begin
  payroll_pkg.run_month(trunc(sysdate, 'MM'), :rows, :log);
end;
/
