-- Batches with a count, a cleanup and a message
USE Sales
GO
INSERT INTO dbo.Ping (At) VALUES (GETDATE())
GO 5
DELETE FROM dbo.Ping WHERE At < DATEADD(day, -7, GETDATE())
GO
PRINT 'ready'
GO
