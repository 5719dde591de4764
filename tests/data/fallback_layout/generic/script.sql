-- statements ended by semicolons, and a block around a DELETE
SELECT a FROM t;
BEGIN
  DELETE FROM t WHERE a = 1;
END;
