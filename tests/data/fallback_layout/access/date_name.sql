-- an Access date literal and a bracketed name stay one token each
SELECT id FROM t WHERE d > #1/2/2003# AND [x y] = 1
