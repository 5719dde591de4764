-- A label written against "=" (c:=), not valid T-SQL: the label and "=" stay together, so
-- that no reader takes ":=" apart.
SELECT c:=1

SELECT a FROM t WHERE c:=1 AND b = 2;

IF @x > 0 done:=@x

SELECT d: =2;
