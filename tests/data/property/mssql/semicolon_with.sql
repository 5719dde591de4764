;WITH recent AS (
    SELECT CustomerID, MAX(OrderDate) AS LastOrder
    FROM dbo.Orders
    GROUP BY CustomerID
)
SELECT c.Name, r.LastOrder
FROM dbo.Customers c
JOIN recent r ON r.CustomerID = c.CustomerID;
