-- Found by the fuzzer: "!" before a temporary table name
CREATE TABLE!#log (id int);
SELECT b!#t FROM t;
