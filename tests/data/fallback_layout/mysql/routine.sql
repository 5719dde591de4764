-- a MySQL routine with parameters, a handler, a loop and a branch
CREATE PROCEDURE touch(IN p_id INT, OUT p_n INT)
BEGIN
DECLARE done INT DEFAULT 0;
DECLARE EXIT HANDLER FOR SQLEXCEPTION SET done = 1;
WHILE done = 0 DO
IF p_id > 0 THEN UPDATE items SET n = n + 1 WHERE id = p_id; ELSE SET done = 1; END IF;
END WHILE;
END
