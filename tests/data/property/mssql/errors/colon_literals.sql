-- String literals joined by a colon (not valid T-SQL, laid out by the fallback formatter)
SELECT 'x':'a' AS pair
FROM dbo.Settings;

PRINT 'status':'done';

UPDATE dbo.Settings
SET Value = 'x':'a'
WHERE Name = 'pair';
