-- A package body with a cursor loop, an exception handler and a quoted literal
CREATE OR REPLACE PACKAGE BODY billing AS
  PROCEDURE close_month(p_month IN DATE) IS
    CURSOR c_open IS SELECT invoice_id, amount FROM invoices WHERE status = 'OPEN' AND issued < p_month;
    v_total NUMBER := 0;
  BEGIN
    FOR r IN c_open LOOP
      UPDATE invoices SET status = 'CLOSED' WHERE invoice_id = r.invoice_id;
      v_total := v_total + r.amount;
    END LOOP;
    INSERT INTO month_log (month, total, note) VALUES (p_month, v_total, q'[it's closed]');
    COMMIT;
  EXCEPTION
    WHEN NO_DATA_FOUND THEN NULL;
    WHEN OTHERS THEN ROLLBACK; RAISE;
  END close_month;
END billing;
/
