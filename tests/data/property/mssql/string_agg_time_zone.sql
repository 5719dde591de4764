-- STRING_AGG with WITHIN GROUP, AT TIME ZONE in a select list and a condition
SELECT CustomerID,
       STRING_AGG(Product, ', ') WITHIN GROUP (ORDER BY Product) AS Products,
       OrderDate AT TIME ZONE 'UTC' AT TIME ZONE 'Central European Standard Time' AS LocalDate
FROM dbo.OrderLines
WHERE OrderDate AT TIME ZONE 'UTC' > '20240101'
GROUP BY CustomerID, OrderDate;
