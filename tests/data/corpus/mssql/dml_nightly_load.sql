-- Nightly load of the order warehouse: stage the day's orders, correct the dimensions, merge
-- the facts and archive what was replaced. Written as a deployment script, one batch per step.
SET NOCOUNT ON
GO

/* Step 1: stage the new orders, remembering which rows came in. */
DECLARE @loaded TABLE (OrderId int PRIMARY KEY, LoadedAt datetime2)
INSERT INTO stage.Orders WITH (TABLOCK) (OrderId, CustomerId, OrderDate, Amount, Currency)
OUTPUT inserted.OrderId, SYSDATETIME() INTO @loaded (OrderId, LoadedAt)
SELECT o.OrderId, o.CustomerId, CAST(o.CreatedAt AS date), o.Amount, ISNULL(o.Currency, 'EUR')
FROM src.Orders AS o
WHERE o.CreatedAt >= DATEADD(day, -1, CAST(GETDATE() AS date)) -- yesterday and today
  AND NOT EXISTS (SELECT 1 FROM stage.Orders s WHERE s.OrderId = o.OrderId)
GO

-- Step 2: reference rows the load needs, written out by hand
INSERT INTO dim.Currency (Code, Name, Rate) VALUES ('EUR', N'Euro', 1.0), ('USD', N'US dollar', 0.92),
('CHF', N'Swiss franc', 1.04)
GO
INSERT dim.LoadRun DEFAULT VALUES
GO
INSERT INTO dim.ExchangeRate (Code, RateDate, Rate)
EXEC dbo.usp_FetchRates @from = '2024-01-01', @to = NULL
GO

-- Step 3: correct customer names and regions from the CRM extract.
UPDATE c
SET c.Name = LTRIM(RTRIM(x.Name)), c.Region = COALESCE(x.Region, c.Region), c.ChangedAt = GETDATE()
OUTPUT deleted.Name AS OldName, inserted.Name AS NewName
FROM dim.Customer c
INNER JOIN crm.CustomerExtract x ON x.CustomerNo = c.CustomerNo
WHERE x.Name <> c.Name OR x.Region IS NULL -- keep the old region then
GO
UPDATE TOP (500) stage.Orders SET Amount = Amount * r.Rate, Currency = 'EUR'
FROM stage.Orders
JOIN dim.Currency r ON r.Code = stage.Orders.Currency
WHERE Currency <> 'EUR'
OPTION (MAXDOP 1)
GO
UPDATE dbo.Documents SET Body.WRITE(N' (archived)', NULL, 0), Archived = 1 WHERE DocId IN (SELECT DocId FROM stage.ArchivedDocs)
GO

-- Step 4: merge the staged facts into the warehouse.
MERGE INTO fact.Orders WITH (HOLDLOCK) AS tgt
USING (SELECT OrderId, CustomerId, OrderDate, Amount FROM stage.Orders) AS src
ON tgt.OrderId = src.OrderId
WHEN MATCHED AND tgt.Amount <> src.Amount THEN
UPDATE SET tgt.Amount = src.Amount, tgt.UpdatedAt = SYSDATETIME()
WHEN NOT MATCHED BY TARGET THEN
INSERT (OrderId, CustomerId, OrderDate, Amount) VALUES (src.OrderId, src.CustomerId, src.OrderDate, src.Amount)
WHEN NOT MATCHED BY SOURCE AND tgt.OrderDate >= '2024-01-01' THEN DELETE
OUTPUT $action, inserted.OrderId, deleted.OrderId INTO audit.OrderMerge (Action, NewId, OldId);
GO

-- Step 5: archive and clean up.
WITH done AS (SELECT OrderId FROM stage.Orders WHERE OrderDate < DATEADD(month, -3, GETDATE()))
DELETE FROM stage.Orders
OUTPUT deleted.* INTO archive.Orders
WHERE OrderId IN (SELECT OrderId FROM done)
GO
DELETE l FROM dbo.LoadLog AS l LEFT JOIN dim.LoadRun r ON r.RunId = l.RunId WHERE r.RunId IS NULL
GO
DELETE TOP (10000) FROM dbo.Queue WHERE Processed = 1
GO
INSERT INTO dbo.LoadLog ( -- what the run did
  RunId, /* the step */ Step, Rows) VALUES (@run, 1, -- staged
  @@ROWCOUNT), (@run, 5, 0) -- cleaned up
GO
