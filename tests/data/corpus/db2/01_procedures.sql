-- <ScriptOptions statementTerminator="@"/>
-- SQL PL procedures of the order book, run with the at sign as the statement terminator.
SET SCHEMA sales@
SET CURRENT PATH = SYSIBM, SYSFUN, sales@

CREATE OR REPLACE PROCEDURE sales.close_period (IN p_period CHAR(6), OUT p_closed INTEGER)
  SPECIFIC close_period_v2
  LANGUAGE SQL
  MODIFIES SQL DATA
  DETERMINISTIC
BEGIN
  DECLARE v_order_id BIGINT;
  DECLARE v_amount DECIMAL(15,2) DEFAULT 0.00;
  DECLARE v_status CHAR(1);
  DECLARE at_end SMALLINT DEFAULT 0;
  DECLARE SQLSTATE CHAR(5) DEFAULT '00000';
  DECLARE c_orders CURSOR WITH HOLD FOR
    SELECT order_id, amount, status
      FROM sales.orders
     WHERE period = p_period
       AND status IN ('O', 'P')
     FOR UPDATE OF status;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET at_end = 1;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
      GET DIAGNOSTICS EXCEPTION 1 v_status = RETURNED_SQLSTATE;
      ROLLBACK;
      RESIGNAL;
    END;

  SET p_closed = 0;
  OPEN c_orders;
  read_loop:
  LOOP
    FETCH c_orders INTO v_order_id, v_amount, v_status;
    IF at_end = 1 THEN
      LEAVE read_loop;
    ELSEIF v_amount < 0 THEN
      SIGNAL SQLSTATE '75001' SET MESSAGE_TEXT = 'Negative amount in order';
    ELSE
      UPDATE sales.orders
         SET status = 'C', closed_at = CURRENT TIMESTAMP
       WHERE CURRENT OF c_orders;
      SET p_closed = p_closed + 1;
    END IF;
  END LOOP read_loop;
  CLOSE c_orders;
  COMMIT;
END@

CREATE PROCEDURE sales.region_report (IN p_region VARCHAR(10))
  DYNAMIC RESULT SETS 1
  LANGUAGE SQL
  READS SQL DATA
BEGIN
  DECLARE v_sql VARCHAR(1000);
  DECLARE v_total DECIMAL(17,2);
  DECLARE c_report CURSOR WITH RETURN TO CALLER FOR s_report;

  CASE p_region
    WHEN 'NORTH' THEN
      SET v_sql = 'SELECT customer_id, SUM(amount) FROM sales.orders WHERE region IN (''N'', ''NE'') GROUP BY customer_id';
    WHEN 'SOUTH' THEN
      SET v_sql = 'SELECT customer_id, SUM(amount) FROM sales.orders WHERE region = ''S'' GROUP BY customer_id';
    ELSE
      SET v_sql = 'SELECT customer_id, SUM(amount) FROM sales.orders GROUP BY customer_id';
  END CASE;

  PREPARE s_report FROM v_sql;
  OPEN c_report;
END@

CREATE PROCEDURE sales.rebuild_totals ()
  LANGUAGE SQL
BEGIN
  DECLARE v_count INTEGER DEFAULT 0;
  DECLARE v_day DATE;

  SET v_day = CURRENT DATE - 30 DAYS;
  WHILE v_day <= CURRENT DATE DO
    DELETE FROM sales.daily_totals WHERE sales_day = v_day;
    INSERT INTO sales.daily_totals (sales_day, amount)
      SELECT v_day, COALESCE(SUM(amount), 0)
        FROM sales.orders
       WHERE DATE(created_at) = v_day;
    SET v_day = v_day + 1 DAY;
    SET v_count = v_count + 1;
  END WHILE;

  REPEAT
    SET v_count = v_count - 1;
  UNTIL v_count <= 0
  END REPEAT;

  FOR v_row AS c_cust CURSOR FOR
      SELECT customer_id, credit_limit FROM sales.customers WHERE credit_limit > 10000
  DO
    UPDATE sales.customers
       SET rating = CASE WHEN v_row.credit_limit > 50000 THEN 'A' ELSE 'B' END
     WHERE customer_id = v_row.customer_id;
  END FOR;
END@

CALL sales.close_period('202611', ?)@
CALL sales.rebuild_totals()@
