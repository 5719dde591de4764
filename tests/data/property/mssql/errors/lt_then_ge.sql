-- A "<" and a ">=" apart: the lexer reads "< >" as one operator.
UPDATE t SET s = 'Closed' WHERE d < >= '2016-01-01' AND c = 1;
