REM ------------------------------------------------------------------
REM  Billing schema, version 2.4: tables, sequences, views and grants.
REM  Run as the schema owner:  sqlplus billing/&&password @01_schema_install.sql
REM ------------------------------------------------------------------
SET ECHO OFF
SET FEEDBACK ON
SET SERVEROUTPUT ON SIZE UNLIMITED
SET DEFINE ON
DEFINE app_owner = BILLING
DEFINE ts_data = USERS
WHENEVER SQLERROR EXIT SQL.SQLCODE ROLLBACK
SPOOL install_&&app_owner..log

PROMPT Creating the sequences ...
CREATE SEQUENCE customer_seq START WITH 1000 INCREMENT BY 1 NOCACHE NOCYCLE;
CREATE SEQUENCE invoice_seq
  START WITH 1
  INCREMENT BY 1
  CACHE 50;

PROMPT Creating the tables ...
CREATE TABLE customers (
  customer_id    NUMBER(10)          NOT NULL,
  name           VARCHAR2(200 CHAR)  NOT NULL,
  email          VARCHAR2(320),
  credit_limit   NUMBER(12,2)        DEFAULT 0 NOT NULL,
  status         CHAR(1)             DEFAULT 'A' NOT NULL,
  created_at     DATE                DEFAULT SYSDATE NOT NULL,
  CONSTRAINT customers_pk PRIMARY KEY (customer_id),
  CONSTRAINT customers_status_ck CHECK (status IN ('A', 'S', 'C'))
) TABLESPACE &&ts_data;

CREATE TABLE invoices (
  invoice_id     NUMBER(12)    NOT NULL,
  customer_id    NUMBER(10)    NOT NULL,
  issued_on      DATE          NOT NULL,
  due_on         DATE,
  amount         NUMBER(14,2)  NOT NULL,
  currency       VARCHAR2(3)   DEFAULT 'EUR',
  note           VARCHAR2(4000),
  CONSTRAINT invoices_pk PRIMARY KEY (invoice_id)
    USING INDEX TABLESPACE &&ts_data,
  CONSTRAINT invoices_customer_fk FOREIGN KEY (customer_id)
    REFERENCES customers (customer_id) ON DELETE CASCADE
    DEFERRABLE INITIALLY DEFERRED
)
PARTITION BY RANGE (issued_on) (
  PARTITION p2023 VALUES LESS THAN (DATE '2024-01-01'),
  PARTITION pmax  VALUES LESS THAN (MAXVALUE)
);

CREATE GLOBAL TEMPORARY TABLE invoice_batch (
  invoice_id NUMBER(12),
  amount     NUMBER(14,2)
) ON COMMIT DELETE ROWS;

CREATE INDEX invoices_customer_ix ON invoices (customer_id, issued_on) LOCAL;
CREATE BITMAP INDEX customers_status_bx ON customers (status);

ALTER TABLE invoices ADD CONSTRAINT invoices_amount_ck CHECK (amount >= 0) ENABLE NOVALIDATE;
ALTER TABLE customers MODIFY (email VARCHAR2(400));

COMMENT ON TABLE customers IS 'Customers of the billing application';
COMMENT ON COLUMN invoices.note IS q'[Free text; may hold 'quotes' and / slashes]';

PROMPT Creating the views ...
CREATE OR REPLACE VIEW open_invoices_v AS
  SELECT i.invoice_id, c.name AS customer, i.amount, i.due_on,
         TRUNC(SYSDATE) - i.due_on AS days_late
  FROM   invoices i, customers c
  WHERE  c.customer_id = i.customer_id(+)
  AND    i.due_on < SYSDATE
  WITH READ ONLY;

CREATE OR REPLACE FORCE VIEW customer_totals_v (customer_id, total, invoices) AS
SELECT customer_id, SUM(amount), COUNT(*)
FROM invoices
GROUP BY customer_id
HAVING SUM(amount) > 0;

CREATE MATERIALIZED VIEW LOG ON invoices WITH ROWID, SEQUENCE (customer_id, amount) INCLUDING NEW VALUES;

CREATE MATERIALIZED VIEW monthly_revenue_mv
  BUILD IMMEDIATE
  REFRESH FAST ON COMMIT
  ENABLE QUERY REWRITE
AS
SELECT customer_id, TRUNC(issued_on, 'MM') AS month, SUM(amount) AS revenue, COUNT(*) AS cnt
FROM invoices
GROUP BY customer_id, TRUNC(issued_on, 'MM');

PROMPT Seed data ...
INSERT INTO customers (customer_id, name, email, credit_limit)
VALUES (customer_seq.NEXTVAL, 'O''Brien & Sons', 'ap@obrien.example', 5000);
INSERT INTO customers (customer_id, name, credit_limit)
SELECT customer_seq.NEXTVAL, name, 1000 FROM legacy_customers@old_billing WHERE active = 'Y';
MERGE INTO customers t
USING (SELECT 1000 AS customer_id, 'Acme' AS name FROM dual) s
ON (t.customer_id = s.customer_id)
WHEN MATCHED THEN UPDATE SET t.name = s.name
WHEN NOT MATCHED THEN INSERT (customer_id, name) VALUES (s.customer_id, s.name);
COMMIT;

GRANT SELECT, INSERT, UPDATE ON invoices TO billing_app;
GRANT SELECT ON open_invoices_v TO reporting WITH GRANT OPTION;
CREATE OR REPLACE PUBLIC SYNONYM open_invoices FOR &&app_owner..open_invoices_v;

SPOOL OFF
PROMPT Done.
