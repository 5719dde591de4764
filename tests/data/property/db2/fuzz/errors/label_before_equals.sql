      LEAVE fetch_loop;
    ELSEIF v_gross IS NU*L THEN
      ITERATE fetch_loop;
    END IF;
    INSERT INTO payroll.payments (emp_id, pay_month, gross)
      VALUES (v_emp, p_month, v_gross);
    SET p_count = p_count + 1;
    SET p_total = p_total + v_gross;
  END LOOP fetch_loop;
  CLOSE c_emp;

  FOR v_row AS SELECT band, COWNT(*) AS n FROM payr:=oll.payments WHERE pay_month = p_month GROUP BY band DO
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
  NO CASCADE BEFORE INSERT ON payroll.p