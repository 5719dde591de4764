-- Data changes with DB2's own clauses: INCLUDE columns after the target (DELETE also with the
-- SET of the included columns), and an isolation clause after the condition, with and without
-- USE AND KEEP ... LOCKS.
UPDATE hr.employee
   SET salary = salary * 1.03, bonus = 0
 WHERE workdept = 'D11'
  WITH UR;

UPDATE hr.employee INCLUDE (old_salary DECIMAL(9,2))
   SET salary = salary * 1.05
 WHERE job = 'DESIGNER';

UPDATE hr.employee e
   SET e.comm = e.comm + 100
 WHERE e.edlevel > 16
  WITH RS USE AND KEEP EXCLUSIVE LOCKS;

DELETE FROM hr.emp_audit
 WHERE logged_at < CURRENT DATE - 90 DAYS
  WITH CS;

DELETE FROM hr.employee INCLUDE (dept CHAR(3))
 WHERE hiredate < '1970-01-01';

DELETE FROM hr.employee INCLUDE (old_salary DECIMAL(9,2), old_dept CHAR(3))
   SET old_salary = salary, old_dept = workdept
 WHERE job = 'CLERK'
  WITH CS;

DELETE FROM hr.project p
 WHERE p.prendate IS NOT NULL
  WITH RR USE AND KEEP UPDATE LOCKS;
