-- ";WITH" right after text that starts no statement: the ";" ends that text and is written once.
FOO
SELECT 1 FROM dual
;WITH c AS (SELECT 1 AS x FROM dual) SELECT x FROM c;
