-- An inline table function and a scalar function with a CASE
CREATE FUNCTION dbo.OpenOrders(@CustomerId int, @Since date)
RETURNS TABLE
AS
RETURN (
    SELECT o.OrderId, o.OrderedAt, o.Total
    FROM dbo.Orders o
    WHERE o.CustomerId = @CustomerId AND o.OrderedAt >= @Since AND o.Closed = 0
)
GO
CREATE FUNCTION dbo.Band(@Total money)
RETURNS varchar(10)
AS
BEGIN
    RETURN CASE WHEN @Total < 100 THEN 'small' WHEN @Total < 1000 THEN 'medium' ELSE 'large' END
END
GO
