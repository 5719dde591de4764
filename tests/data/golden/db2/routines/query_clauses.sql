-- Routines whose queries end with the row-limiting clause, OPTIMIZE FOR or an isolation clause
-- (also in a scalar sub-query and in a cursor's query) are bound and laid out by their classes:
-- each clause starts its own line under its query; the sub-query of a SET value stays on its line.
-- <ScriptOptions statementTerminator="@"/>
CREATE PROCEDURE hr.latest_hire (OUT p_id INTEGER)
LANGUAGE SQL
BEGIN
  SELECT emp_id INTO p_id FROM hr.employees ORDER BY hired_on DESC FETCH FIRST 1 ROWS ONLY;
END@

CREATE PROCEDURE hr.top_salary (IN p_dept CHAR(3), OUT p_max DECIMAL(9,2))
LANGUAGE SQL
BEGIN
  SET p_max = (SELECT MAX(salary) FROM hr.employees WHERE dept = p_dept WITH UR);
END@

CREATE PROCEDURE hr.first_in_dept (IN p_dept CHAR(3), OUT p_id INTEGER)
LANGUAGE SQL
BEGIN
  SELECT emp_id INTO p_id FROM hr.employees WHERE dept = p_dept OPTIMIZE FOR 1 ROW;
END@

CREATE PROCEDURE hr.recent_hires (IN p_rows INTEGER)
LANGUAGE SQL
DYNAMIC RESULT SETS 1
BEGIN
  DECLARE c_recent CURSOR WITH RETURN FOR
    SELECT emp_id, hired_on FROM hr.employees ORDER BY hired_on DESC
    FETCH FIRST 10 ROWS ONLY WITH UR;
  OPEN c_recent;
END@

CREATE PROCEDURE hr.flag_top_earner (IN p_dept CHAR(3))
LANGUAGE SQL
BEGIN
  UPDATE hr.employees SET flag = 'T'
   WHERE salary = (SELECT salary FROM hr.employees WHERE dept = p_dept
                   ORDER BY salary DESC FETCH FIRST 1 ROW ONLY);
  INSERT INTO hr.employees_copy SELECT * FROM hr.employees WHERE dept = p_dept WITH CS;
END@
