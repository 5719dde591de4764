-- Money amounts, a signed money value, national and binary literals
DECLARE @range money = $20000;
SELECT OrderID, Total
FROM dbo.Orders
WHERE Total <$20000 AND Discount > -$5;

SELECT -$5 AS refund, $1.50 AS fee, N'Zürich' AS city, 0x1F AS flag, 'time 10:30' AS label;

UPDATE dbo.Orders
SET Total = Total - $5, Note = N'geändert'
WHERE OrderID = 1;
