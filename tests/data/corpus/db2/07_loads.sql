-- Month-end load of the order book: staging tables, data loads, corrections and clean-up,
-- each statement ended by the at sign.
CREATE TABLE staging.order_import (
  import_id BIGINT NOT NULL GENERATED ALWAYS AS IDENTITY (START WITH 1, INCREMENT BY 1, CACHE 100),
  order_id BIGINT NOT NULL,
  customer_id INTEGER NOT NULL,
  amount DECIMAL(15,2) NOT NULL WITH DEFAULT 0,
  currency CHAR(3) NOT NULL DEFAULT 'EUR',
  loaded_at TIMESTAMP NOT NULL WITH DEFAULT CURRENT TIMESTAMP,
  payload CLOB(1M) NOT LOGGED COMPACT,
  CONSTRAINT pk_order_import PRIMARY KEY (import_id),
  CONSTRAINT ck_amount CHECK (amount >= 0) NOT ENFORCED ENABLE QUERY OPTIMIZATION,
  CONSTRAINT fk_import_cust FOREIGN KEY (customer_id) REFERENCES sales.customers (customer_id)
    ON DELETE CASCADE ON UPDATE RESTRICT
) IN ts_stage INDEX IN ts_stage_ix@

CREATE TABLE staging.order_totals AS (
  SELECT customer_id, SUM(amount) AS total, COUNT(*) AS orders
    FROM staging.order_import
   GROUP BY customer_id
) DATA INITIALLY DEFERRED REFRESH DEFERRED MAINTAINED BY USER@

CREATE TABLE staging.order_import_copy LIKE staging.order_import@
CREATE INDEX staging.ix_import_cust ON staging.order_import (customer_id, loaded_at DESC)@
CREATE VIEW staging.big_imports (order_id, amount) AS
  SELECT order_id, amount FROM staging.order_import WHERE amount > 10000@

INSERT INTO staging.order_import (order_id, customer_id, amount, currency)
  VALUES (500001, 1000, 129.90, 'EUR'),
         (500002, 1001, 45.00, 'USD'),
         (500003, 1000, 12.50, 'EUR')@

INSERT INTO sales.orders (order_id, customer_id, period, amount, status)
  SELECT i.order_id, i.customer_id, VARCHAR_FORMAT(i.loaded_at, 'YYYYMM'), i.amount, 'O'
    FROM staging.order_import i
   WHERE NOT EXISTS (SELECT 1 FROM sales.orders o WHERE o.order_id = i.order_id)@

UPDATE sales.orders o
   SET status = 'C', closed_at = CURRENT TIMESTAMP
 WHERE o.period < VARCHAR_FORMAT(CURRENT DATE - 3 MONTHS, 'YYYYMM')
   AND o.status = 'O'@

UPDATE sales.customers c
   SET (credit_limit, rating) = (SELECT MAX(t.total) * 2, 'B'
                                   FROM staging.order_totals t
                                  WHERE t.customer_id = c.customer_id)
 WHERE c.rating IS NULL@

MERGE INTO sales.customers c
USING (SELECT customer_id, total FROM staging.order_totals) t
   ON c.customer_id = t.customer_id
 WHEN MATCHED AND t.total > 100000 THEN UPDATE SET rating = 'A'
 WHEN NOT MATCHED THEN INSERT (customer_id, name, region) VALUES (t.customer_id, 'unknown', 'N')
 ELSE IGNORE@

DELETE FROM staging.order_import i
 WHERE i.loaded_at < CURRENT TIMESTAMP - 7 DAYS@

ALTER TABLE staging.order_import
  ADD COLUMN source VARCHAR(20) NOT NULL WITH DEFAULT 'batch'
  ALTER COLUMN currency SET DATA TYPE CHAR(3)
  DATA CAPTURE CHANGES@

SAVEPOINT before_cleanup ON ROLLBACK RETAIN CURSORS@
LOCK TABLE staging.order_import IN EXCLUSIVE MODE@
DROP VIEW staging.big_imports@
DROP INDEX staging.ix_import_cust@
DROP TABLE staging.order_import_copy@
COMMIT WORK@
