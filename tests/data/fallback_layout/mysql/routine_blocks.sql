-- blocks inside a routine body: a handler's BEGIN ... END and a block among the statements keep
-- the indentation of the statements around them; a trigger's event is no statement
CREATE PROCEDURE move(IN a INT)
BEGIN
DECLARE EXIT HANDLER FOR SQLEXCEPTION
BEGIN
ROLLBACK;
RESIGNAL;
END;
START TRANSACTION;
BEGIN
UPDATE t SET x = 1 WHERE id = a;
END;
IF a > 0 THEN
SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'bad';
END IF;
COMMIT;
END;
CREATE TRIGGER trg BEFORE INSERT ON t FOR EACH ROW
BEGIN
IF NEW.x < 0 THEN SET NEW.x = 0; END IF;
SET NEW.y = 1;
END
