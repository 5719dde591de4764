-- Found by the fuzzer: a date literal #1/202/03# in an unbalanced statement (Sum( left open).
-- bracketed names with blanks and a date literal
SELECT [Order ID], Sum(RE OrderDate > #1/202/03# GROUP BY [Order/202/03# GROUP BY [Order ID]
