-- Scalar, inline and multi-statement table-valued functions.
CREATE FUNCTION dbo.fn_SplitList (@List NVARCHAR(MAX), @Separator NCHAR(1) = N',')
RETURNS @Items TABLE
(
    Position INT IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    Item     NVARCHAR(4000) NULL
)
AS
BEGIN
    DECLARE @At INT = CHARINDEX(@Separator, @List);
    WHILE @At > 0
    BEGIN
        INSERT INTO @Items (Item) VALUES (LTRIM(RTRIM(LEFT(@List, @At - 1))));
        SET @List = SUBSTRING(@List, @At + 1, LEN(@List));
        SET @At = CHARINDEX(@Separator, @List);
    END
    INSERT INTO @Items (Item) VALUES (LTRIM(RTRIM(@List)));
    RETURN;
END
GO

CREATE FUNCTION dbo.fn_CustomerTotals (@Since DATE)
RETURNS @Totals TABLE (CustomerId INT NOT NULL, OrderCount INT NOT NULL, Spent DECIMAL(18, 2) NULL DEFAULT 0, PRIMARY KEY (CustomerId))
WITH SCHEMABINDING
AS
BEGIN
    INSERT INTO @Totals (CustomerId, OrderCount, Spent)
    SELECT o.CustomerId, COUNT(*), SUM(o.Total)
    FROM dbo.Orders AS o
    WHERE o.OrderDate >= @Since
    GROUP BY o.CustomerId;
    RETURN;
END
GO

CREATE FUNCTION dbo.fn_RecentOrders (@CustomerId INT)
RETURNS TABLE
AS
RETURN (
    SELECT TOP (10) OrderId, OrderDate, Total
    FROM dbo.Orders
    WHERE CustomerId = @CustomerId
    ORDER BY OrderDate DESC
);
GO

CREATE FUNCTION dbo.fn_Discount (@Total DECIMAL(18, 2))
RETURNS DECIMAL(18, 2)
AS
BEGIN
    RETURN CASE WHEN @Total > 1000 THEN @Total * 0.05 ELSE 0 END;
END
GO

SELECT s.Position, s.Item FROM dbo.fn_SplitList(N'a,b,c', N',') AS s;
GO
