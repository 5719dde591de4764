-- Compound assignment operators stay whole
DECLARE @flags int = 0, @n int = 7;
SET @n %= 3;
SET @flags &= 12;
SET @flags ^= 1;
SET @flags |= 2;
SET @n += 1;
UPDATE dbo.Counters SET Hits += 1, Mask |= 4 WHERE CounterID = 1;
