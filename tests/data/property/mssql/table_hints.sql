-- Table hints
SELECT o.OrderID
FROM dbo.Orders o WITH (INDEX ix1)
WHERE o.CustomerID = 5;

SELECT q.ID
FROM dbo.Queue q WITH (NOLOCK READPAST)
JOIN dbo.Items i WITH (NOLOCK) ON i.ID = q.ItemID;

SELECT x.ID FROM dbo.X x (NOLOCK READPAST);
