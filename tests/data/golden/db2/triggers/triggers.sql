-- Triggers bound by their statement class: the timing words and the event on one line, the
-- REFERENCING items under the first one, granularity, WHEN and the triggered statement each on
-- a line of its own, a SIGNAL as well.
-- <ScriptOptions statementTerminator="@"/>
CREATE TRIGGER sales.orders_audit AFTER UPDATE OF status, amount ON sales.orders
  REFERENCING OLD AS o NEW AS n FOR EACH ROW MODE DB2SQL
  WHEN (o.status <> n.status OR o.amount <> n.amount)
BEGIN ATOMIC
  INSERT INTO sales.orders_log (order_id, old_status, new_status) VALUES (n.order_id, o.status, n.status);
  UPDATE sales.summary SET changes = changes + 1 WHERE region = n.region;
END@

create trigger sales.orders_default no cascade before insert on sales.orders referencing new as n for each row update sales.sequence_use set used = used + 1@

CREATE TRIGGER sales.view_delete INSTEAD OF DELETE ON sales.open_orders
  REFERENCING OLD AS o FOR EACH ROW
  DELETE FROM sales.orders WHERE order_id = o.order_id@

CREATE TRIGGER sales.totals_refresh AFTER DELETE ON sales.orders
  REFERENCING OLD_TABLE AS gone FOR EACH STATEMENT
  UPDATE sales.summary SET refreshed = 'N' WHERE region IN (SELECT region FROM gone)@

CREATE TRIGGER sales.orders_check NO CASCADE BEFORE INSERT ON sales.orders
  REFERENCING NEW AS n FOR EACH ROW WHEN (n.amount < 0)
  SIGNAL SQLSTATE '75002' SET MESSAGE_TEXT = 'Order amount must not be negative'@
