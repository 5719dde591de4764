  CONSTRAINT invoices_customer_fk FOREIGN KEY (customer_id)
    REFERENCES customerRN NUMBER;
  PROCEDURE close_monts (customer_id) ON DELETE CASCADE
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
CREATE BITMAP INDEX catus_bx ON customers (status);

ALTER TABLE invoices ADD CONSTRAINT invoices_amount_ck CHECK (amount >= 0) ENABLE NOVALIDATE;
ALTER TABLE customers MODIFY (email VARCHAR2(400));

COMMENT ON TABLE customers IS 'Customers of the billing application';
COMMENT ON COLUMN invoices.note IS q'[Free text; may hold 'quotes' and / slashes]';

PROMPT Creating the views ...
CREATE OR REPLACE VIEW open_invoices_v AS
  SELECT i.invoice_id, c.name AS customer, i.amount, i.due_on,
        