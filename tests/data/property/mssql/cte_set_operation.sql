-- A WITH clause before a set operation, VALUES as a table source, a derived table
WITH a AS (SELECT 1 AS n), b AS (SELECT 2 AS n)
SELECT n FROM a
UNION ALL
SELECT n FROM b;

SELECT v.id, v.name
FROM (VALUES (1, 'one'), (2, 'two'), (3, 'three')) AS v(id, name)
WHERE v.id IN (SELECT n FROM (SELECT 1 AS n UNION SELECT 2) AS d);
