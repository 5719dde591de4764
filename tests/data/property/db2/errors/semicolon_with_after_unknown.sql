-- ";WITH" right after text that starts no statement: the ";" ends that text and is written once.
FOO
SELECT 1 FROM sysibm.sysdummy1
;WITH c AS (SELECT 1 AS x FROM sysibm.sysdummy1) SELECT x FROM c;
