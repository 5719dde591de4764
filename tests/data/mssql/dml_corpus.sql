-- Data-changing statements in the forms of the INSERT, BULK INSERT, UPDATE, DELETE, MERGE,
-- WRITETEXT and UPDATETEXT grammar, one per block; a line "GO" ends each.
-- INSERT
INSERT INTO dbo.Orders (OrderId, CustomerId, OrderDate)
VALUES (1, 10, '2024-01-05'), (2, 11, GETDATE()), (3, NULL, DEFAULT)
GO
INSERT Orders VALUES (4, 12, '2024-02-01')
GO
INSERT INTO #staging (Id, Name)
SELECT c.Id, c.Name FROM dbo.Customers AS c WHERE c.Active = 1 ORDER BY c.Name
GO
INSERT INTO dbo.Audit WITH (TABLOCK) (EventType, EventAt)
SELECT 'load', SYSDATETIME()
GO
INSERT INTO @results (Name, Total) EXEC dbo.usp_Totals @year = 2024, @region = N'EU'
GO
INSERT INTO dbo.Settings DEFAULT VALUES
GO
INSERT TOP (100) PERCENT INTO archive.Orders SELECT * FROM dbo.Orders WHERE OrderDate < '2020-01-01'
GO
INSERT INTO OPENQUERY(LinkedSrv, 'SELECT id, name FROM remote.t') VALUES (5, 'x')
GO
INSERT INTO OPENROWSET('SQLNCLI', 'Server=s;Trusted_Connection=yes;', 'SELECT a FROM db.dbo.t') VALUES (1)
GO
INSERT INTO (SELECT Id, Name FROM dbo.Customers) AS c VALUES (7, 'y')
GO
INSERT INTO dbo.Orders (OrderId, Total)
OUTPUT inserted.OrderId, inserted.Total INTO @new (Id, Total)
OUTPUT inserted.OrderId
VALUES (8, 99.5)
GO
INSERT INTO dbo.Log (Msg) OUTPUT inserted.* SELECT Msg FROM #pending
GO
-- BULK INSERT
BULK INSERT dbo.Import FROM 'D:\data\import.csv'
GO
BULK INSERT dbo.Import FROM 'D:\data\import.csv'
WITH (FIELDTERMINATOR = ';', ROWTERMINATOR = '\n', FIRSTROW = 2, TABLOCK, CODEPAGE = 'ACP',
      ORDER (Id ASC, Name DESC), MAXERRORS = 10, KEEPNULLS)
GO
-- UPDATE
UPDATE dbo.Orders SET Status = 'closed'
GO
UPDATE TOP (50) o
SET o.Status = 'shipped', o.ShippedAt = GETDATE(), @count = @count + 1
OUTPUT deleted.Status, inserted.Status INTO @changes
FROM dbo.Orders AS o
INNER JOIN dbo.Shipments s ON s.OrderId = o.OrderId
LEFT JOIN dbo.Holds h ON h.OrderId = o.OrderId
WHERE h.OrderId IS NULL AND s.Done = 1
OPTION (MAXDOP 1, RECOMPILE)
GO
UPDATE dbo.Counters SET @last = Value = Value + 1 WHERE Name = 'seq'
GO
UPDATE dbo.Stock SET Qty -= 1, Reserved += 1, Price *= 1.1 WHERE ItemId = @item
GO
UPDATE dbo.Totals SET (Amount, Items) = (SELECT SUM(Total), COUNT(*) FROM dbo.Orders)
GO
UPDATE dbo.Docs SET Body.WRITE(N'appendix', NULL, 0) WHERE DocId = 3
GO
UPDATE dbo.Orders SET Status = 'seen' WHERE CURRENT OF order_cursor
GO
UPDATE dbo.Orders WITH (ROWLOCK) SET Status = 'x' WHERE OrderId = 1
GO
-- DELETE
DELETE FROM dbo.Orders WHERE OrderDate < DATEADD(year, -5, GETDATE())
GO
DELETE dbo.Orders
GO
DELETE o FROM dbo.Orders o JOIN dbo.Customers c ON c.Id = o.CustomerId WHERE c.Closed = 1
GO
DELETE TOP (1000) FROM dbo.Log OUTPUT deleted.* INTO archive.Log OPTION (MAXDOP 2)
GO
DELETE FROM dbo.Queue OUTPUT DELETED.*
GO
DELETE FROM dbo.Orders WHERE CURRENT OF order_cursor
GO
DELETE FROM @pending
GO
-- MERGE
MERGE INTO dbo.Target WITH (HOLDLOCK) AS t
USING (SELECT Id, Name, Deleted FROM dbo.Source) AS s
ON t.Id = s.Id
WHEN MATCHED AND s.Deleted = 1 THEN DELETE
WHEN MATCHED THEN UPDATE SET t.Name = s.Name, t.Changed = GETDATE()
WHEN NOT MATCHED BY TARGET THEN INSERT (Id, Name) VALUES (s.Id, s.Name)
WHEN NOT MATCHED BY SOURCE AND t.Keep = 0 THEN DELETE
OUTPUT $action, inserted.Id, deleted.Id INTO @log (Act, NewId, OldId)
OPTION (LOOP JOIN);
GO
MERGE @cache AS c
USING dbo.Items i ON c.Id = i.Id
WHEN NOT MATCHED THEN INSERT VALUES (i.Id, i.Price)
WHEN NOT MATCHED BY SOURCE THEN UPDATE SET c.Stale = 1;
GO
MERGE TOP (10) dbo.Target t USING dbo.Source s ON t.Id = s.Id WHEN MATCHED THEN UPDATE SET t.V = s.V;
GO
MERGE dbo.Seen AS s USING dbo.Events e ON s.Id = e.Id
WHEN NOT MATCHED THEN INSERT DEFAULT VALUES;
GO
MERGE dbo.Target t USING dbo.Source s JOIN dbo.Extra x ON x.Id = s.Id ON t.Id = s.Id
WHEN MATCHED THEN DELETE;
GO
MERGE dbo.Target AS t USING (VALUES (1, 'a'), (2, 'b')) AS v (Id, Name) ON t.Id = v.Id
WHEN NOT MATCHED THEN INSERT (Id, Name) VALUES (v.Id, v.Name);
GO
-- WITH prefixes
WITH recent AS (SELECT Id FROM dbo.Orders WHERE OrderDate > '2024-01-01')
INSERT INTO dbo.Recent (Id) SELECT Id FROM recent
GO
;WITH old AS (SELECT Id FROM dbo.Orders WHERE OrderDate < '2000-01-01')
DELETE FROM dbo.Orders WHERE Id IN (SELECT Id FROM old)
GO
WITH a AS (SELECT 1 AS x), b (y) AS (SELECT 2)
UPDATE dbo.T SET v = (SELECT x FROM a) + (SELECT y FROM b)
GO
WITH src AS (SELECT Id, Name FROM dbo.Source)
MERGE dbo.Target AS t USING src AS s ON t.Id = s.Id
WHEN MATCHED THEN UPDATE SET t.Name = s.Name
WHEN NOT MATCHED THEN INSERT (Id, Name) VALUES (s.Id, s.Name);
GO
-- Text columns
WRITETEXT dbo.Docs.Body @ptr 'new text'
GO
WRITETEXT BULK dbo.Docs.Body @ptr WITH LOG @data
GO
UPDATETEXT dbo.Docs.Body @ptr 0 NULL 'prefix '
GO
UPDATETEXT dbo.Docs.Body @ptr NULL 0 dbo.Drafts.Body @src
GO
