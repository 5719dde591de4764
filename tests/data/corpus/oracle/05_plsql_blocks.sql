-- Release 4.2 data fixes: anonymous blocks run once from SQL*Plus after the schema install.
SET SERVEROUTPUT ON SIZE UNLIMITED
SET DEFINE OFF
VARIABLE g_fixed NUMBER
VARIABLE g_message VARCHAR2(200)

PROMPT Closing invoices of deleted customers
DECLARE
  c_batch_size  CONSTANT PLS_INTEGER := 500;
  v_closed      PLS_INTEGER := 0;
  v_run_date    DATE := TRUNC(SYSDATE);
  e_locked      EXCEPTION;
  PRAGMA EXCEPTION_INIT(e_locked, -54);
BEGIN
  SAVEPOINT before_close;
  SELECT COUNT(*)
    INTO v_closed
    FROM invoices i
   WHERE i.status = 'OPEN'
     AND NOT EXISTS (SELECT 1 FROM customers c WHERE c.customer_id = i.customer_id);
  billing_api.close_orphans(p_run_date => v_run_date, p_limit => c_batch_size);
  :g_fixed := v_closed;
  COMMIT;
EXCEPTION
  WHEN e_locked THEN
    ROLLBACK TO before_close;
    :g_message := 'invoices locked, run again later';
  WHEN OTHERS THEN
    ROLLBACK;
    RAISE;
END;
/
PRINT g_fixed

PROMPT Recording the fix in the audit log
<<audit_fix>>
DECLARE
  PRAGMA AUTONOMOUS_TRANSACTION;
  v_user   VARCHAR2(30) := USER;
  v_note   VARCHAR2(4000) DEFAULT 'release 4.2: ' || :g_fixed || ' orphan invoices closed';
BEGIN
  audit_api.log_change(p_table  => 'INVOICES',
                       p_action => 'CLOSE',
                       p_user   => v_user,
                       p_note   => v_note);
  COMMIT;
END audit_fix;
/

PROMPT Rebuilding the credit summary
DECLARE
  CURSOR c_customers (p_region IN VARCHAR2, p_since DATE := ADD_MONTHS(SYSDATE, -12)) IS
    SELECT customer_id, credit_limit
      FROM customers
     WHERE region = p_region
       AND created_on >= p_since;
  TYPE t_customer_cursor IS REF CURSOR RETURN customers%ROWTYPE;
  SUBTYPE t_money IS NUMBER(14,2);
  v_total       t_money NOT NULL := 0;
  v_customer    customers%ROWTYPE;
BEGIN
  <<summary>>
  BEGIN
    SELECT SUM(amount)
      INTO v_total
      FROM invoices
     WHERE status = 'OPEN';
  EXCEPTION
    WHEN NO_DATA_FOUND OR VALUE_ERROR THEN
      v_total := 0;
  END summary;
  credit_api.store_total(v_total);
  dbms_output.put_line('open total: ' || TO_CHAR(v_total, 'FM999G999G990D00'));
  SET TRANSACTION READ WRITE;
  LOCK TABLE credit_summary IN EXCLUSIVE MODE NOWAIT;
  credit_api.rebuild_summary;
  COMMIT;
EXCEPTION
  WHEN OTHERS THEN
    raise_application_error(-20100, 'credit summary not rebuilt: ' || SQLERRM);
END;
/

BEGIN
  dbms_stats.gather_table_stats(ownname => USER, tabname => 'INVOICES', cascade => TRUE);
END;
/
EXIT
