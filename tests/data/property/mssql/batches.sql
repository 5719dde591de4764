-- Batch separators with a count, and statements between them
CREATE TABLE #log (id int IDENTITY, msg varchar(100));
GO
INSERT INTO #log (msg) VALUES ('tick');
GO 5
SELECT COUNT(*) AS ticks FROM #log;
GO
DROP TABLE #log
GO
