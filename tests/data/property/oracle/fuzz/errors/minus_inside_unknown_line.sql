-- Found by the fuzzer: a "-" inside a line the script runner does not know (it begins with
-- WHERE) stays inside it; the layout broke the line after it, and at the line end the "-"
-- would join the next line to that command.
SELECT 1 FROM dual;
   WHERE s.x < f(1, -CREATE UNIQUE INDEX ix ON t (a);
SELECT 2 FROM dual;
