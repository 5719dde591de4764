-- Grades a score with nested IF and ELSE branches
CREATE FUNCTION dbo.Grade (@Score int, @Curve decimal(4,2) = 1.0)
RETURNS char(1)
AS
BEGIN
    DECLARE @g char(1)
    IF @Score NOT BETWEEN 0 AND 100
        SET @g = 'X'
    ELSE IF @Score >= 90
        SET @g = 'A'
    ELSE IF @Score >= 75
    BEGIN
        IF @Curve > 1.0 SET @g = 'A'
        ELSE SET @g = 'B'
    END
    ELSE
        SET @g = 'C'
    RETURN @g
END
GO
