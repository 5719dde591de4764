-- Stored routines of the purge job: multi-table DELETE and SET of a column list inside
-- procedure bodies, a chained comparison in a function and a trigger.
DELIMITER $$

CREATE PROCEDURE purge_cancelled(IN cutoff DATE, OUT removed INT)
BEGIN
    DECLARE done INT DEFAULT 0;
    DELETE l
    FROM order_lines l
        JOIN orders o ON o.id = l.order_id
    WHERE o.status = 'cancelled' AND o.placed_at < cutoff;
    SET removed = ROW_COUNT();
    DELETE FROM orders
    USING orders LEFT JOIN order_lines ON order_lines.order_id = orders.id
    WHERE order_lines.id IS NULL AND orders.placed_at < cutoff;
    UPDATE order_totals
    SET (amount, item_count) = (SELECT SUM(price), COUNT(*) FROM order_lines
                                WHERE order_lines.order_id = order_totals.order_id)
    WHERE order_totals.placed_at < cutoff;
    IF removed = 0 = done THEN
        SET done = 1;
    END IF;
END$$

create function same_flags(a INT, b INT, c INT) returns INT
deterministic
begin
    return a = b = c;
end$$

CREATE TRIGGER order_lines_bd BEFORE DELETE ON order_lines FOR EACH ROW
BEGIN
    DELETE a FROM line_audit a JOIN order_lines l ON l.id = a.line_id WHERE l.id = OLD.id;
END$$

DELIMITER ;
