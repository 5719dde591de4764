-- SELECT TOP kept on one line, a CASE expression broken by its segments
SELECT TOP 5 id, CASE WHEN total > 100 THEN 'big' ELSE 'small' END size FROM orders
