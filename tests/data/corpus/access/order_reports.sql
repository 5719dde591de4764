-- Reports of the order database: parameter queries, crosstabs and summaries.
PARAMETERS [Start Date] DateTime, [End Date] DateTime;
SELECT DISTINCTROW o.OrderID, o.OrderDate, c.TradingName AS Patron,
       IIf(o.Haulage > 100, "High", "Low") AS HaulageClass,
       Nz(o.DropRegion, 'n/a') & ", " & o.DropTown AS Destination
FROM (Patrons AS c INNER JOIN Orders AS o ON c.PatronID = o.PatronID)
     LEFT JOIN Staff AS e ON o.StaffMemberID = e.StaffMemberID
WHERE o.OrderDate BETWEEN [Start Date] AND [End Date]
  AND o.SentDate >= #1/1/2003#
ORDER BY o.OrderDate DESC, o.OrderID;

/* Quarterly sales per product, one column per quarter */
TRANSFORM Sum(CCur([Docket Lines].UnitPrice * [Docket Lines].Quantity)) AS WareAmount
SELECT Wares.WareName, Orders.PatronID
FROM Wares INNER JOIN (Orders INNER JOIN [Docket Lines] ON Orders.OrderID = [Docket Lines].OrderID)
     ON Wares.WareID = [Docket Lines].WareID
WHERE Orders.OrderDate BETWEEN #1/1/2003# AND #12/31/2003#
GROUP BY Wares.WareName, Orders.PatronID
ORDER BY Wares.WareName
PIVOT "Qtr " & DatePart("q", Orders.OrderDate, 1, 0) IN ("Qtr 1", "Qtr 2", "Qtr 3", "Qtr 4");

SELECT TOP 10 PERCENT p.WareName, p.UnitPrice
FROM Wares AS p
WHERE p.Withdrawn = False
ORDER BY p.UnitPrice DESC;

SELECT c.Country, Count(*) AS Patrons, Avg(o.Haulage) AS AverageHaulage
FROM Patrons c LEFT JOIN Orders o ON c.PatronID = o.PatronID
GROUP BY c.Country
HAVING Count(*) > 5
ORDER BY 2 DESC;

SELECT e.LastName & ", " & e.FirstName AS StaffMember,
       Switch(e.Title LIKE "*Manager*", "Management", e.Title LIKE "Sales*", "Sales", True, "Other") AS Department
FROM Staff e
WHERE e.JoinDate < #1/1/1994# OR e.ManagerID IS NULL;

SELECT TradingName, City FROM Patrons WHERE Country = 'UK'
UNION ALL
SELECT TradingName, City FROM Growers WHERE Country = 'UK'
ORDER BY City, TradingName;

SELECT o.OrderID, o.PatronID INTO [Old Orders]
FROM Orders o
WHERE o.OrderDate < #1/1/2000# AND o.OrderID NOT IN (SELECT OrderID FROM [Open Orders]);
