-- a procedure with a declaration section, an IF branch and a script end
CREATE OR REPLACE PROCEDURE touch (p_id IN NUMBER) IS
  v_n NUMBER;
BEGIN
  IF p_id > 0 THEN
    UPDATE items SET n = n + 1 WHERE id = p_id;
  END IF;
END;
/
