-- A DB2 procedure with a compound body, a loop and a condition handler
CREATE PROCEDURE bonus_run (IN p_year INTEGER, OUT p_paid DECIMAL(12,2))
LANGUAGE SQL
BEGIN
  DECLARE v_sum DECIMAL(12,2) DEFAULT 0;
  DECLARE SQLSTATE CHAR(5);
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_sum = 0;
  FOR r AS SELECT emp_id, salary FROM staff WHERE hired_year < p_year DO
    IF r.salary > 50000 THEN
      UPDATE staff SET bonus = r.salary * 0.05 WHERE emp_id = r.emp_id;
    ELSE
      UPDATE staff SET bonus = 1000 WHERE emp_id = r.emp_id;
    END IF;
    SET v_sum = v_sum + r.salary;
  END FOR;
  SET p_paid = v_sum;
END
