-- A stored procedure with a handler, a loop and escaped quotes
CREATE PROCEDURE archive_orders(IN p_before DATE, OUT p_count INT)
BEGIN
  DECLARE done INT DEFAULT 0;
  DECLARE v_id INT;
  DECLARE cur CURSOR FOR SELECT id FROM orders WHERE created < p_before;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET done = 1;
  SET p_count = 0;
  OPEN cur;
  read_loop: LOOP
    FETCH cur INTO v_id;
    IF done = 1 THEN
      LEAVE read_loop;
    END IF;
    INSERT INTO orders_archive SELECT * FROM orders WHERE id = v_id;
    SET p_count = p_count + 1;
  END LOOP;
  CLOSE cur;
  SELECT 'it\'s done', CONCAT('C:\\tmp\\', p_count) AS path;
END
