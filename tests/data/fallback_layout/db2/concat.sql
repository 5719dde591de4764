-- CONCAT breaks the line before itself in DB2
SELECT a CONCAT b AS ab FROM t
