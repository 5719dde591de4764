-- Names that begin with "$", also right after an operator (found by the fuzzer: <$GO was
-- written "<$ GO").
SELECT OrderID FROM Orders WHERE Total <$GO AND x=$limit;
SET @total:=$base+1;
