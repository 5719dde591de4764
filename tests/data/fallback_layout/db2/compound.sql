-- a DB2 compound statement with declarations, a loop and a branch
BEGIN
DECLARE v_n INTEGER DEFAULT 0;
DECLARE v_total DECIMAL(10,2);
WHILE v_n < 10 DO
SET v_n = v_n + 1;
IF v_n > 5 THEN UPDATE items SET n = n + 1 WHERE id = v_n; ELSE SET v_total = 0; END IF;
END WHILE;
END
