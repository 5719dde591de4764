-- <ScriptOptions statementTerminator="@"/>
-- Nightly maintenance of the order book, run as blocks of SQL PL without creating routines.
CONNECT TO salesdb@

SET CURRENT SCHEMA = 'SALES'@

-- Close the orders of finished deliveries; count what was closed and keep going on a missing row.
BEGIN
  DECLARE SQLSTATE CHAR(5) DEFAULT '00000';
  DECLARE v_order_id BIGINT;
  DECLARE v_closed INTEGER DEFAULT 0;
  DECLARE v_done SMALLINT DEFAULT 0;
  DECLARE c_open CURSOR WITH HOLD FOR
    SELECT o.order_id
      FROM sales.orders o
      JOIN sales.deliveries d ON d.order_id = o.order_id
     WHERE o.status = 'OPEN' AND d.delivered_at IS NOT NULL;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_done = 1;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
      SET v_closed = -1;
      RESIGNAL SQLSTATE '75001' SET MESSAGE_TEXT = 'closing the orders failed';
    END;

  OPEN c_open;
  fetch_loop: LOOP
    FETCH c_open INTO v_order_id;
    IF v_done = 1 THEN
      LEAVE fetch_loop;
    END IF;
    UPDATE sales.orders SET status = 'CLOSED', closed_at = CURRENT TIMESTAMP WHERE order_id = v_order_id;
    SET v_closed = v_closed + 1;
    IF MOD(v_closed, 500) = 0 THEN
      CALL sales.log_progress('close', v_closed);
    END IF;
  END LOOP fetch_loop;
  CLOSE c_open;
  INSERT INTO sales.batch_log (run_at, closed) VALUES (CURRENT TIMESTAMP, v_closed);
END@

-- Grade the customers by their turnover of the last twelve months.
BEGIN
  FOR c AS SELECT customer_id, SUM(amount) AS turnover
             FROM sales.orders
            WHERE created_at > CURRENT DATE - 12 MONTHS
            GROUP BY customer_id
  DO
    CASE
      WHEN c.turnover >= 100000 THEN
        UPDATE sales.customers SET grade = 'A' WHERE customer_id = c.customer_id;
      WHEN c.turnover >= 10000 THEN
        UPDATE sales.customers SET grade = 'B' WHERE customer_id = c.customer_id;
      ELSE
        UPDATE sales.customers SET grade = 'C' WHERE customer_id = c.customer_id;
    END CASE;
  END FOR;
END@

-- Purge old log rows in slices, so that the log never holds a long lock. (GET DIAGNOSTICS and
-- COMMIT inside a block are not read by the grammar: this block keeps the fallback layout.)
BEGIN
  DECLARE v_rows INTEGER DEFAULT 1;
  purge: WHILE v_rows > 0 DO
    DELETE FROM (SELECT 1 FROM sales.batch_log WHERE run_at < CURRENT DATE - 90 DAYS FETCH FIRST 1000 ROWS ONLY);
    GET DIAGNOSTICS v_rows = ROW_COUNT;
    COMMIT;
  END WHILE purge;
END@

-- Refuse to run on a period that is still open.
BEGIN
  DECLARE v_open INTEGER;
  SET v_open = (SELECT COUNT(*) FROM sales.periods WHERE period_id = '202612' AND closed = 'N');
  IF v_open > 0 THEN
    SIGNAL SQLSTATE '75010' SET MESSAGE_TEXT = 'period 202612 is still open';
  ELSEIF v_open IS NULL THEN
    SIGNAL SQLSTATE '75011' SET MESSAGE_TEXT = 'period 202612 is unknown';
  END IF;
  REPEAT
    SET v_open = v_open - 1;
  UNTIL v_open <= 0 END REPEAT;
END@

REFRESH TABLE sales.turnover_mqt@

CALL sales.rebuild_totals('202612')@

TERMINATE@
