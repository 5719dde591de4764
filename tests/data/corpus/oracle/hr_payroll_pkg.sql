SET SERVEROUTPUT ON SIZE UNLIMITED
WHENEVER SQLERROR EXIT SQL.SQLCODE ROLLBACK
PROMPT Creating package HR_PAYROLL ...
CREATE OR REPLACE PACKAGE hr_payroll AUTHID DEFINER AS
  c_max_raise CONSTANT NUMBER := 0.25;
  TYPE t_emp_tab IS TABLE OF employees%ROWTYPE INDEX BY PLS_INTEGER;
  e_too_high EXCEPTION;
  PRAGMA EXCEPTION_INIT(e_too_high,-20001);
  PROCEDURE raise_salary(p_emp_id IN employees.employee_id%TYPE,p_pct IN NUMBER DEFAULT 0.05);
  FUNCTION total_payroll(p_dept_id NUMBER) RETURN NUMBER DETERMINISTIC;
END hr_payroll;
/
CREATE OR REPLACE PACKAGE BODY hr_payroll AS
  PROCEDURE raise_salary(p_emp_id IN employees.employee_id%TYPE,p_pct IN NUMBER DEFAULT 0.05) IS
    v_old employees.salary%TYPE;
    CURSOR c_hist(cp_id NUMBER) IS SELECT * FROM job_history WHERE employee_id=cp_id ORDER BY start_date DESC;
  BEGIN
    IF p_pct>c_max_raise THEN
      RAISE_APPLICATION_ERROR(-20001,'Raise of '||TO_CHAR(p_pct*100)||'% is too high');
    END IF;
    SELECT salary INTO v_old FROM employees WHERE employee_id=p_emp_id FOR UPDATE NOWAIT;
    UPDATE employees SET salary=ROUND(salary*(1+p_pct),2),last_update=SYSDATE WHERE employee_id=p_emp_id
    RETURNING salary INTO v_old;
    FOR r IN c_hist(p_emp_id) LOOP
      DBMS_OUTPUT.PUT_LINE(q'[History: ]'||r.job_id||' from '||TO_CHAR(r.start_date,'YYYY-MM-DD'));
      EXIT WHEN c_hist%ROWCOUNT>=3;
    END LOOP;
    FORALL i IN 1..10 SAVE EXCEPTIONS
      INSERT INTO audit_log(id,msg) VALUES(i,'x');
  EXCEPTION
    WHEN NO_DATA_FOUND THEN
      DBMS_OUTPUT.PUT_LINE('No employee '||p_emp_id);
    WHEN OTHERS THEN
      ROLLBACK;
      RAISE;
  END raise_salary;

  FUNCTION total_payroll(p_dept_id NUMBER) RETURN NUMBER DETERMINISTIC IS
    v_total NUMBER;
  BEGIN
    SELECT NVL(SUM(e.salary*12+NVL(e.commission_pct,0)*e.salary*12),0) INTO v_total
    FROM employees e JOIN departments d ON d.department_id=e.department_id
    WHERE d.department_id=p_dept_id AND e.hire_date<ADD_MONTHS(TRUNC(SYSDATE,'MM'),-1);
    RETURN v_total;
  END total_payroll;
END hr_payroll;
/
SHOW ERRORS
SELECT d.department_name,hr_payroll.total_payroll(d.department_id) payroll
FROM departments d WHERE EXISTS(SELECT 1 FROM employees e WHERE e.department_id=d.department_id)
ORDER BY 2 DESC NULLS LAST
FETCH FIRST 5 ROWS ONLY;
EXIT
