-- Scalar and table functions, one of them an inline BEGIN ATOMIC body.
CREATE FUNCTION sales.net_amount (p_gross DECIMAL(15,2), p_rate DECIMAL(5,2))
  RETURNS DECIMAL(15,2)
  LANGUAGE SQL
  DETERMINISTIC
  NO EXTERNAL ACTION
  CONTAINS SQL
  RETURN p_gross / (1 + p_rate / 100)@

CREATE OR REPLACE FUNCTION sales.order_label (p_id BIGINT, p_kind CHAR(1))
  RETURNS VARCHAR(40)
  LANGUAGE SQL
  READS SQL DATA
BEGIN ATOMIC
  DECLARE v_label VARCHAR(40);
  IF p_kind = 'R' THEN
    SET v_label = 'Return ' || CHAR(p_id);
  ELSE
    SET v_label = 'Order ' || VARCHAR(p_id) || ' (' || p_kind || ')';
  END IF;
  RETURN v_label;
END@

CREATE FUNCTION sales.orders_of (p_customer INTEGER)
  RETURNS TABLE (order_id BIGINT, amount DECIMAL(15,2), created DATE)
  LANGUAGE SQL
  READS SQL DATA
  NO EXTERNAL ACTION
  RETURN
    SELECT o.order_id, o.amount, DATE(o.created_at)
      FROM sales.orders o
     WHERE o.customer_id = p_customer
     ORDER BY o.created_at DESC
     FETCH FIRST 100 ROWS ONLY@

SELECT t.order_id, sales.net_amount(t.amount, 19.0) AS net
  FROM TABLE(sales.orders_of(4711)) AS t
 WHERE t.created >= CURRENT DATE - 1 MONTH@

VALUES sales.order_label(42, 'R')@
