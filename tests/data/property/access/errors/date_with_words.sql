-- A date literal that holds a comment mark and blanks.
SELECT id FROM t WHERE d > #1/-- not a (date literal #
AND e = 1;
