-- A "#" that no "#" closes on its line, and another on the next line: laid out on one line,
-- the two would make a date literal.
SELECT Format(d, #a,
    b#) FROM t;

-- The same across two statements, which compact mode writes on one line.
SELECT x FROM t WHERE d = #a;
SELECT y FROM t WHERE d = #1/2/2003#;
