-- FOR JSON and FOR XML
SELECT CustomerID, Name
FROM dbo.Customers
FOR JSON PATH, ROOT('customers');

SELECT CustomerID, Name
FROM dbo.Customers
FOR XML PATH('customer'), ROOT('customers');

SELECT STUFF((SELECT ',' + Name FROM dbo.Customers FOR XML PATH('')), 1, 1, '') AS names;
