-- Inventory queries: subqueries, quantified comparisons, negated predicates and nested joins.
SELECT s.*, p.[Ware Name], [p].[Units In Stock] - p.[Units On Order] AS Available
FROM ((Growers AS s INNER JOIN Wares AS p ON s.GrowerID = p.GrowerID)
      INNER JOIN Ranges AS c ON p.RangeID = c.RangeID)
     LEFT OUTER JOIN (SELECT WareID, Sum(Quantity) AS Sold FROM [Docket Lines] GROUP BY WareID) AS d
     ON p.WareID = d.WareID
WHERE p.UnitPrice > ALL (SELECT UnitPrice FROM Wares WHERE RangeID = 8)
  AND p.WareName NOT LIKE "Ch*"
  AND p.RestockLevel NOT BETWEEN 5 AND -5 + 20
  AND s.Fax IS NOT NULL
  AND NOT EXISTS (SELECT 1 FROM Withdrawn x WHERE x.WareID = p.WareID);

SELECT c.RangeName,
       Count(DISTINCT p.GrowerID) AS Growers,
       Max(p.UnitPrice) AS MaxPrice,
       Min(p.UnitPrice) AS MinPrice,
       StDev(p.UnitPrice) AS Spread
FROM Ranges c RIGHT JOIN Wares p ON c.RangeID = p.RangeID
GROUP BY c.RangeName
HAVING Max(p.UnitPrice) > 2 * Avg(p.UnitPrice);

SELECT TOP 5 WareName, UnitPrice * (1 - Discount) AS NetPrice,
       Format(LastOrder, "yyyy-mm-dd") AS LastOrdered,
       DateDiff("d", LastOrder, Date()) AS DaysIdle
FROM [Ware Sales]
WHERE LastOrder < DateAdd("m", -6, #6/30/2004#) OR LastOrder IS NULL
ORDER BY UnitPrice * (1 - Discount) DESC;

SELECT p.WareID FROM Wares p
WHERE p.RangeID IN (1, 2, 7) AND p.GrowerID = ANY (SELECT GrowerID FROM Growers WHERE Country = "Japan");
