-- Billing package: header and body, installed with SQL*Plus.
SET DEFINE OFF
PROMPT Compiling package BILLING_API ...

CREATE OR REPLACE PACKAGE billing_api
AUTHID DEFINER
AS
  /* Public types */
  TYPE invoice_rec IS RECORD (
    invoice_id invoices.invoice_id%TYPE,
    amount     invoices.amount%TYPE
  );
  TYPE invoice_tab IS TABLE OF invoice_rec INDEX BY PLS_INTEGER;
  TYPE id_list IS TABLE OF NUMBER;

  c_default_currency CONSTANT VARCHAR2(3) := 'EUR';
  e_credit_exceeded  EXCEPTION;
  PRAGMA EXCEPTION_INIT(e_credit_exceeded, -20010);

  FUNCTION create_invoice(p_customer_id IN customers.customer_id%TYPE,
                          p_amount      IN NUMBER,
                          p_due_days    IN PLS_INTEGER DEFAULT 30) RETURN NUMBER;
  PROCEDURE close_month(p_month IN DATE DEFAULT TRUNC(SYSDATE, 'MM'));
  PROCEDURE purge_old(p_before IN DATE, p_deleted OUT NUMBER);
  FUNCTION open_balance(p_customer_id IN NUMBER) RETURN NUMBER DETERMINISTIC;
END billing_api;
/
SHOW ERRORS PACKAGE billing_api

CREATE OR REPLACE PACKAGE BODY billing_api AS

  g_batch_size CONSTANT PLS_INTEGER := 500;

  CURSOR c_due(p_month DATE) IS
    SELECT /*+ INDEX(i invoices_customer_ix) */ i.invoice_id, i.amount
    FROM   invoices i
    WHERE  i.issued_on < ADD_MONTHS(p_month, 1)
    AND    i.due_on IS NOT NULL
    FOR UPDATE OF i.due_on SKIP LOCKED;

  PROCEDURE log_event(p_text IN VARCHAR2) IS
    PRAGMA AUTONOMOUS_TRANSACTION;
  BEGIN
    INSERT INTO billing_log (logged_at, text) VALUES (SYSTIMESTAMP, SUBSTR(p_text, 1, 4000));
    COMMIT;
  END log_event;

  FUNCTION create_invoice(p_customer_id IN customers.customer_id%TYPE,
                          p_amount      IN NUMBER,
                          p_due_days    IN PLS_INTEGER DEFAULT 30) RETURN NUMBER IS
    v_id     invoices.invoice_id%TYPE;
    v_limit  customers.credit_limit%TYPE;
    v_status customers.status%TYPE;
  BEGIN
    SELECT credit_limit, status
    INTO   v_limit, v_status
    FROM   customers
    WHERE  customer_id = p_customer_id;

    IF v_status <> 'A' THEN
      raise_application_error(-20001, 'Customer ' || p_customer_id || ' is not active');
    ELSIF p_amount > v_limit THEN
      RAISE e_credit_exceeded;
    END IF;

    INSERT INTO invoices (invoice_id, customer_id, issued_on, due_on, amount, currency)
    VALUES (invoice_seq.NEXTVAL, p_customer_id, SYSDATE, SYSDATE + p_due_days, p_amount,
            c_default_currency)
    RETURNING invoice_id INTO v_id;

    log_event(p_text => 'invoice ' || v_id || ' created');
    RETURN v_id;
  EXCEPTION
    WHEN NO_DATA_FOUND THEN
      raise_application_error(-20002, 'No customer ' || p_customer_id);
  END create_invoice;

  PROCEDURE close_month(p_month IN DATE DEFAULT TRUNC(SYSDATE, 'MM')) IS
    l_rows  invoice_tab;
    l_total NUMBER := 0;
  BEGIN
    OPEN c_due(p_month);
    <<fetch_loop>>
    LOOP
      FETCH c_due BULK COLLECT INTO l_rows LIMIT g_batch_size;
      EXIT fetch_loop WHEN l_rows.COUNT = 0;
      FOR i IN 1 .. l_rows.COUNT LOOP
        l_total := l_total + NVL(l_rows(i).amount, 0);
      END LOOP;
      FORALL i IN INDICES OF l_rows
        UPDATE invoices SET due_on = NULL WHERE invoice_id = l_rows(i).invoice_id;
    END LOOP fetch_loop;
    CLOSE c_due;
    log_event('closed ' || TO_CHAR(p_month, 'YYYY-MM') || ': ' || TO_CHAR(l_total, 'FM999G999D00'));
  EXCEPTION
    WHEN OTHERS THEN
      IF c_due%ISOPEN THEN
        CLOSE c_due;
      END IF;
      log_event(SQLERRM);
      RAISE;
  END close_month;

  PROCEDURE purge_old(p_before IN DATE, p_deleted OUT NUMBER) IS
    l_sql VARCHAR2(1000);
  BEGIN
    l_sql := q'{DELETE FROM invoices WHERE issued_on < :1 AND note NOT LIKE '%keep%'}';
    EXECUTE IMMEDIATE l_sql USING p_before;
    p_deleted := SQL%ROWCOUNT;
    EXECUTE IMMEDIATE 'ALTER TABLE invoices SHRINK SPACE';
  END purge_old;

  FUNCTION open_balance(p_customer_id IN NUMBER) RETURN NUMBER DETERMINISTIC IS
    v_balance NUMBER;
  BEGIN
    SELECT NVL(SUM(CASE WHEN due_on IS NULL THEN 0 ELSE amount END), 0)
    INTO   v_balance
    FROM   invoices
    WHERE  customer_id = p_customer_id;
    RETURN CASE
             WHEN v_balance < 0 THEN 0
             ELSE v_balance
           END;
  END open_balance;

BEGIN
  log_event('billing_api loaded');
END billing_api;
/
SHOW ERRORS PACKAGE BODY billing_api

GRANT EXECUTE ON billing_api TO billing_app;
