-- Polls a queue table until it is empty, with a label and GOTO
CREATE PROCEDURE dbo.DrainQueue @MaxRounds int = 10
AS
BEGIN
    DECLARE @n int = 0
again:
    WAITFOR DELAY '00:00:05'
    SET @n = @n + 1
    DELETE TOP (100) FROM dbo.Queue WHERE Done = 1
    IF @@ROWCOUNT > 0 AND @n < @MaxRounds GOTO again
    SAVE TRANSACTION drained
    RAISERROR('drained after %d rounds', 10, 1, @n) WITH NOWAIT
END
GO
