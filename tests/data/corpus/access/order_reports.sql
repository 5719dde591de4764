-- Reports of the order database: parameter queries, crosstabs and summaries.
PARAMETERS [Start Date] DateTime, [End Date] DateTime;
SELECT DISTINCTROW o.OrderID, o.OrderDate, c.CompanyName AS Customer,
       IIf(o.Freight > 100, "High", "Low") AS FreightClass,
       Nz(o.ShipRegion, 'n/a') & ", " & o.ShipCity AS Destination
FROM (Customers AS c INNER JOIN Orders AS o ON c.CustomerID = o.CustomerID)
     LEFT JOIN Employees AS e ON o.EmployeeID = e.EmployeeID
WHERE o.OrderDate BETWEEN [Start Date] AND [End Date]
  AND o.ShippedDate >= #1/1/2003#
ORDER BY o.OrderDate DESC, o.OrderID;

/* Quarterly sales per product, one column per quarter */
TRANSFORM Sum(CCur([Order Details].UnitPrice * [Order Details].Quantity)) AS ProductAmount
SELECT Products.ProductName, Orders.CustomerID
FROM Products INNER JOIN (Orders INNER JOIN [Order Details] ON Orders.OrderID = [Order Details].OrderID)
     ON Products.ProductID = [Order Details].ProductID
WHERE Orders.OrderDate BETWEEN #1/1/2003# AND #12/31/2003#
GROUP BY Products.ProductName, Orders.CustomerID
ORDER BY Products.ProductName
PIVOT "Qtr " & DatePart("q", Orders.OrderDate, 1, 0) IN ("Qtr 1", "Qtr 2", "Qtr 3", "Qtr 4");

SELECT TOP 10 PERCENT p.ProductName, p.UnitPrice
FROM Products AS p
WHERE p.Discontinued = False
ORDER BY p.UnitPrice DESC;

SELECT c.Country, Count(*) AS Customers, Avg(o.Freight) AS AverageFreight
FROM Customers c LEFT JOIN Orders o ON c.CustomerID = o.CustomerID
GROUP BY c.Country
HAVING Count(*) > 5
ORDER BY 2 DESC;

SELECT e.LastName & ", " & e.FirstName AS Employee,
       Switch(e.Title LIKE "*Manager*", "Management", e.Title LIKE "Sales*", "Sales", True, "Other") AS Department
FROM Employees e
WHERE e.HireDate < #1/1/1994# OR e.ReportsTo IS NULL;

SELECT CompanyName, City FROM Customers WHERE Country = 'UK'
UNION ALL
SELECT CompanyName, City FROM Suppliers WHERE Country = 'UK'
ORDER BY City, CompanyName;

SELECT o.OrderID, o.CustomerID INTO [Old Orders]
FROM Orders o
WHERE o.OrderDate < #1/1/2000# AND o.OrderID NOT IN (SELECT OrderID FROM [Open Orders]);
