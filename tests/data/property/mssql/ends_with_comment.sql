SELECT CustomerID, Name
FROM dbo.Customers
-- the end