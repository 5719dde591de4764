-- MERGE with every kind of WHEN item: each WHEN on a line of its own, its action on the next
-- line indented, UPDATE's assignments and INSERT's lists lined up after their keywords, ELSE
-- IGNORE on the last line; a MERGE inside a procedure body.
-- <ScriptOptions statementTerminator="@"/>
MERGE INTO sales.stock t USING (SELECT sku, qty FROM sales.incoming) s ON t.sku = s.sku
WHEN MATCHED AND s.qty = 0 THEN DELETE
WHEN MATCHED THEN UPDATE SET t.qty = t.qty + s.qty, t.updated = CURRENT TIMESTAMP
WHEN NOT MATCHED AND s.qty > 0 THEN INSERT (sku, qty) VALUES (s.sku, s.qty)
WHEN NOT MATCHED THEN SIGNAL SQLSTATE '75001' SET MESSAGE_TEXT = 'Unknown sku'
ELSE IGNORE@
CREATE PROCEDURE sales.sync () BEGIN MERGE INTO t USING s ON t.a = s.a WHEN MATCHED THEN DELETE; DELETE FROM s; END@
