-- Signs, money literals and compound assignment operators
CREATE PROCEDURE dbo.Adjust @range money
AS
BEGIN
    DECLARE @a int = -1, @b int = +2, @c money = -$5
    IF @range < $20000 SET @a = @a * -1
    SET @b += 1
    SET @b -= 2
    SET @b *= 3
    SET @b /= 2
    SET @b ^= 7
    SET @b |= 8
    SELECT -@a AS neg, @b - -1 AS diff, (-2) AS paren
    RETURN -1
END
GO
