-- Order maintenance: a DENY, a GRANT the grammar refuses, a misspelt statement and a long
-- ELSE IF chain in one procedure; every other statement keeps its own layout
CREATE PROCEDURE dbo.MaintainOrders @mode int, @days int = 30
AS
BEGIN
    SET NOCOUNT ON;
    DENY DELETE ON dbo.Orders TO reporting
    GRANT SELECT, CREATE TABLE TO reporting
    UPDATE dbo.Orders SET Status = 'archived' WHERE OrderDate < DATEADD(day, -@days, GETDATE())
    selct OrderId, Total frm dbo.Orders whre Status = 'open'
    IF @mode = 0
        PRINT 'nothing to do'
    ELSE IF @mode = 1
        DELETE FROM dbo.OrderLog WHERE Kind = 1
    ELSE IF @mode = 2
        DELETE FROM dbo.OrderLog WHERE Kind = 2
    ELSE IF @mode = 3
        DELETE FROM dbo.OrderLog WHERE Kind = 3
    ELSE IF @mode = 4
        DELETE FROM dbo.OrderLog WHERE Kind = 4
    ELSE IF @mode = 5
        DELETE FROM dbo.OrderLog WHERE Kind = 5
    ELSE IF @mode = 6
        DELETE FROM dbo.OrderLog WHERE Kind = 6
    ELSE IF @mode = 7
        DELETE FROM dbo.OrderLog WHERE Kind = 7
    ELSE IF @mode = 8
        DELETE FROM dbo.OrderLog WHERE Kind = 8
    ELSE IF @mode = 9
        DELETE FROM dbo.OrderLog WHERE Kind = 9
    ELSE IF @mode = 10
        DELETE FROM dbo.OrderLog WHERE Kind = 10
    ELSE IF @mode = 11
        DELETE FROM dbo.OrderLog WHERE Kind = 11
    ELSE IF @mode = 12
        DELETE FROM dbo.OrderLog WHERE Kind = 12
    ELSE IF @mode = 13
        DELETE FROM dbo.OrderLog WHERE Kind = 13
    ELSE IF @mode = 14
        DELETE FROM dbo.OrderLog WHERE Kind = 14
    ELSE IF @mode = 15
        DELETE FROM dbo.OrderLog WHERE Kind = 15
    ELSE IF @mode = 16
        DELETE FROM dbo.OrderLog WHERE Kind = 16
    ELSE IF @mode = 17
        DELETE FROM dbo.OrderLog WHERE Kind = 17
    ELSE IF @mode = 18
        DELETE FROM dbo.OrderLog WHERE Kind = 18
    ELSE IF @mode = 19
        DELETE FROM dbo.OrderLog WHERE Kind = 19
    ELSE IF @mode = 20
        DELETE FROM dbo.OrderLog WHERE Kind = 20
    ELSE IF @mode = 21
        DELETE FROM dbo.OrderLog WHERE Kind = 21
    ELSE IF @mode = 22
        DELETE FROM dbo.OrderLog WHERE Kind = 22
    ELSE IF @mode = 23
        DELETE FROM dbo.OrderLog WHERE Kind = 23
    ELSE IF @mode = 24
        DELETE FROM dbo.OrderLog WHERE Kind = 24
    ELSE IF @mode = 25
        DELETE FROM dbo.OrderLog WHERE Kind = 25
    ELSE IF @mode = 26
        DELETE FROM dbo.OrderLog WHERE Kind = 26
    ELSE IF @mode = 27
        DELETE FROM dbo.OrderLog WHERE Kind = 27
    ELSE IF @mode = 28
        DELETE FROM dbo.OrderLog WHERE Kind = 28
    ELSE IF @mode = 29
        DELETE FROM dbo.OrderLog WHERE Kind = 29
    ELSE IF @mode = 30
        DELETE FROM dbo.OrderLog WHERE Kind = 30
    ELSE IF @mode = 31
        DELETE FROM dbo.OrderLog WHERE Kind = 31
    ELSE IF @mode = 32
        DELETE FROM dbo.OrderLog WHERE Kind = 32
    ELSE IF @mode = 33
        DELETE FROM dbo.OrderLog WHERE Kind = 33
    ELSE IF @mode = 34
        DELETE FROM dbo.OrderLog WHERE Kind = 34
    ELSE IF @mode = 35
        DELETE FROM dbo.OrderLog WHERE Kind = 35
    ELSE IF @mode = 36
        DELETE FROM dbo.OrderLog WHERE Kind = 36
    ELSE IF @mode = 37
        DELETE FROM dbo.OrderLog WHERE Kind = 37
    ELSE IF @mode = 38
        DELETE FROM dbo.OrderLog WHERE Kind = 38
    ELSE IF @mode = 39
        DELETE FROM dbo.OrderLog WHERE Kind = 39
    ELSE
        RAISERROR('unknown mode %d', 16, 1, @mode)
    SELECT COUNT(*) AS Remaining FROM dbo.Orders
END
GO
