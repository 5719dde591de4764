-- A "\" inside a line is no line continuation: what follows it stays on its line.
BEGIN
DECLARE v INT;
SET v = 1;
END\ WHILE;
END
