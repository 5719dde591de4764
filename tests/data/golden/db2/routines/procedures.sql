-- Procedures bound by their statement class: parameters one a line under the first, each option
-- on a line of its own, the body indented under the options with its statements deeper, SQL PL
-- statements (SET) among them; the "@" ends each one.
-- <ScriptOptions statementTerminator="@"/>
CREATE PROCEDURE sales.archive_orders (IN p_before DATE, IN p_region CHAR(3), OUT p_moved INTEGER)
  SPECIFIC archive_orders_v1 LANGUAGE SQL MODIFIES SQL DATA NOT DETERMINISTIC
BEGIN
  DECLARE v_limit INTEGER DEFAULT 1000;
  DECLARE dup_key CONDITION FOR SQLSTATE '23505';
  INSERT INTO sales.orders_archive (order_id, amount, created_at)
    SELECT order_id, amount, created_at FROM sales.orders
     WHERE created_at < p_before AND region = p_region;
  purge: DELETE FROM sales.orders WHERE created_at < p_before AND region = p_region;
END@

create procedure sales.touch () language sql begin not atomic update sales.stats set touched = current timestamp; end@

CREATE PROCEDURE sales.ext_report (IN p_year SMALLINT, p_buffer BLOB(1M) AS LOCATOR)
  EXTERNAL NAME 'salesrpt!report' LANGUAGE C PARAMETER STYLE GENERAL WITH NULLS
  NOT FENCED THREADSAFE DYNAMIC RESULT SETS 2@

CREATE PROCEDURE sales.set_flag (IN p_id INTEGER)
BEGIN
  UPDATE sales.orders SET flag = 'Y' WHERE order_id = p_id;
  SET p_id = 0;
END@
