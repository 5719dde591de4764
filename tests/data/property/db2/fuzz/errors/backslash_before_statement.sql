-- A "\" inside its line is no line continuation: the statement after it stays on its line.
\DELETE FROM staging;
DELETE FROM t WHERE a IN (SELECT b FROM u WHERE c = 'X');
\DELETE FROM staging;
SELECT 1 FROM t; \DELETE FROM staging;
