-- The not-equal operator ~= in a statement left to the fallback formatter (the grammar does not
-- read EXCEPTION JOIN) stays one operator.
SELECT a FROM t LEFT EXCEPTION JOIN u ON t.id = u.id
WHERE a ~= b;
