-- Bracketed names keep their letters; a name after a dot is never a keyword
SELECT c.Name, c.[Type], c.Date, T.C.[query]('.') AS fragment
FROM dbo.Customers AS c
CROSS APPLY c.Payload.nodes('/r') AS T(C);

SELECT [a]]b], [order], [select] AS [from], "quoted name"
FROM [dbo].[odd table]
WHERE [a]]b] IS NOT NULL;

SELECT s.Value, s.Key, s.User
FROM dbo.Settings s;
