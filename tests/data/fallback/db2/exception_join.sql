-- an exception join, a comparison of four words and FETCH FIRST
SELECT a FROM t LEFT EXCEPTION JOIN u ON t.id = u.id
WHERE a IS NOT DISTINCT FROM b FETCH FIRST 5 ROWS ONLY
