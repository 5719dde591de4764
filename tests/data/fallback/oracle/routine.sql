-- a routine heading, a quoted literal, the outer-join mark and a script end
CREATE OR REPLACE PROCEDURE p (a IN NUMBER) IS
  v VARCHAR2(10) := q'[it's]';
BEGIN
  SELECT name INTO v FROM emp WHERE id = a AND dept(+) = 10;
END;
/
