-- A report over a derived table with a join and grouping
CREATE VIEW dbo.RegionSales
AS
SELECT r.RegionName,
       s.Year,
       SUM(s.Amount) AS Total
FROM (SELECT RegionId, YEAR(SoldAt) AS Year, Amount FROM dbo.Sales WHERE Amount > 0) AS s
JOIN dbo.Regions r ON r.RegionId = s.RegionId
GROUP BY r.RegionName, s.Year
HAVING SUM(s.Amount) > 1000
GO
