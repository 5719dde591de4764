-- a join, a subquery in the select list, a table hint and the clause scopes
SELECT a.id, (SELECT COUNT(*) FROM orders o WHERE o.cid = a.id) n
FROM [dbo].[accounts] a WITH (NOLOCK)
LEFT OUTER JOIN branches b ON b.id = a.bid
WHERE a.active = 1 AND a.kind IN (1, 2)
ORDER BY a.id
