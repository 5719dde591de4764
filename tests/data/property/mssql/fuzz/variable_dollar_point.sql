-- Found by the fuzzer: a variable of "@" and "$" alone, and a number that begins with "." right
-- after an operator run.
IF @x > @$$ SELECT 1;
SELECT @$, @# FROM t WHERE a >@$$;
SELECT a&.5, a|.5, a^.5, a%.5 FROM t WHERE Fee >= .5;
