-- ";WITH" right after text that starts no statement: the ";" ends that text and is written once.
FOO bar
;WITH c AS (SELECT 1 AS x) SELECT x FROM c;
