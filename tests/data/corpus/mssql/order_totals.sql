SET NOCOUNT ON;
GO
IF OBJECT_ID('dbo.usp_RebuildOrderTotals','P') IS NOT NULL DROP PROCEDURE dbo.usp_RebuildOrderTotals;
GO
CREATE PROCEDURE dbo.usp_RebuildOrderTotals @FromDate date=NULL,@ToDate date=NULL,@BatchSize int=5000
AS
BEGIN
  SET XACT_ABORT ON;
  DECLARE @rows int=1,@msg nvarchar(400);
  IF @FromDate IS NULL SET @FromDate=DATEADD(day,-30,CAST(GETDATE() AS date));
  BEGIN TRY
    BEGIN TRAN;
    ;WITH totals AS(SELECT o.OrderID,SUM(l.Qty*l.UnitPrice*(1-l.Discount)) AS Total
      FROM dbo.Orders o JOIN dbo.OrderLines l ON l.OrderID=o.OrderID
      WHERE o.OrderDate>=@FromDate AND (@ToDate IS NULL OR o.OrderDate<@ToDate)
      GROUP BY o.OrderID)
    UPDATE o SET o.Total=t.Total,o.UpdatedAt=SYSUTCDATETIME()
    FROM dbo.Orders o INNER JOIN totals t ON t.OrderID=o.OrderID
    WHERE ISNULL(o.Total,-1)<>t.Total;
    SET @rows=@@ROWCOUNT;
    WHILE @rows>0
    BEGIN
      DELETE TOP(@BatchSize) FROM dbo.OrderAudit WHERE CreatedAt<DATEADD(year,-2,GETDATE());
      SET @rows=@@ROWCOUNT;
    END
    MERGE dbo.DailySales AS tgt
    USING(SELECT CAST(OrderDate AS date) d,SUM(Total) s FROM dbo.Orders GROUP BY CAST(OrderDate AS date)) AS src
    ON tgt.SalesDate=src.d
    WHEN MATCHED AND tgt.Amount<>src.s THEN UPDATE SET Amount=src.s
    WHEN NOT MATCHED BY TARGET THEN INSERT(SalesDate,Amount) VALUES(src.d,src.s)
    WHEN NOT MATCHED BY SOURCE THEN DELETE
    OUTPUT $action,inserted.SalesDate INTO #log(act,d);
    COMMIT;
  END TRY
  BEGIN CATCH
    IF @@TRANCOUNT>0 ROLLBACK;
    SET @msg=CONCAT(N'Failed: ',ERROR_MESSAGE(),N' line ',ERROR_LINE());
    RAISERROR(@msg,16,1) WITH NOWAIT;
    THROW;
  END CATCH
END
GO
SELECT TOP 10 c.CustomerID,c.Name,x.LastOrder,ROW_NUMBER() OVER(PARTITION BY c.Region ORDER BY x.LastOrder DESC) rn
FROM dbo.Customers c CROSS APPLY(SELECT MAX(OrderDate) LastOrder FROM dbo.Orders o WHERE o.CustomerID=c.CustomerID) x
WHERE c.Name LIKE N'%[_]test%' ESCAPE '\' OPTION(RECOMPILE);
