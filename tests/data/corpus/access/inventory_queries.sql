-- Inventory queries: subqueries, quantified comparisons, negated predicates and nested joins.
SELECT s.*, p.[Product Name], [p].[Units In Stock] - p.[Units On Order] AS Available
FROM ((Suppliers AS s INNER JOIN Products AS p ON s.SupplierID = p.SupplierID)
      INNER JOIN Categories AS c ON p.CategoryID = c.CategoryID)
     LEFT OUTER JOIN (SELECT ProductID, Sum(Quantity) AS Sold FROM [Order Details] GROUP BY ProductID) AS d
     ON p.ProductID = d.ProductID
WHERE p.UnitPrice > ALL (SELECT UnitPrice FROM Products WHERE CategoryID = 8)
  AND p.ProductName NOT LIKE "Ch*"
  AND p.ReorderLevel NOT BETWEEN 5 AND -5 + 20
  AND s.Fax IS NOT NULL
  AND NOT EXISTS (SELECT 1 FROM Discontinued x WHERE x.ProductID = p.ProductID);

SELECT c.CategoryName,
       Count(DISTINCT p.SupplierID) AS Suppliers,
       Max(p.UnitPrice) AS MaxPrice,
       Min(p.UnitPrice) AS MinPrice,
       StDev(p.UnitPrice) AS Spread
FROM Categories c RIGHT JOIN Products p ON c.CategoryID = p.CategoryID
GROUP BY c.CategoryName
HAVING Max(p.UnitPrice) > 2 * Avg(p.UnitPrice);

SELECT TOP 5 ProductName, UnitPrice * (1 - Discount) AS NetPrice,
       Format(LastOrder, "yyyy-mm-dd") AS LastOrdered,
       DateDiff("d", LastOrder, Date()) AS DaysIdle
FROM [Product Sales]
WHERE LastOrder < DateAdd("m", -6, #6/30/2004#) OR LastOrder IS NULL
ORDER BY UnitPrice * (1 - Discount) DESC;

SELECT p.ProductID FROM Products p
WHERE p.CategoryID IN (1, 2, 7) AND p.SupplierID = ANY (SELECT SupplierID FROM Suppliers WHERE Country = "Japan");
