-- a DB2 exception join and the FETCH clause word
SELECT a.id FROM a EXCEPTION JOIN b ON b.id = a.id FETCH FIRST 5 ROWS ONLY
