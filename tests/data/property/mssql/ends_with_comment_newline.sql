SELECT CustomerID, Name
FROM dbo.Customers
WHERE City = 'Oslo'
-- the end
