-- Stored routines, triggers and an event of the library database
DROP PROCEDURE IF EXISTS restock;

DELIMITER $$

CREATE PROCEDURE restock(IN p_min INT, OUT p_count INT)
COMMENT 'raises stock below p_min; the body holds ; and $ in strings: ''$$'' and "a;b"'
BEGIN
  DECLARE v_done INT DEFAULT FALSE;
  DECLARE v_id INT;
  DECLARE v_qty INT;
  DECLARE cur CURSOR FOR SELECT book_id, qty FROM stock WHERE qty < p_min;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_done = TRUE;

  SET p_count = 0;
  OPEN cur;
  read_loop: LOOP
    FETCH cur INTO v_id, v_qty;
    IF v_done THEN
      LEAVE read_loop;
    ELSEIF v_qty IS NULL THEN
      ITERATE read_loop;
    END IF;
    /* a comment; with a delimiter $$ inside */
    UPDATE stock SET qty = p_min WHERE book_id = v_id; -- one row
    SET p_count = p_count + 1;
  END LOOP read_loop;
  CLOSE cur;

  CASE
    WHEN p_count = 0 THEN SELECT 'nothing to do' AS msg;
    WHEN p_count < 10 THEN SELECT CONCAT(p_count, ' rows') AS msg;
    ELSE BEGIN
      INSERT INTO restock_log (n, at) VALUES (p_count, NOW());
    END;
  END CASE;
END$$

CREATE FUNCTION shelf_code(p_id INT, p_floor TINYINT) RETURNS CHAR(8)
DETERMINISTIC NO SQL
BEGIN
  DECLARE v_code CHAR(8) DEFAULT '';
  DECLARE i INT DEFAULT 0;
  WHILE i < 3 DO
    SET v_code = CONCAT(v_code, CHAR(65 + (p_id + i) MOD 26));
    SET i = i + 1;
  END WHILE;
  REPEAT
    SET v_code = CONCAT(v_code, '-');
  UNTIL CHAR_LENGTH(v_code) >= 4 END REPEAT;
  RETURN CONCAT(v_code, LPAD(p_floor, 2, '0'), CASE WHEN p_id > 99 THEN 'X' ELSE 'Y' END);
END $$

CREATE TRIGGER stock_bu BEFORE UPDATE ON stock
FOR EACH ROW
BEGIN
  IF NEW.qty < 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'negative stock: \'qty\'';
  END IF;
  SET NEW.changed_at = NOW();
END$$

DELIMITER //

CREATE EVENT purge_log ON SCHEDULE EVERY 1 DAY
DO BEGIN
  DELETE FROM restock_log WHERE at < NOW() - INTERVAL 30 DAY;
  DELETE FROM restock_log WHERE n = 0;
END //

CREATE PROCEDURE report_by(IN p_author VARCHAR(100))
SELECT b.title, s.qty FROM book b JOIN stock s USING (book_id)
WHERE b.author = p_author; //

DELIMITER ;

CALL restock(5, @n);
SELECT @n AS restocked, shelf_code(7, 2) AS code;

CREATE FUNCTION net_price(p DECIMAL(8,2)) RETURNS DECIMAL(8,2) DETERMINISTIC RETURN p / 1.2;

CREATE PROCEDURE touch_all()
BEGIN
  UPDATE stock SET changed_at = NOW();
  BEGIN
    DECLARE x INT DEFAULT 1;
    SET x = x + 1;
  END;
  SELECT 'done';
END;

SELECT net_price(12.00);
