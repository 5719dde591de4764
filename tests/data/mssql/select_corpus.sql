-- SELECT statements in the forms of the query grammar, one per block; a line "GO" ends each.
-- Query blocks and their clauses
SELECT 1
GO
SELECT TOP 5 a AS x FROM t JOIN u ON t.id = u.id WHERE a > 1 ORDER BY a DESC
GO
SELECT DISTINCT a, b FROM dbo.t
GO
SELECT ALL a FROM t
GO
SELECT TOP (10) PERCENT WITH TIES name, score FROM results ORDER BY score DESC
GO
SELECT TOP (SELECT COUNT(*) FROM limits) * FROM t
GO
SELECT a, b INTO #tmp FROM t WHERE b IS NOT NULL
GO
SELECT t.*, u.name FROM t, u WHERE t.id = u.id
GO
SELECT a, COUNT(*) AS n FROM t GROUP BY a HAVING COUNT(*) > 1
GO
SELECT a FROM t HAVING COUNT(*) > 0
GO
SELECT a, b, SUM(c) FROM t GROUP BY ALL a, b WITH ROLLUP
GO
SELECT a, SUM(c) FROM t GROUP BY a WITH CUBE
GO
SELECT a, b, SUM(c) FROM t GROUP BY ROLLUP (a, b)
GO
SELECT a, b, SUM(c) FROM t GROUP BY CUBE (a, b), c
GO
SELECT a, b, SUM(c) FROM t GROUP BY GROUPING SETS ((a, b), (a), (), ROLLUP (b))
GO
SELECT a FROM t ORDER BY a OFFSET 10 ROWS
GO
SELECT a FROM t ORDER BY a DESC, b ASC OFFSET (@page - 1) * 20 ROWS FETCH NEXT 20 ROWS ONLY
GO
SELECT a FROM t ORDER BY 1 OFFSET 0 ROWS FETCH FIRST 1 ROWS ONLY
GO
-- Set operations and parenthesised queries
SELECT a FROM t UNION SELECT b FROM u
GO
SELECT a FROM t UNION ALL SELECT b FROM u UNION SELECT c FROM v ORDER BY 1
GO
SELECT a FROM t INTERSECT SELECT a FROM u EXCEPT SELECT a FROM v
GO
(SELECT a FROM t) UNION ALL (SELECT b FROM u)
GO
((SELECT 1))
GO
(SELECT a FROM t) ORDER BY a
GO
(SELECT a FROM t UNION SELECT b FROM u) ORDER BY 1
GO
SELECT a FROM t UNION (SELECT b FROM u ORDER BY b OFFSET 0 ROWS)
GO
-- COMPUTE, FOR and OPTION
SELECT a, b FROM t ORDER BY a COMPUTE SUM(b) BY a
GO
SELECT a, b FROM t COMPUTE SUM(b), AVG(b), COUNT(b), MAX(b), MIN(b)
GO
SELECT a, b FROM t ORDER BY a COMPUTE SUM(b) BY a COMPUTE SUM(b)
GO
SELECT a FROM t COMPUTE STDEV(a), STDEVP(a), VAR(a), VARP(a)
GO
SELECT a FROM t FOR BROWSE
GO
SELECT a FROM t FOR XML AUTO
GO
SELECT a FROM t FOR XML RAW('item'), ROOT('items'), ELEMENTS
GO
SELECT a AS '@id', b AS 'name' FROM t FOR XML PATH('row'), ROOT('rows'), ELEMENTS XSINIL
GO
SELECT 1 AS Tag, NULL AS Parent, a AS [x!1!a] FROM t FOR XML EXPLICIT
GO
SELECT a FROM t FOR XML AUTO, TYPE, XMLSCHEMA
GO
SELECT a FROM t FOR UPDATE OF a
GO
SELECT a FROM t FOR READ ONLY
GO
SELECT a FROM t OPTION (RECOMPILE)
GO
SELECT a FROM t JOIN u ON t.id = u.id OPTION (HASH JOIN, MAXDOP 2, FAST 10)
GO
SELECT a FROM t OPTION (MERGE JOIN, LOOP JOIN, FORCE ORDER, KEEPFIXED PLAN)
GO
SELECT a FROM t WHERE a = @a OPTION (OPTIMIZE FOR (@a UNKNOWN, @b = 5))
GO
SELECT a FROM t WHERE a = @a OPTION (OPTIMIZE FOR UNKNOWN, MAXRECURSION 100)
GO
SELECT a FROM t UNION SELECT b FROM u OPTION (HASH UNION, CONCAT UNION)
GO
SELECT a FROM t GROUP BY a OPTION (ORDER GROUP, HASH GROUP, ROBUST PLAN, EXPAND VIEWS)
GO
-- Common table expressions
WITH c AS (SELECT 1 AS x) SELECT x FROM c
GO
WITH c (x, y) AS (SELECT 1, 2), d AS (SELECT x FROM c) SELECT * FROM d
GO
WITH r (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 10) SELECT n FROM r OPTION (MAXRECURSION 10)
GO
;WITH c AS (SELECT a FROM t) SELECT a FROM c
GO
-- Table names, aliases and hints
SELECT * FROM srv.db.dbo.t
GO
SELECT * FROM db..t AS x
GO
SELECT * FROM t x WITH (NOLOCK)
GO
SELECT * FROM t WITH (NOLOCK, INDEX(ix1))
GO
SELECT * FROM t WITH (NOLOCK READPAST)
GO
SELECT * FROM t WITH (INDEX = 1, HOLDLOCK)
GO
SELECT * FROM t WITH (INDEX ix1, UPDLOCK, ROWLOCK)
GO
SELECT * FROM t (NOLOCK)
GO
SELECT * FROM t (TABLOCK, INDEX(ix1, ix2))
GO
SELECT * FROM t AS 'alias'
GO
SELECT * FROM @tv AS v
GO
SELECT * FROM #tmp t
GO
-- Derived tables, VALUES and table-valued functions
SELECT * FROM (SELECT a FROM t) AS s
GO
SELECT * FROM (SELECT a FROM t) s (x)
GO
SELECT * FROM (VALUES (1, 'a'), (2, 'b')) AS v (id, name)
GO
SELECT * FROM (VALUES (1)) v (n)
GO
SELECT * FROM dbo.fn_split(@list, ',') AS s
GO
SELECT * FROM fn(x)
GO
SELECT * FROM fn() f
GO
SELECT * FROM STRING_SPLIT(@s, ',') AS s
GO
-- TABLESAMPLE
SELECT * FROM t TABLESAMPLE (10 PERCENT)
GO
SELECT * FROM t TABLESAMPLE SYSTEM (1000 ROWS) REPEATABLE (7)
GO
SELECT * FROM t AS x TABLESAMPLE (5 PERCENT) WITH (NOLOCK)
GO
-- Joins and APPLY
SELECT * FROM a JOIN b ON a.x = b.x LEFT JOIN c ON b.y = c.y
GO
SELECT * FROM a JOIN b JOIN c ON b.y = c.y ON a.x = b.x
GO
SELECT * FROM a INNER JOIN b ON a.x = b.x
GO
SELECT * FROM a LEFT OUTER JOIN b ON a.x = b.x RIGHT OUTER JOIN c ON c.z = a.z FULL OUTER JOIN d ON d.k = a.k
GO
SELECT * FROM a FULL JOIN b ON a.x = b.x
GO
SELECT * FROM a LEFT HASH JOIN b ON a.x = b.x
GO
SELECT * FROM a INNER LOOP JOIN b ON a.x = b.x
GO
SELECT * FROM a INNER MERGE JOIN b ON a.x = b.x
GO
SELECT * FROM a REMOTE JOIN b ON a.x = b.x
GO
SELECT * FROM a CROSS JOIN b
GO
SELECT * FROM a CROSS APPLY dbo.f(a.x) AS f OUTER APPLY dbo.g(a.y) g
GO
SELECT * FROM a CROSS APPLY (SELECT TOP 1 * FROM b WHERE b.x = a.x ORDER BY b.d DESC) AS b
GO
SELECT * FROM (a JOIN b ON a.x = b.x)
GO
SELECT * FROM (t WITH (NOLOCK)) JOIN (u) ON t.id = u.id
GO
SELECT e.code FROM dbo.events error JOIN dbo.codes AS ERROR ON error.id = ERROR.id
GO
SELECT * FROM ((SELECT a FROM t) s CROSS JOIN (u))
GO
SELECT * FROM (a JOIN b ON a.x = b.x) AS j
GO
SELECT * FROM a, b JOIN c ON b.y = c.y
GO
-- PIVOT and UNPIVOT
SELECT * FROM (SELECT a, c, x FROM t) s PIVOT (SUM(x) FOR c IN ([1], [2], [3])) AS p
GO
SELECT * FROM t PIVOT (MAX(v) FOR k IN (a, b)) p
GO
SELECT id, k, v FROM t UNPIVOT (v FOR k IN (c1, c2, c3)) AS u
GO
-- Full-text tables
SELECT * FROM CONTAINSTABLE(docs, *, 'sql') AS k
GO
SELECT * FROM CONTAINSTABLE(docs, body, 'sql', LANGUAGE 'English', 10) AS k
GO
SELECT * FROM FREETEXTTABLE(docs, (title, body), @q, 5) k
GO
SELECT * FROM FREETEXTTABLE(docs, body, 'query', LANGUAGE @lang) AS k
GO
-- Rowset sources
SELECT * FROM OPENROWSET('SQLNCLI', 'Server=s;Trusted_Connection=yes;', 'SELECT a FROM db.dbo.t') AS r
GO
SELECT * FROM OPENROWSET('Microsoft.Jet.OLEDB.4.0', 'C:\x.mdb'; 'admin'; '', Customers)
GO
SELECT * FROM OPENROWSET('P', 'D'; 'u'; 'p', 'SELECT 1') r
GO
SELECT * FROM OPENROWSET(BULK 'c:\data.txt', FORMATFILE = 'c:\data.fmt') AS d
GO
SELECT * FROM OPENROWSET(BULK 'c:\data.txt', FORMATFILE = 'c:\data.fmt', FIRSTROW = 2, MAXERRORS = 10) AS d
GO
SELECT BulkColumn FROM OPENROWSET(BULK 'c:\doc.xml', SINGLE_CLOB) AS x
GO
SELECT * FROM OPENXML(@h, '/root/row', 2) WITH (id INT '@id', name VARCHAR(50))
GO
SELECT * FROM OPENXML(@h, @pattern) WITH (dbo.t)
GO
SELECT * FROM OPENXML(@h, '/r', @flags) WITH (id INT)
GO
SELECT * FROM OPENXML(@h, '/r')
GO
-- CHANGETABLE
SELECT c.id FROM CHANGETABLE(CHANGES dbo.t, @last) AS c
GO
SELECT * FROM CHANGETABLE(CHANGES t, 0) c JOIN t ON t.id = c.id
GO
-- Subqueries in expressions
SELECT a FROM t WHERE EXISTS (SELECT 1 FROM u WHERE u.id = t.id)
GO
SELECT a, (SELECT MAX(b) FROM u) AS m FROM t WHERE a IN (SELECT a FROM v)
GO
SELECT a FROM t WHERE a > ALL (SELECT a FROM u)
GO
SELECT ROW_NUMBER() OVER (PARTITION BY a ORDER BY b) AS rn FROM t
GO
-- Statements of everyday scripts
SELECT o.id, c.name, SUM(l.qty * l.price) AS total
FROM dbo.orders AS o WITH (NOLOCK)
INNER JOIN dbo.customers c ON c.id = o.customer_id
LEFT OUTER JOIN dbo.lines l ON l.order_id = o.id
WHERE o.created >= DATEADD(day, -30, GETDATE()) AND c.country IN ('DE', 'FR')
GROUP BY o.id, c.name
HAVING SUM(l.qty * l.price) > 100
ORDER BY total DESC
GO
SELECT CASE WHEN a > 0 THEN 'pos' WHEN a < 0 THEN 'neg' ELSE 'zero' END AS sign, COUNT(*) FROM t GROUP BY CASE WHEN a > 0 THEN 'pos' WHEN a < 0 THEN 'neg' ELSE 'zero' END
GO
SELECT name, ROW_NUMBER() OVER (PARTITION BY dept ORDER BY salary DESC) AS rn, SUM(salary) OVER (PARTITION BY dept) AS total FROM staff
GO
SELECT TOP 1 @v = a FROM t WHERE b = @b ORDER BY c
GO
SELECT CAST(a AS varchar(10)) + ' ' + CONVERT(nvarchar(max), b, 121) AS txt FROM t
GO
SELECT * FROM t /* a comment */ WHERE -- another
a = 1
GO
SELECT a FROM [dbo].[my table] AS [t] WHERE [t].[col x] LIKE N'%abc%' ESCAPE '\'
GO
SELECT d.* FROM (SELECT a, MAX(b) AS m FROM t GROUP BY a) AS d JOIN u ON u.a = d.a
GO
SELECT a FROM t WHERE NOT EXISTS (SELECT * FROM u WHERE u.a = t.a) AND b BETWEEN 1 AND 10
GO
SELECT COUNT(DISTINCT a), AVG(CAST(b AS float)) FROM t
GO
SELECT x.value('(/r/@id)[1]', 'int') AS id FROM @xml.nodes('/r') AS n(x)
GO
SELECT STUFF((SELECT ',' + name FROM t FOR XML PATH('')), 1, 1, '') AS list
GO
SELECT a FROM t EXCEPT SELECT a FROM u INTERSECT SELECT a FROM v
GO
SELECT IIF(a > 1, 'x', 'y'), COALESCE(b, c, 0), NULLIF(d, 0) FROM t
GO
SELECT a FROM t WHERE a = (SELECT MAX(a) FROM t) OPTION (RECOMPILE)
GO
SELECT o.customer_id, o.order_date, o.amount INTO #recent_orders FROM dbo.orders o WHERE o.order_date >= DATEADD(day, -30, GETDATE())
GO
SELECT CAST(amount AS decimal(18,2)) AS amount, CONVERT(numeric(10, 4), rate) AS rate FROM dbo.payments WITH (INDEX ix_payments_date) WHERE paid = 1
GO
SELECT a FROM dbo.queue WITH (NOLOCK READPAST) WHERE state = 'ready'
GO
SELECT a AS top, b AS left, c AS some, d AS [right] FROM t AS inner
GO
SELECT customer_id, SUM(amount) OVER (PARTITION BY customer_id ORDER BY order_date ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) AS running_total, AVG(amount) OVER (ORDER BY order_date ROWS BETWEEN 3 PRECEDING AND 3 FOLLOWING) AS moving_average, COUNT(*) OVER (ORDER BY order_date RANGE BETWEEN CURRENT ROW AND UNBOUNDED FOLLOWING) AS remaining FROM dbo.orders
GO
SELECT customer_id, STRING_AGG(product_name, ', ') WITHIN GROUP (ORDER BY product_name) AS products FROM dbo.order_lines GROUP BY customer_id
GO
SELECT PERCENTILE_CONT(0.5) WITHIN GROUP (ORDER BY amount) OVER (PARTITION BY region) AS median_amount FROM dbo.orders
GO
SELECT order_id, order_date AT TIME ZONE 'UTC' AT TIME ZONE 'Central European Standard Time' AS local_date FROM dbo.orders
GO
SELECT order_id, customer_id FROM dbo.orders FOR JSON PATH, ROOT('orders'), INCLUDE_NULL_VALUES
GO
SELECT order_id FROM dbo.orders FOR JSON AUTO, WITHOUT_ARRAY_WRAPPER
GO
SELECT * FROM (VALUES (1, 'one'), (2, 'two'), (3, 'three')) AS numbers(n, name)
GO
