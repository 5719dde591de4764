-- Maintenance of the order tables: archive, price changes and clean-up.
INSERT INTO [Order Archive] (OrderID, PatronID, OrderDate)
SELECT OrderID, PatronID, OrderDate FROM Orders WHERE OrderDate < #1/1/2000#;

INSERT INTO Carriers (TradingName, Phone) VALUES ('Speedy Express', '(503) 555-9831');

UPDATE Wares SET UnitPrice = UnitPrice * 1.05, RestockLevel = 10
WHERE GrowerID IN (SELECT GrowerID FROM Growers WHERE Country = "Germany");

UPDATE Orders INNER JOIN Patrons ON Orders.PatronID = Patrons.PatronID
SET Orders.DropRegion = Patrons.Region
WHERE Orders.DropRegion IS NULL;

DELETE FROM [Docket Lines] WHERE Quantity = 0;

DELETE Orders.* FROM Orders WHERE Orders.OrderDate < #1/1/1995#;
