-- Found by the fuzzer: date literals written against a name and one that is no date
SELECT * FROM t WHERE d >L#1/2/2003# AND x = 1;
SELECT * FROM t WHERE OrderDate > #1/202/03#;
