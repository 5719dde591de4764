-- Runs of "$" and "#" alone (not valid T-SQL): each is one name, also where it ends a run of
-- operator characters.
IF @x > $$ SELECT 1;

SELECT a FROM t WHERE a <> $$ 'x';

SELECT a FROM t WHERE a<>## AND b=#;
