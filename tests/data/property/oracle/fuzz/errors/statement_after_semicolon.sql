-- Found by the fuzzer: a broken statement that begins after a ";" on its line stays on that
-- line; on a line of its own it would be a command line and PROMPT after it a command.
PROCEDURE close_monts (customer_id) ON DELETE CASCADE
  DEFERRABLE;
COMMENT ON COLUMN invoices.note IS q'[Free text; may hold 'quotes']';d_on = sysdate whe

PROMPT Creating the views ...
CREATE OR REPLACE VIEW open_invoices_v AS
  SELECT i.invoice_id FROM invoices i;
