-- clauses of one SELECT, a join with its condition, AND and a subquery in IN
SELECT o.id, c.name, SUM(o.total) total
FROM orders o INNER JOIN customers c ON c.id = o.cid
WHERE o.state = 'open' AND o.id IN (SELECT id FROM flagged)
GROUP BY o.id, c.name
ORDER BY total DESC
