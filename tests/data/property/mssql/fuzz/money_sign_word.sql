-- Found by the fuzzer: a "$" written between an operator and a word.
SELECT OrderID FROM dbo.Orders WHERE Total <$GO AND x = 1;
