-- a cursor's query stands one step in from its DECLARE and the statements after it are back at
-- the DECLARE's column; the condition of ELSEIF stays on its line up to THEN
CREATE PROCEDURE grade(IN p INT)
BEGIN
DECLARE cur CURSOR FOR SELECT id FROM staging WHERE batch = p;
DECLARE CONTINUE HANDLER FOR NOT FOUND SET done = 1;
IF p > 10 THEN
SET g = 'big';
ELSEIF p > 5 THEN
SET g = 'mid';
ELSE
SET g = 'small';
END IF;
END
