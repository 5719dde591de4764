-- Text between two "#" of a line is one date literal, whatever it holds; here in statements
-- that do not parse (an open parenthesis), so they go to the fallback formatter.
SELECT id FROM t WHERE d > #1/-- not a (date literal # AND e = (;
SELECT id FROM t WHERE d = #11 =/003# AND e = (;
SELECT id FROM t WHERE d = #1/2/20 and x# AND e = (;
SELECT id FROM t WHERE d = #a AND b# AND e = (;
SELECT id FROM t WHERE d > #1/2/2003#.. AND [x y] = 1;
