-- Paging through ordered results with OFFSET ... FETCH.
DECLARE @PageNumber INT = 3, @PageSize INT = 25;

SELECT o.OrderId, o.OrderDate, o.Total
FROM dbo.Orders AS o
WHERE o.CustomerId = 42
ORDER BY o.OrderDate DESC, o.OrderId
OFFSET (@PageNumber - 1) * @PageSize ROWS
FETCH NEXT @PageSize ROWS ONLY;

SELECT TOP (1) WITH TIES ProductId, Name FROM dbo.Products ORDER BY ListPrice DESC;

SELECT ProductId, Name
FROM dbo.Products
ORDER BY Name
OFFSET 0 ROWS FETCH FIRST 1 ROW ONLY;

SELECT ProductId, Name
FROM dbo.Products
ORDER BY ProductId
OFFSET 10 ROW;

WITH ranked AS (
    SELECT CustomerId, Total, ROW_NUMBER() OVER (PARTITION BY CustomerId ORDER BY Total DESC) AS rn
    FROM dbo.Orders
)
SELECT CustomerId, Total
FROM ranked
WHERE rn <= 3
ORDER BY CustomerId, Total DESC
OFFSET 5 ROWS FETCH NEXT 10 ROWS ONLY;
GO

CREATE PROCEDURE dbo.usp_OrderPage
    @Page INT,
    @Size INT = 50
AS
BEGIN
    SET NOCOUNT ON;
    SELECT OrderId, OrderDate, Total
    FROM dbo.Orders
    ORDER BY OrderDate DESC
    OFFSET (@Page - 1) * @Size ROWS FETCH NEXT @Size ROWS ONLY;
END
GO
