-- Routines and triggers of the warehouse database: replenishment, pricing and audit.
-- Loaded by the client after warehouse_schema.sql.

DROP PROCEDURE IF EXISTS replenish_site;
DROP FUNCTION IF EXISTS landed_cost;
DROP TRIGGER IF EXISTS trg_order_line_bi;

DELIMITER $$

CREATE DEFINER=`ops`@`%` PROCEDURE replenish_site(
    IN p_site SMALLINT,
    IN p_min_days INT,
    OUT p_orders INT)
    MODIFIES SQL DATA
    SQL SECURITY INVOKER
    COMMENT 'orders stock for every product that runs out within p_min_days'
BEGIN
  DECLARE v_done TINYINT DEFAULT 0;
  DECLARE v_product, v_supplier INT;
  DECLARE v_on_hand, v_daily DECIMAL(12,3) DEFAULT 0;
  DECLARE v_days INT;
  DECLARE no_supplier CONDITION FOR SQLSTATE '45000';
  DECLARE c_low CURSOR FOR
    SELECT s.product_id, s.on_hand, COALESCE(d.daily_use, 0)
      FROM stock s
      LEFT JOIN daily_use d ON d.product_id = s.product_id AND d.site_id = s.site_id
     WHERE s.site_id = p_site
     ORDER BY s.product_id;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_done = 1;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION, SQLSTATE '40001'
    ROLLBACK;

  SET p_orders = 0;
  OPEN c_low;
  scan: LOOP
    FETCH NEXT FROM c_low INTO v_product, v_on_hand, v_daily;
    IF v_done = 1 THEN
      LEAVE scan;
    END IF;
    IF v_daily <= 0 THEN
      ITERATE scan; -- nothing used, nothing to order
    ELSEIF v_on_hand / v_daily < p_min_days THEN
      SET v_days = FLOOR(v_on_hand / v_daily);
      SELECT supplier_id INTO v_supplier
        FROM product_supplier
       WHERE product_id = v_product
       ORDER BY priority
       LIMIT 1;
      INSERT INTO purchase_order (site_id, product_id, supplier_id, quantity, created_at)
      VALUES (p_site, v_product, v_supplier, CEIL(v_daily * p_min_days) - v_on_hand, NOW());
      SET p_orders = p_orders + 1;
    ELSE
      UPDATE stock SET checked_at = NOW() WHERE site_id = p_site AND product_id = v_product;
    END IF;
  END LOOP scan;
  CLOSE c_low;
  COMMIT;
END$$

CREATE FUNCTION landed_cost(p_price DECIMAL(10,2), p_weight DECIMAL(8,3), p_zone CHAR(2))
RETURNS DECIMAL(10,2)
DETERMINISTIC
NO SQL
BEGIN
  DECLARE v_freight DECIMAL(10,2) DEFAULT 0;
  CASE p_zone
    WHEN 'EU' THEN SET v_freight = 4.50 + p_weight * 0.80;
    WHEN 'US' THEN SET v_freight = 9.00 + p_weight * 1.25;
    ELSE SET v_freight = 15.00 + p_weight * 2.10;
  END CASE;
  RETURN ROUND(p_price + v_freight, 2);
END$$

CREATE FUNCTION batch_code(p_site SMALLINT, p_seq INT) RETURNS CHAR(12)
DETERMINISTIC
RETURN CONCAT('B', LPAD(p_site, 3, '0'), '-', LPAD(p_seq, 6, '0'))$$

CREATE PROCEDURE age_stock(IN p_site SMALLINT)
BEGIN
  DECLARE v_round INT DEFAULT 0;
  DECLARE v_moved INT DEFAULT 1;
  WHILE v_moved > 0 AND v_round < 10 DO
    UPDATE stock SET age_band = age_band + 1
     WHERE site_id = p_site AND received_at < NOW() - INTERVAL (v_round + 1) * 30 DAY;
    SET v_moved = ROW_COUNT();
    SET v_round = v_round + 1;
  END WHILE;
  REPEAT
    DELETE FROM stock_snapshot WHERE site_id = p_site ORDER BY taken_at LIMIT 500;
  UNTIL ROW_COUNT() = 0 END REPEAT;
  CASE
    WHEN v_round = 10 THEN
      INSERT INTO audit_log (site_id, note) VALUES (p_site, 'ageing stopped after ten rounds');
    WHEN v_round = 0 THEN
      SELECT 'nothing to age' AS note;
    ELSE
      CALL refresh_site_totals(p_site);
  END CASE;
END$$

CREATE TRIGGER trg_order_line_bi BEFORE INSERT ON order_line
FOR EACH ROW
BEGIN
  IF NEW.quantity <= 0 THEN
    SET NEW.quantity = 1;
  END IF;
  IF NEW.unit_price IS NULL THEN
    SET NEW.unit_price = (SELECT list_price FROM product WHERE product_id = NEW.product_id);
  END IF;
  SET NEW.created_at = COALESCE(NEW.created_at, NOW());
END$$

CREATE TRIGGER trg_stock_au AFTER UPDATE ON stock
FOR EACH ROW
  INSERT INTO stock_history (site_id, product_id, old_qty, new_qty, changed_at)
  VALUES (OLD.site_id, OLD.product_id, OLD.on_hand, NEW.on_hand, NOW())$$

DELIMITER ;

CALL replenish_site(3, 14, @orders);
SELECT @orders AS orders_created, landed_cost(19.99, 1.5, 'EU') AS example_cost;
