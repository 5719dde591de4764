-- bracketed names with blanks and a date literal
SELECT [Order ID], Sum(Amount) FROM Orders
WHERE OrderDate > #1/2/2003# GROUP BY [Order ID]
