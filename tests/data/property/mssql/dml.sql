-- INSERT, UPDATE and DELETE with the forms users write
INSERT INTO dbo.Customers (CustomerID, Name, City)
VALUES (1, 'Ann', 'Oslo'), (2, 'Bo', 'Bern');

INSERT INTO dbo.Archive (CustomerID, Name)
SELECT CustomerID, Name FROM dbo.Customers WHERE City = 'Oslo';

UPDATE c
SET c.City = a.City
FROM dbo.Customers c
JOIN dbo.Addresses a ON a.CustomerID = c.CustomerID
WHERE a.IsPrimary = 1;

DELETE FROM dbo.Customers
OUTPUT deleted.CustomerID
WHERE CustomerID NOT IN (SELECT CustomerID FROM dbo.Orders);
