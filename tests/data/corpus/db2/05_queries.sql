-- Queries, MERGE and an anonymous compound statement; statements end with ";".
WITH recent (customer_id, total, orders) AS (
  SELECT customer_id, SUM(amount), COUNT(*)
    FROM sales.orders
   WHERE created_at > CURRENT TIMESTAMP - 90 DAYS
   GROUP BY customer_id
)
SELECT c.name, r.total, r.orders,
       RANK() OVER (PARTITION BY c.region ORDER BY r.total DESC) AS region_rank,
       ROW_NUMBER() OVER (ORDER BY r.total DESC) AS overall
  FROM recent r
  JOIN sales.customers c ON c.customer_id = r.customer_id
 WHERE r.total BETWEEN 1000 AND 500000
 ORDER BY r.total DESC
 FETCH FIRST 20 ROWS ONLY
  WITH UR;

SELECT order_id, amount-discount AS due, amount - tax AS base, amount-1 AS minus_one,
       X'0A0D' AS line_end, G'ｶﾀｶﾅ' AS kana, N'Übersicht' AS title,
       CURRENT DATE AS today, CURRENT_TIMESTAMP AS now_ts, CURRENT SCHEMA AS current_schema_name
  FROM sales.orders
 WHERE status <> 'C' AND "Order Note" IS NOT NULL
   AND channel || '/' || region LIKE 'WEB/%' ESCAPE '\'
   FOR READ ONLY;

MERGE INTO sales.customers AS t
USING (SELECT customer_id, MAX(amount) AS top_amount FROM sales.orders GROUP BY customer_id) AS s
   ON t.customer_id = s.customer_id
 WHEN MATCHED AND s.top_amount > 50000 THEN
      UPDATE SET rating = 'A'
 WHEN MATCHED THEN
      UPDATE SET rating = 'B'
 WHEN NOT MATCHED THEN
      INSERT (customer_id, name, region) VALUES (s.customer_id, 'unknown', 'N')
 ELSE IGNORE;

UPDATE sales.orders o
   SET (status, closed_at) = ('C', CURRENT TIMESTAMP)
 WHERE EXISTS (SELECT 1 FROM sales.returns r WHERE r.order_id = o.order_id);

DELETE FROM sales.orders_log WHERE changed_at < CURRENT DATE - 2 YEARS;

BEGIN
  DECLARE v_limit INTEGER DEFAULT 10;
  DECLARE v_i INTEGER DEFAULT 0;
  FOR v AS c1 CURSOR FOR SELECT order_id FROM sales.orders FETCH FIRST 10 ROWS ONLY DO
    SET v_i = v_i + 1;
  END FOR;
  IF v_i > v_limit THEN
    SET v_i = v_limit;
  END IF;
END;

SELECT * FROM sales.orders WHERE period = '202611' WITH RS USE AND KEEP UPDATE LOCKS;

-- The keys the load just gave, and what a clean-up removed.
SELECT o.order_id, o.created_at
  FROM FINAL TABLE (INSERT INTO sales.orders (customer_id, amount, status)
                    SELECT customer_id, amount, 'N' FROM staging.orders WHERE batch_id = 42) AS o
 ORDER BY o.order_id;

SELECT COUNT(*) AS removed, SUM(d.amount) AS amount
  FROM OLD TABLE (DELETE FROM sales.review_queue WHERE reason = 'STALE') AS d;

purge: BEGIN
  DECLARE v_rows INTEGER DEFAULT 0;
  DELETE FROM sales.review_queue WHERE reason = 'LARGE' AND order_id IN (SELECT order_id FROM sales.orders WHERE status = 'C');
  GET DIAGNOSTICS v_rows = ROW_COUNT;
  IF v_rows = 0 THEN
    LEAVE purge;
  END IF;
END purge;
