-- Maintenance of the order tables: archive, price changes and clean-up.
INSERT INTO [Order Archive] (OrderID, CustomerID, OrderDate)
SELECT OrderID, CustomerID, OrderDate FROM Orders WHERE OrderDate < #1/1/2000#;

INSERT INTO Shippers (CompanyName, Phone) VALUES ('Speedy Express', '(503) 555-9831');

UPDATE Products SET UnitPrice = UnitPrice * 1.05, ReorderLevel = 10
WHERE SupplierID IN (SELECT SupplierID FROM Suppliers WHERE Country = "Germany");

UPDATE Orders INNER JOIN Customers ON Orders.CustomerID = Customers.CustomerID
SET Orders.ShipRegion = Customers.Region
WHERE Orders.ShipRegion IS NULL;

DELETE FROM [Order Details] WHERE Quantity = 0;

DELETE Orders.* FROM Orders WHERE Orders.OrderDate < #1/1/1995#;
