-- Stored routines and triggers of the inventory database.
DELIMITER //

CREATE PROCEDURE move_stock(IN p_from SMALLINT, IN p_to SMALLINT, IN p_product INT, IN p_qty INT)
  MODIFIES SQL DATA
  COMMENT 'moves stock between two sites'
BEGIN
  DECLARE v_available INT DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION ROLLBACK;
  SELECT on_hand - reserved INTO v_available
    FROM stock_level WHERE warehouse_id = p_from AND product_id = p_product;
  IF v_available < p_qty THEN
    SET @error = 'not enough stock';
  ELSE
    UPDATE stock_level SET on_hand = on_hand - p_qty WHERE warehouse_id = p_from AND product_id = p_product;
    UPDATE stock_level SET on_hand = on_hand + p_qty WHERE warehouse_id = p_to AND product_id = p_product;
    INSERT INTO stock_movement (warehouse_id, product_id, quantity, moved_at)
      VALUES (p_from, p_product, -p_qty, NOW()), (p_to, p_product, p_qty, NOW());
    COMMIT;
  END IF;
END//

CREATE PROCEDURE recount(OUT p_rows INT)
BEGIN
  DECLARE done INT DEFAULT 0;
  DECLARE v_wh, v_prod INT;
  DECLARE v_qty BIGINT;
  DECLARE cur CURSOR FOR SELECT warehouse_id, product_id, SUM(quantity) FROM stock_movement GROUP BY warehouse_id, product_id;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET done = 1;
  SET p_rows = 0;
  OPEN cur;
  fetch_loop: LOOP
    FETCH cur INTO v_wh, v_prod, v_qty;
    IF done = 1 THEN
      LEAVE fetch_loop;
    END IF;
    UPDATE stock_level SET on_hand = v_qty WHERE warehouse_id = v_wh AND product_id = v_prod;
    SET p_rows = p_rows + 1;
  END LOOP fetch_loop;
  CLOSE cur;
END//

CREATE FUNCTION stock_value(p_product INT) RETURNS DECIMAL(14,2)
  READS SQL DATA
  DETERMINISTIC
BEGIN
  DECLARE v_value DECIMAL(14,2) DEFAULT 0;
  SELECT SUM(l.on_hand * p.unit_price) INTO v_value
    FROM stock_level l JOIN product p ON p.product_id = l.product_id
    WHERE l.product_id = p_product;
  RETURN IFNULL(v_value, 0);
END//

CREATE FUNCTION level_name(p_qty INT) RETURNS VARCHAR(10) NO SQL
  RETURN CASE WHEN p_qty <= 0 THEN 'out' WHEN p_qty < 50 THEN 'low' ELSE 'ok' END//

CREATE PROCEDURE grade_all()
BEGIN
  DECLARE i INT DEFAULT 0;
  WHILE i < 10 DO
    SET i = i + 1;
    CASE MOD(i, 3)
      WHEN 0 THEN UPDATE product SET status = 'active' WHERE product_id = i;
      WHEN 1 THEN DELETE FROM tmp_import WHERE product_id = i;
      ELSE SET @skipped = i;
    END CASE;
  END WHILE;
  REPEAT
    SET i = i - 1;
  UNTIL i <= 0 END REPEAT;
END//

CREATE TRIGGER trg_movement_ins AFTER INSERT ON stock_movement FOR EACH ROW
BEGIN
  UPDATE stock_level SET on_hand = on_hand + NEW.quantity
    WHERE warehouse_id = NEW.warehouse_id AND product_id = NEW.product_id;
END//

CREATE TRIGGER trg_product_upd BEFORE UPDATE ON product FOR EACH ROW
  SET NEW.title = TRIM(NEW.title)//

DELIMITER ;

CALL move_stock(1, 2, 1000, 5);
CALL recount(@rows);
SELECT @rows, stock_value(1000), level_name(12);
DROP FUNCTION IF EXISTS level_name;
DROP PROCEDURE IF EXISTS grade_all;
