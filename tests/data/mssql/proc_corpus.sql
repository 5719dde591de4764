-- Procedural T-SQL in the forms of the control-of-flow, batch, Service Broker, declaration,
-- procedure, function and trigger grammar, one batch per block; a line "GO" ends each.
CREATE PROCEDURE dbo.usp_ArchiveOrders
    @cutoff date,
    @batchSize int = 500,
    @moved int OUTPUT
WITH RECOMPILE
AS
BEGIN
    DECLARE @rows int = 1, @total int = 0;
    DECLARE @ids TABLE (OrderId int, CustomerId int);
    WHILE @rows > 0
    BEGIN
        BEGIN TRY
            BEGIN TRANSACTION archive WITH MARK 'orders archive';
            DELETE TOP (@batchSize) FROM dbo.Orders
            OUTPUT deleted.OrderId, deleted.CustomerId INTO @ids (OrderId, CustomerId)
            WHERE OrderDate < @cutoff;
            SELECT @rows = @@ROWCOUNT, @total = @total + @@ROWCOUNT;
            INSERT INTO archive.Orders (OrderId, CustomerId) SELECT OrderId, CustomerId FROM @ids;
            DELETE FROM @ids;
        END TRY
        BEGIN CATCH
            PRINT 'archive failed: ', ERROR_MESSAGE();
            RAISERROR ('archive of orders before %s failed', 16, 1, @cutoff) WITH LOG;
            RETURN -1;
        END CATCH
    END
    SELECT @moved = @total;
    RETURN 0;
END
GO
ALTER PROC dbo.usp_Report (@from datetime = NULL, @to datetime = NULL, @mode varchar(10) = 'daily')
AS
    IF @from IS NULL
        SELECT @from = DATEADD(day, -7, GETDATE())
    ELSE IF @from > GETDATE()
    BEGIN
        RAISERROR 50001 'start lies in the future'
        RETURN
    END
    ELSE
        PRINT 'custom range'
    IF @mode = 'daily'
        SELECT CAST(OrderDate AS date) AS Day, COUNT(*) AS Orders
        FROM dbo.Orders WHERE OrderDate BETWEEN @from AND ISNULL(@to, GETDATE())
        GROUP BY CAST(OrderDate AS date)
        ORDER BY Day;
    ELSE
        EXEC dbo.usp_ReportWeekly @from, @to;
GO
CREATE OR ALTER PROCEDURE dbo.usp_Retry
AS
BEGIN
    DECLARE @attempt int = 0
retry:
    BEGIN TRY
        EXEC dbo.usp_Work
    END TRY
    BEGIN CATCH
        SELECT @attempt = @attempt + 1
        IF @attempt < 3
        BEGIN
            WAITFOR DELAY '00:00:02'
            GOTO retry
        END
        RAISERROR @errno @errmsg
    END CATCH
END
GO
CREATE PROC dbo.usp_Numbered;2 @id int AS SELECT @id AS Id
GO
CREATE PROCEDURE dbo.usp_Clr @name nvarchar(100), @result int OUTPUT
AS EXTERNAL NAME ClrAssembly.[Namespace.Procedures].Calculate
GO
CREATE FUNCTION dbo.fn_FullName (@first nvarchar(50), @last nvarchar(50))
RETURNS nvarchar(101)
WITH SCHEMABINDING, RETURNS NULL ON NULL INPUT
AS
BEGIN
    DECLARE @result nvarchar(101) = @first + N' ' + @last
    RETURN @result
END
GO
CREATE FUNCTION dbo.fn_OrdersOf (@customerId int)
RETURNS TABLE
AS
RETURN (SELECT OrderId, OrderDate FROM dbo.Orders WHERE CustomerId = @customerId)
GO
CREATE FUNCTION dbo.fn_Calendar (@from date, @days int)
RETURNS @calendar TABLE (Day date, Weekday int)
AS
BEGIN
    DECLARE @i int = 0
    WHILE @i < @days
    BEGIN
        INSERT INTO @calendar (Day, Weekday) VALUES (DATEADD(day, @i, @from), DATEPART(weekday, DATEADD(day, @i, @from)))
        SELECT @i = @i + 1
    END
    RETURN
END
GO
CREATE TRIGGER dbo.trg_Orders_Audit ON dbo.Orders
AFTER INSERT, UPDATE
AS
BEGIN
    IF UPDATE(Status) OR UPDATE(Total)
    BEGIN
        INSERT INTO dbo.OrderAudit (OrderId, ChangedAt)
        SELECT i.OrderId, SYSDATETIME() FROM inserted AS i
    END
    IF NOT UPDATE(CustomerId) AND EXISTS (SELECT 1 FROM deleted)
        PRINT 'customer kept'
END
GO
CREATE TRIGGER dbo.trg_Orders_View ON dbo.vOrders
WITH ENCRYPTION
INSTEAD OF DELETE
NOT FOR REPLICATION
AS
    UPDATE dbo.Orders SET Deleted = 1 WHERE OrderId IN (SELECT OrderId FROM deleted)
GO
CREATE TRIGGER trg_SchemaGuard ON DATABASE
FOR CREATE_TABLE, ALTER_TABLE, DROP_TABLE
AS
    PRINT 'schema changes are logged'
    INSERT INTO dbo.SchemaLog (EventData) VALUES (EVENTDATA())
GO
CREATE PROCEDURE dbo.usp_SendOrder @orderId int
AS
    DECLARE @handle uniqueidentifier
    DECLARE @body xml = N'<order id="1"/>', @replies TABLE (handle uniqueidentifier, body varbinary(max))
    BEGIN DIALOG CONVERSATION @handle
        FROM SERVICE OrderSender
        TO SERVICE 'OrderReceiver', 'current database'
        ON CONTRACT OrderContract
        WITH LIFETIME = 600, ENCRYPTION = OFF;
    SEND ON CONVERSATION @handle MESSAGE TYPE OrderMessage (@body);
    WAITFOR (RECEIVE TOP (1) conversation_handle, message_body FROM dbo.OrderQueue INTO @replies), TIMEOUT 5000;
    END CONVERSATION @handle WITH CLEANUP;
GO
CREATE PROCEDURE dbo.usp_OpenOrders
AS
BEGIN
    DECLARE orders_cursor INSENSITIVE SCROLL CURSOR FOR
        SELECT OrderId FROM dbo.Orders WHERE Status = 'open'
    DECLARE @c CURSOR
    DEALLOCATE orders_cursor
    DEALLOCATE GLOBAL @c
END
GO
USE master
GO
DBCC CHECKDB (Sales) WITH NO_INFOMSGS
GO
BACKUP DATABASE Sales TO DISK = 'sales.bak' WITH INIT
GO
REVOKE SELECT, INSERT ON dbo.Orders FROM reporting CASCADE
GO
REVERT WITH COOKIE = @cookie
GO
BEGIN DISTRIBUTED TRANSACTION transfer
GO
