-- SELECT INTO a temporary table, then use it
SELECT o.CustomerID, SUM(o.Total) AS Total
INTO #totals
FROM dbo.Orders o
GROUP BY o.CustomerID;

SELECT t.CustomerID, t.Total
INTO dbo.TopCustomers
FROM #totals t
WHERE t.Total > 1000;
