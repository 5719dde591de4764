-- A query with a syntax error between two good ones
SELECT CustomerID FROM dbo.Customers;
SELECT CustomerID, FROM dbo.Customers WHERE;
SELECT Name FROM dbo.Customers;
