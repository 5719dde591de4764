-- A "#" that no "#" closes on its line, and another on the next line: laid out on one line,
-- the two would make a date literal.
SELECT Format(d, #a,
    b#) FROM t;
