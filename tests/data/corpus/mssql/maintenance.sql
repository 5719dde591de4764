-- Nightly maintenance: index and statistics upkeep through dynamic SQL, archiving in batches
-- with savepoints, and the clean-up of the staging schema.
USE Operations
GO

SET ANSI_NULLS ON
GO
SET QUOTED_IDENTIFIER ON
GO

IF OBJECT_ID('dbo.usp_RebuildFragmentedIndexes') IS NOT NULL
    DROP PROCEDURE dbo.usp_RebuildFragmentedIndexes
GO

CREATE PROCEDURE dbo.usp_RebuildFragmentedIndexes
    @MinFragmentation float = 10.0,
    @Online bit = 1
AS
BEGIN
    SET NOCOUNT ON;
    SET XACT_ABORT ON;

    DECLARE @schema sysname, @table sysname, @index sysname, @frag float;
    DECLARE @sql nvarchar(max);
    DECLARE @done int = 0;

    DECLARE index_cursor CURSOR LOCAL FAST_FORWARD FOR
        SELECT s.name, t.name, i.name, ps.avg_fragmentation_in_percent
        FROM sys.dm_db_index_physical_stats(DB_ID(), NULL, NULL, NULL, 'LIMITED') AS ps
        JOIN sys.indexes AS i ON i.object_id = ps.object_id AND i.index_id = ps.index_id
        JOIN sys.tables AS t ON t.object_id = i.object_id
        JOIN sys.schemas AS s ON s.schema_id = t.schema_id
        WHERE ps.avg_fragmentation_in_percent >= @MinFragmentation
          AND i.name IS NOT NULL;

    OPEN index_cursor;
    FETCH NEXT FROM index_cursor INTO @schema, @table, @index, @frag;

    WHILE @@FETCH_STATUS = 0
    BEGIN
        IF @frag >= 30.0
            SET @sql = N'ALTER INDEX ' + QUOTENAME(@index) + N' ON ' + QUOTENAME(@schema) + N'.'
                     + QUOTENAME(@table) + N' REBUILD';
        ELSE
            SET @sql = N'ALTER INDEX ' + QUOTENAME(@index) + N' ON ' + QUOTENAME(@schema) + N'.'
                     + QUOTENAME(@table) + N' REORGANIZE';

        BEGIN TRY
            EXEC sp_executesql @sql;
            SET @done += 1;
        END TRY
        BEGIN CATCH
            RAISERROR('Index %s on %s.%s failed: %s', 10, 1, @index, @schema, @table, @sql) WITH LOG, NOWAIT;
        END CATCH

        FETCH NEXT FROM index_cursor INTO @schema, @table, @index, @frag;
    END

    CLOSE index_cursor;
    DEALLOCATE index_cursor;

    EXEC('UPDATE STATISTICS dbo.Orders WITH FULLSCAN');
    EXEC ('SELECT name, is_disabled FROM sys.indexes WHERE is_disabled = 1');

    PRINT 'Indexes maintained: ' + CAST(@done AS varchar(10));
    RETURN @done;
END
GO

CREATE PROCEDURE dbo.usp_ArchiveOrders
    @Cutoff date,
    @BatchSize int = 5000,
    @Moved int = 0 OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @rows int = 1;
    DECLARE @order_cursor CURSOR;

    SET @order_cursor = CURSOR FORWARD_ONLY STATIC FOR
        SELECT OrderId FROM dbo.Orders WHERE OrderDate < @Cutoff;

    WHILE @rows > 0
    BEGIN
        BEGIN TRANSACTION ArchiveBatch WITH MARK 'nightly archive';
        SAVE TRANSACTION BeforeMove;

        INSERT INTO archive.Orders (OrderId, CustomerId, OrderDate, Total)
        SELECT TOP (@BatchSize) OrderId, CustomerId, OrderDate, Total
        FROM dbo.Orders
        WHERE OrderDate < @Cutoff;

        SET @rows = @@ROWCOUNT;

        IF @@ERROR <> 0
        BEGIN
            ROLLBACK TRANSACTION BeforeMove;
            GOTO Failed;
        END

        DELETE TOP (@BatchSize) FROM dbo.Orders WHERE OrderDate < @Cutoff;
        SET @Moved = @Moved + @rows;
        COMMIT TRANSACTION ArchiveBatch;

        IF @rows < @BatchSize
            BREAK;
        ELSE
            CONTINUE;
    END

    WAITFOR DELAY '00:00:01';
    RETURN 0;

Failed:
    IF @@TRANCOUNT > 0
        ROLLBACK;
    RAISERROR 50001 'archive failed';
    RETURN 1;
END
GO

EXECUTE AS USER = 'maintenance' WITH NO REVERT
GO

EXEC @rc = dbo.usp_ArchiveOrders @Cutoff = '2019-01-01', @BatchSize = 10000, @Moved = @moved OUTPUT
GO

EXEC dbo.usp_RebuildFragmentedIndexes 20.0, 0 WITH RECOMPILE
GO

BEGIN DISTRIBUTED TRANSACTION
    TRUNCATE TABLE staging.OrderImport
    DROP TABLE staging.OrderImport_old, staging.CustomerImport_old
    DROP VIEW staging.v_OrderImport
    DROP INDEX ix_OrderImport_Date ON staging.OrderImport, staging.CustomerImport.ix_CustomerImport_Name
COMMIT
GO

DBCC CHECKDB (Operations) WITH NO_INFOMSGS
GO

UPDATE STATISTICS dbo.Orders WITH FULLSCAN
GO

SET TRANSACTION ISOLATION LEVEL READ COMMITTED
SET IDENTITY_INSERT dbo.Orders ON
SET @doc.modify('delete /order/item[1]')
GO
