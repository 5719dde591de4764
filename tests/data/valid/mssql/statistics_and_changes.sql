-- Statistics on the order tables and the rows changed since the last synchronisation.
CREATE STATISTICS st_Orders_Customer ON dbo.Orders (CustomerId, OrderDate) WITH FULLSCAN, NORECOMPUTE;
create statistics st_Orders_Open on dbo.Orders (Status) where Status < 9 with sample 25 percent;
Create Statistics st_Orders_Total On dbo.Orders (Total) With Sample 5000 Rows, Incremental = Off;
GO

DECLARE @LastVersion BIGINT = 42;
SELECT ct.OrderId, ct.SYS_CHANGE_OPERATION, o.Total
FROM CHANGETABLE(CHANGES dbo.Orders, @LastVersion) AS ct
LEFT JOIN dbo.Orders AS o ON o.OrderId = ct.OrderId;

select ct.OrderId, ct.SYS_CHANGE_VERSION
from changetable(version dbo.Orders, (OrderId), (42)) as ct;
GO
