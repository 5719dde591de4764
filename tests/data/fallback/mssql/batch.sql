-- statements without terminators, a literal holding a quote, SQL in EXEC
DECLARE @n int
SET @n = 1
IF @n > 0
	SELECT @s = 'x''y'
EXEC('select a from t where b = ''x''')
