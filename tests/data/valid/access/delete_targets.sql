-- DELETE with a target list naming what is deleted, as the query designer writes it.
DELETE Orders.* FROM Orders WHERE Orders.OrderDate < #1/1/2015#;

DELETE o.*, o.ShipVia FROM Orders AS o WHERE o.ShipVia = 3;

DELETE * FROM Customers WHERE Customers.Region IS NULL;
