-- Object types, collection types, triggers and maintenance blocks of the billing schema.
SET SERVEROUTPUT ON
SET VERIFY OFF
WHENEVER SQLERROR CONTINUE
VARIABLE g_count NUMBER

CREATE OR REPLACE TYPE money_t AS OBJECT (
  amount   NUMBER(14,2),
  currency VARCHAR2(3),
  MEMBER FUNCTION to_text RETURN VARCHAR2,
  STATIC FUNCTION zero(p_currency IN VARCHAR2 DEFAULT 'EUR') RETURN money_t,
  MAP MEMBER FUNCTION sort_key RETURN NUMBER
) NOT FINAL;
/

CREATE OR REPLACE TYPE BODY money_t AS
  MEMBER FUNCTION to_text RETURN VARCHAR2 IS
  BEGIN
    RETURN TO_CHAR(amount, 'FM999G999G990D00') || ' ' || currency;
  END;
  STATIC FUNCTION zero(p_currency IN VARCHAR2 DEFAULT 'EUR') RETURN money_t IS
  BEGIN
    RETURN money_t(0, p_currency);
  END;
  MAP MEMBER FUNCTION sort_key RETURN NUMBER IS
  BEGIN
    RETURN amount;
  END;
END;
/

CREATE OR REPLACE TYPE money_list_t AS TABLE OF money_t;
/

CREATE OR REPLACE TRIGGER invoices_bi
  BEFORE INSERT OR UPDATE OF amount ON invoices
  FOR EACH ROW
  WHEN (NEW.amount IS NOT NULL)
DECLARE
  v_limit customers.credit_limit%TYPE;
BEGIN
  IF INSERTING AND :new.invoice_id IS NULL THEN
    :new.invoice_id := invoice_seq.NEXTVAL;
  END IF;
  SELECT credit_limit INTO v_limit FROM customers WHERE customer_id = :new.customer_id;
  IF :new.amount > v_limit THEN
    raise_application_error(-20010, 'Credit limit ' || v_limit || ' exceeded; amount ' || :new.amount);
  END IF;
  :new.note := NVL(:new.note, 'created by ' || USER || ' on ' || TO_CHAR(SYSDATE, 'DD.MM.YYYY'));
END invoices_bi;
/

CREATE OR REPLACE TRIGGER customers_audit
AFTER UPDATE OR DELETE ON customers
FOR EACH ROW
BEGIN
  INSERT INTO customers_audit (customer_id, old_status, new_status, changed_at, action)
  VALUES (:old.customer_id, :old.status, :new.status, SYSTIMESTAMP,
          CASE WHEN DELETING THEN 'D' ELSE 'U' END);
END;
/

-- A maintenance block run once; the "." line ends it without running it from this script.
DECLARE
  CURSOR c_dup IS
    SELECT email, COUNT(*) AS cnt
    FROM   customers
    WHERE  email IS NOT NULL
    GROUP  BY email
    HAVING COUNT(*) > 1;
BEGIN
  FOR r IN c_dup LOOP
    dbms_output.put_line(RPAD(r.email, 40, '.') || r.cnt);
  END LOOP;
END;
.

BEGIN
  SELECT COUNT(*) INTO :g_count FROM invoices WHERE amount = 0;
  dbms_output.put_line('zero invoices: ' || :g_count);
END;
/
PRINT g_count

SELECT LPAD(' ', 2 * (LEVEL - 1)) || name AS tree, SYS_CONNECT_BY_PATH(name, '/') AS path
FROM   cost_centres
START WITH parent_id IS NULL
CONNECT BY PRIOR centre_id = parent_id
ORDER SIBLINGS BY name;

SELECT customer_id,
       amount,
       RANK() OVER (PARTITION BY customer_id ORDER BY amount DESC) AS rnk,
       amount / NULLIF(SUM(amount) OVER (PARTITION BY customer_id), 0) * 100 AS pct
FROM   invoices
WHERE  issued_on >= DATE '2024-01-01'
AND    currency IN ('EUR', 'USD')
FETCH FIRST 10 ROWS ONLY
/

EXEC dbms_stats.gather_table_stats(ownname => USER, tabname => 'INVOICES', cascade => TRUE);
