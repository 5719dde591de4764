PARAMETERS [Start Date] DateTime, [End Date] DateTime;
SELECT o.OrderID, c.CompanyName, Format(o.OrderDate,"yyyy-mm-dd") AS OrderDay, IIf(o.Freight>100,"High","Low") AS FreightClass
FROM Orders AS o INNER JOIN Customers AS c ON o.CustomerID = c.CustomerID
WHERE o.OrderDate Between [Start Date] And [End Date] AND c.Country Like "Ger*" AND o.ShippedDate Is Not Null AND o.OrderDate > #1/1/2020#
ORDER BY o.OrderDate DESC;
TRANSFORM Sum(od.Quantity) AS SumQty SELECT p.ProductName FROM Products p INNER JOIN [Order Details] od ON p.ProductID=od.ProductID GROUP BY p.ProductName PIVOT Format(od.OrderDate,"mmm");
