--#SET TERMINATOR @
-- Payroll schema: functions, procedures and triggers of the monthly pay run, written with the
-- at sign as the terminator and switched back to the semicolon for the checks at the end.
CREATE FUNCTION payroll.net_amount (p_gross DECIMAL(15,2), p_rate DECIMAL(5,4))
  RETURNS DECIMAL(15,2)
  LANGUAGE SQL
  DETERMINISTIC
  NO EXTERNAL ACTION
  CONTAINS SQL
  RETURN p_gross - (p_gross * p_rate)@

CREATE FUNCTION payroll.employee_history (p_emp INTEGER)
  RETURNS TABLE (pay_date DATE, gross DECIMAL(15,2), net DECIMAL(15,2))
  LANGUAGE SQL
  READS SQL DATA
  NO EXTERNAL ACTION
BEGIN ATOMIC
  RETURN SELECT p.pay_date, p.gross, payroll.net_amount(p.gross, t.rate)
           FROM payroll.payments p
           JOIN payroll.tax_rates t ON t.band = p.band
          WHERE p.emp_id = p_emp;
END@

CREATE PROCEDURE payroll.run_month (IN p_month CHAR(6), OUT p_count INTEGER, OUT p_total DECIMAL(17,2))
  SPECIFIC run_month_v1
  LANGUAGE SQL
  MODIFIES SQL DATA
  NOT DETERMINISTIC
  CALLED ON NULL INPUT
main: BEGIN
  DECLARE v_emp INTEGER;
  DECLARE v_gross DECIMAL(15,2) DEFAULT 0;
  DECLARE v_done SMALLINT DEFAULT 0;
  DECLARE SQLSTATE CHAR(5) DEFAULT '00000';
  DECLARE bad_month CONDITION FOR SQLSTATE '75002';
  DECLARE c_emp CURSOR WITH HOLD FOR
    SELECT emp_id, monthly_salary FROM payroll.employees WHERE active = 'Y';
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_done = 1;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
      ROLLBACK;
      SET p_count = -1;
    END;

  IF LENGTH(p_month) <> 6 THEN
    SIGNAL bad_month SET MESSAGE_TEXT = 'Month must be YYYYMM';
  END IF;

  SET p_count = 0, p_total = 0;
  OPEN c_emp;
  fetch_loop: LOOP
    FETCH c_emp INTO v_emp, v_gross;
    IF v_done = 1 THEN
      LEAVE fetch_loop;
    ELSEIF v_gross IS NULL THEN
      ITERATE fetch_loop;
    END IF;
    INSERT INTO payroll.payments (emp_id, pay_month, gross)
      VALUES (v_emp, p_month, v_gross);
    SET p_count = p_count + 1;
    SET p_total = p_total + v_gross;
  END LOOP fetch_loop;
  CLOSE c_emp;

  FOR v_row AS SELECT band, COUNT(*) AS n FROM payroll.payments WHERE pay_month = p_month GROUP BY band DO
    CALL payroll.log_band(p_month, v_row.band, v_row.n);
  END FOR;

  CASE
    WHEN p_total > 1000000 THEN
      CALL payroll.notify('large run', p_total);
    ELSE
      SET p_total = p_total;
  END CASE;
END main@

CREATE TRIGGER payroll.payments_audit
  AFTER UPDATE OF gross ON payroll.payments
  REFERENCING OLD AS o NEW AS n
  FOR EACH ROW MODE DB2SQL
  WHEN (o.gross <> n.gross)
BEGIN ATOMIC
  INSERT INTO payroll.audit (emp_id, old_gross, new_gross, changed_at)
    VALUES (n.emp_id, o.gross, n.gross, CURRENT TIMESTAMP);
END@

CREATE TRIGGER payroll.payments_check
  NO CASCADE BEFORE INSERT ON payroll.payments
  REFERENCING NEW AS n
  FOR EACH ROW MODE DB2SQL
  WHEN (n.gross < 0)
  SIGNAL SQLSTATE '75001' SET MESSAGE_TEXT = 'Negative gross pay'@

CREATE PROCEDURE payroll.rebuild_bands (IN p_year SMALLINT)
  LANGUAGE SQL
  MODIFIES SQL DATA
  NO EXTERNAL ACTION
BEGIN
  DECLARE v_band SMALLINT DEFAULT 1;
  DECLARE v_tries INTEGER DEFAULT 0;
  DECLARE v_sql VARCHAR(400);
  DECLARE s_bands STATEMENT;
  DECLARE lock_timeout CONDITION FOR SQLSTATE '40001';
  DECLARE CONTINUE HANDLER FOR lock_timeout, SQLSTATE '57033'
    SET v_tries = v_tries + 1;

  SET INTEGRITY FOR payroll.tax_rates OFF;
  WHILE v_band <= 12 DO
    UPDATE payroll.tax_rates
       SET rate = rate * 1.01
     WHERE band = v_band AND valid_year = p_year;
    SET v_band = v_band + 1;
  END WHILE;
  SET INTEGRITY FOR payroll.tax_rates IMMEDIATE CHECKED;

  retry: REPEAT
    SET v_sql = 'DELETE FROM payroll.band_cache WHERE valid_year = ' || CHAR(p_year);
    PREPARE s_bands FROM v_sql;
    EXECUTE s_bands;
  UNTIL v_tries = 0 OR v_tries > 3
  END REPEAT retry;

  IF v_tries > 3 THEN
    GOTO give_up;
  END IF;
  REFRESH TABLE payroll.band_summary;
  RETURN 0;
  give_up: RETURN 1;
END@

CREATE TRIGGER payroll.current_staff_upd
  INSTEAD OF UPDATE ON payroll.current_staff
  REFERENCING OLD AS o NEW AS n
  FOR EACH ROW
BEGIN ATOMIC
  UPDATE payroll.employees
     SET monthly_salary = n.monthly_salary, band = n.band
   WHERE emp_id = o.emp_id;
END@

CREATE PROCEDURE payroll.payslip_ref (IN p_emp INTEGER, IN p_month CHAR(6),
                                       OUT p_ref VARCHAR(40))
LANGUAGE SQL
BEGIN
  DECLARE v_name VARCHAR(60);
  DECLARE v_paid DATE;
  SELECT last_name INTO v_name FROM payroll.employees WHERE emp_id = p_emp;
  SET v_paid = CURRENT DATE;
  SET p_ref = 'PS-' || RIGHT('000000' || CHAR(p_emp), 6) || '-' || LEFT(p_month, 4);
  IF 'X' || LEFT(v_name, 1) = 'X' THEN
    SET p_ref = p_ref || '-' || RIGHT(CHAR(YEAR(v_paid)), 2);
  END IF;
  VALUES p_ref || '/' || RIGHT(p_month, 2) INTO p_ref;
END@

CREATE FUNCTION payroll.month_label (p_month CHAR(6))
  RETURNS VARCHAR(10)
  LANGUAGE SQL
  RETURN LEFT(p_month, 4) || '-' || RIGHT(p_month, 2)@

CALL payroll.run_month('202612', ?, ?)@
--#SET TERMINATOR ;
SELECT COUNT(*) FROM payroll.payments;
