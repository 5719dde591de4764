-- Totals kept in step with their lines: SET of a parenthesised column or column list from a
-- query, comparisons whose result is compared again, and IS OF tests on typed values.
UPDATE order_totals t
SET (t.amount, t.item_count) = (SELECT SUM(l.price * l.qty), COUNT(*)
                                 FROM order_lines l
                                 WHERE l.order_id = t.order_id),
    t.refreshed_at = NOW()
WHERE t.order_id > 1000;

update order_totals set (amount) = (select sum(price) from order_lines where order_lines.order_id = order_totals.order_id);

INSERT INTO audit_flags SET (flag) = (SELECT MAX(level) FROM alerts);

SELECT id, a = b = c AS all_equal, (qty > 10) = (price > 100) AS same_side
FROM order_lines
WHERE paid = shipped = 1
  AND a < b = 1;

select id from shapes where shape is of (circle, geo.polygon) or shape is not of type (square);
