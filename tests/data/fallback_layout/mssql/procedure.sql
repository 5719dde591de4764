-- a T-SQL procedure with parameters, a declaration list, a loop, a branch and a cursor
CREATE PROCEDURE dbo.touch @id int, @amount decimal(10,2) AS
BEGIN
DECLARE @n int, @total decimal(10,2), @name varchar(20)
SET @n = 0
WHILE @n < 10
BEGIN
SET @n = @n + 1
IF @n > 5 BEGIN UPDATE items SET n = n + 1 WHERE id = @id END ELSE BEGIN PRINT 'small' END
END
OPEN c
FETCH NEXT FROM c INTO @name
CLOSE c
RETURN
END
GO
