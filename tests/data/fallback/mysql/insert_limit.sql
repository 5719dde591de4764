-- escaped and double-quoted literals, back-quoted names, LIMIT with a comma
INSERT INTO t (a, b) VALUES (1, 'a\'b'), (2, "c");
SELECT `t`.a FROM t LIMIT 10, 20;
