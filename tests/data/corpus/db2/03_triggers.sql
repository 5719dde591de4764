-- Triggers: a row trigger with a compound body, a statement trigger and a BEFORE trigger.
CREATE TRIGGER sales.orders_audit
  AFTER UPDATE OF status, amount ON sales.orders
  REFERENCING OLD AS o NEW AS n
  FOR EACH ROW
  WHEN (o.status <> n.status OR o.amount <> n.amount)
BEGIN ATOMIC
  DECLARE v_user VARCHAR(128);
  SET v_user = SESSION_USER;
  INSERT INTO sales.orders_log (order_id, old_status, new_status, old_amount, new_amount, changed_by, changed_at)
    VALUES (n.order_id, o.status, n.status, o.amount, n.amount, v_user, CURRENT TIMESTAMP);
  IF n.amount > 100000 THEN
    INSERT INTO sales.review_queue (order_id, reason) VALUES (n.order_id, 'LARGE');
  END IF;
END@

CREATE TRIGGER sales.orders_check
  NO CASCADE BEFORE INSERT ON sales.orders
  REFERENCING NEW AS n
  FOR EACH ROW
  WHEN (n.amount < 0)
    SIGNAL SQLSTATE '75002' SET MESSAGE_TEXT = 'Order amount must not be negative'@

CREATE TRIGGER sales.totals_refresh
  AFTER DELETE ON sales.orders
  FOR EACH STATEMENT
  UPDATE sales.summary SET refreshed = 'N'@
