--#SET TERMINATOR @
CONNECT TO SAMPLE@
CREATE OR REPLACE PROCEDURE hr.adjust_bonus (IN p_dept CHAR(3), IN p_pct DECIMAL(5,2), OUT p_count INTEGER)
LANGUAGE SQL
MODIFIES SQL DATA
BEGIN
  DECLARE v_sqlcode INTEGER DEFAULT 0;
  DECLARE SQLCODE INTEGER DEFAULT 0;
  DECLARE c1 CURSOR WITH HOLD FOR SELECT empno, bonus FROM employee WHERE workdept = p_dept FOR UPDATE OF bonus;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_sqlcode = 100;
  SET p_count = 0;
  OPEN c1;
  fetch_loop: LOOP
    FETCH c1 INTO v_empno, v_bonus;
    IF v_sqlcode = 100 THEN LEAVE fetch_loop; END IF;
    UPDATE employee SET bonus = bonus * (1 + p_pct / 100) WHERE CURRENT OF c1;
    SET p_count = p_count + 1;
  END LOOP fetch_loop;
  CLOSE c1;
END@
SELECT e.empno, e.lastname, d.deptname, COALESCE(e.bonus,0) AS bonus
FROM employee e INNER JOIN department d ON d.deptno = e.workdept
WHERE e.hiredate > CURRENT DATE - 5 YEARS
ORDER BY e.lastname FETCH FIRST 20 ROWS ONLY WITH UR@
TERMINATE@
