-- XML and JSON built by queries, and the XML value of a subquery.
SELECT c.CustomerId AS '@id', c.Name AS 'name'
FROM dbo.Customers AS c
FOR XML PATH('customer'), ROOT('customers'), ELEMENTS XSINIL, TYPE;

select o.OrderId, o.Total from dbo.Orders as o for xml raw('order'), elements absent, binary base64;

Select OrderId, Total From dbo.Orders For Xml Auto, XmlSchema;

SELECT 1 AS Tag, NULL AS Parent, c.CustomerId AS [customer!1!id]
FROM dbo.Customers AS c
FOR XML EXPLICIT;

SELECT o.OrderId, o.Total
FROM dbo.Orders AS o
FOR JSON PATH, ROOT('orders'), INCLUDE_NULL_VALUES;

SELECT c.CustomerId,
       STUFF((SELECT N', ' + p.Name
              FROM dbo.Orders AS o
              JOIN dbo.Products AS p ON p.ProductId = o.ProductId
              WHERE o.CustomerId = c.CustomerId
              FOR XML PATH(''), TYPE).value('.', 'nvarchar(max)'), 1, 2, N'') AS Products
FROM dbo.Customers AS c;

DECLARE @Columns NVARCHAR(MAX);
SET @Columns = (SELECT N',' + QUOTENAME(name) FROM sys.columns WHERE object_id = OBJECT_ID(N'dbo.Orders') FOR XML PATH('')).value('.', 'nvarchar(max)');
GO
