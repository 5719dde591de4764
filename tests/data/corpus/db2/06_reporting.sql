-- Monthly reporting queries of the order warehouse; run with "db2 -tvf 06_reporting.sql".
-- Each statement ends with ";".

-- Revenue per region and product line, with subtotals and a grand total.
SELECT r.region_name,
       p.product_line,
       SUM(f.net_amount) AS revenue,
       COUNT(DISTINCT f.customer_id) AS customers,
       GROUPING(r.region_name) AS is_region_total
  FROM dw.sales_fact f
  JOIN dw.region_dim r ON r.region_id = f.region_id
  JOIN dw.product_dim p ON p.product_id = f.product_id
 WHERE f.sale_date BETWEEN CURRENT DATE - 1 MONTH AND CURRENT DATE - 1 DAY
 GROUP BY ROLLUP (r.region_name, p.product_line)
HAVING SUM(f.net_amount) > 0
 ORDER BY r.region_name NULLS LAST, revenue DESC;

-- Running totals and ranks per customer.
SELECT customer_id,
       order_date,
       amount,
       SUM(amount) OVER (PARTITION BY customer_id ORDER BY order_date
                         ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) AS running_total,
       AVG(amount) OVER (PARTITION BY customer_id ORDER BY order_date
                         ROWS BETWEEN 2 PRECEDING AND 2 FOLLOWING) AS moving_avg,
       DENSE_RANK() OVER (ORDER BY amount DESC) AS amount_rank
  FROM sales.orders
 WHERE order_date >= '2026-01-01'
 FETCH FIRST 100 ROWS ONLY;

-- Sales by channel in several groupings at once.
SELECT channel, YEAR(order_date) AS order_year, QUARTER(order_date) AS order_quarter,
       SUM(amount) AS total
  FROM sales.orders
 GROUP BY GROUPING SETS ((channel, YEAR(order_date)), (YEAR(order_date), QUARTER(order_date)), ())
 ORDER BY 2, 3;

-- Customers who bought last year but not this year, and those who did both.
SELECT customer_id FROM sales.orders WHERE YEAR(order_date) = YEAR(CURRENT DATE) - 1
EXCEPT
SELECT customer_id FROM sales.orders WHERE YEAR(order_date) = YEAR(CURRENT DATE);

SELECT customer_id FROM sales.orders WHERE channel = 'WEB'
INTERSECT ALL
SELECT customer_id FROM sales.orders WHERE channel = 'STORE';

(SELECT 'open' AS kind, COUNT(*) AS cnt FROM sales.orders WHERE status = 'O'
 UNION ALL
 SELECT 'closed', COUNT(*) FROM sales.orders WHERE status = 'C')
ORDER BY cnt DESC;

-- A sample of large orders with their shipping state.
SELECT o.order_id,
       o.amount,
       CASE WHEN s.shipped_at IS NULL THEN 'pending'
            WHEN s.shipped_at > o.promised_at + 2 DAYS THEN 'late'
            ELSE 'on time'
       END AS ship_state,
       CAST(o.amount * 1.19 AS DECIMAL(12, 2)) AS gross,
       TIMESTAMPDIFF(8, CHAR(s.shipped_at - o.created_at)) AS hours_to_ship
  FROM sales.orders o TABLESAMPLE BERNOULLI (5) REPEATABLE (42)
  LEFT OUTER JOIN sales.shipments s ON s.order_id = o.order_id
 WHERE o.amount > (SELECT AVG(amount) * 3 FROM sales.orders)
   AND o.status NOT IN ('X', 'V')
   AND NOT EXISTS (SELECT 1 FROM sales.returns r WHERE r.order_id = o.order_id)
  WITH CS;

-- Lines of the open orders, read for update by the picking job.
SELECT l.order_id, l.line_no, l.quantity
  FROM sales.order_lines l
 WHERE l.order_id IN (SELECT order_id FROM sales.orders WHERE status = 'O')
   FOR UPDATE OF l.quantity WAIT 30;

-- Top customers, tuned for the first screen.
WITH totals (customer_id, total) AS (
       SELECT customer_id, SUM(amount) FROM sales.orders GROUP BY customer_id
     ),
     ranked AS (
       SELECT t.customer_id, t.total, RANK() OVER (ORDER BY t.total DESC) AS pos FROM totals t
     )
SELECT c.name, r.total, r.pos
  FROM ranked r, sales.customers c
 WHERE c.customer_id = r.customer_id
   AND r.pos <= 10
 ORDER BY r.pos
OPTIMIZE FOR 10 ROWS;

-- Table functions, a lateral table expression and a sequence value.
SELECT t.order_id, x.tag
  FROM sales.orders t,
       TABLE (sales.order_tags(t.order_id)) AS x (tag)
 WHERE t.order_id = 4711;

SELECT NEXT VALUE FOR sales.order_seq, CURRENT TIMESTAMP, CURRENT SERVER, USER
  FROM sysibm.sysdummy1;

VALUES (1, 'low'), (2, 'medium'), (3, 'high');

SELECT TRIM(LEADING '0' FROM account_no) AS account,
       EXTRACT(MONTH FROM created_at) AS created_month,
       first_name || ' ' || last_name AS full_name
  FROM crm.accounts
 WHERE (country, segment) IN (SELECT country, segment FROM crm.target_segments)
 ORDER BY ORDER OF crm.accounts;

TRUNCATE TABLE staging.daily_orders IMMEDIATE;

COMMIT WORK;
