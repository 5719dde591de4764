-- SET, cursors, GRANT, DROP, CREATE TYPE and STATISTICS, TRUNCATE, THROW, triggers switched on
-- and off, transactions and the statements held as raw tokens, in the written forms of the
-- grammar; one block per statement or batch, each ended by a line "GO".
CREATE PROCEDURE dbo.usp_archive_orders
    @cutoff date,
    @moved int = 0 OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    SET XACT_ABORT ON;
    DECLARE @id int, @total money;
    DECLARE @c CURSOR;
    SET @c = CURSOR LOCAL FAST_FORWARD FOR
        SELECT id, total FROM dbo.orders WHERE created < @cutoff;
    OPEN @c;
    FETCH NEXT FROM @c INTO @id, @total;
    WHILE @@FETCH_STATUS = 0
    BEGIN
        BEGIN TRY
            BEGIN TRANSACTION archive;
            INSERT INTO dbo.orders_archive (id, total) VALUES (@id, @total);
            DELETE FROM dbo.orders WHERE id = @id;
            SAVE TRANSACTION after_move;
            SET @moved += 1;
            COMMIT TRANSACTION archive;
        END TRY
        BEGIN CATCH
            IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION archive;
            THROW;
        END CATCH
        FETCH NEXT FROM @c INTO @id, @total;
    END
    CLOSE @c;
    DEALLOCATE @c;
END
GO
CREATE PROCEDURE dbo.usp_reset_stage
AS
    SET TRANSACTION ISOLATION LEVEL READ COMMITTED
    SET IDENTITY_INSERT dbo.stage ON
    TRUNCATE TABLE dbo.stage
    SET IDENTITY_INSERT dbo.stage OFF
    UPDATE STATISTICS dbo.stage WITH FULLSCAN
    IF @@ERROR <> 0
        THROW 50001, 'stage reset failed', 1
    ELSE
        SET DATEFORMAT dmy
GO
CREATE TRIGGER trg_orders_guard ON dbo.orders AFTER DELETE
AS
BEGIN
    IF EXISTS (SELECT 1 FROM deleted WHERE locked = 1)
    BEGIN
        ROLLBACK;
        THROW 50002, 'locked rows cannot be deleted', 1;
    END
    DECLARE c_del CURSOR FOR SELECT id FROM deleted;
    OPEN GLOBAL c_del;
    FETCH ABSOLUTE 1 FROM c_del;
    FETCH RELATIVE -1 FROM c_del;
    CLOSE c_del;
END
GO
SET @doc.modify('delete /order/item[1]')
GO
SET @c = CURSOR GLOBAL SCROLL DYNAMIC OPTIMISTIC TYPE_WARNING FOR SELECT a FROM t
GO
EXEC @rc = dbo.usp_archive_orders @cutoff = '2020-01-01', @moved = @n OUTPUT WITH RECOMPILE
GO
EXEC ('SELECT ' + @cols + ' FROM dbo.orders') AT remote_srv
GO
EXECUTE AS USER = 'auditor' WITH NO REVERT
GO
GRANT SELECT, INSERT, UPDATE, DELETE ON dbo.orders TO app_role, report_role
GO
GRANT SELECT (id, total) ON dbo.orders TO auditor WITH GRANT OPTION AS dbo
GO
GRANT EXECUTE ON OBJECT::dbo.usp_archive_orders TO app_role
GO
GRANT CREATE TABLE, CREATE VIEW, CREATE PROCEDURE, ALTER ANY SCHEMA TO developer
GO
GRANT ALL PRIVILEGES ON dbo.stage TO loader
GO
GRANT VIEW SERVER STATE, ALTER ANY CONNECTION TO monitor
GO
DISABLE TRIGGER trg_orders_guard ON dbo.orders
GO
ENABLE TRIGGER ALL ON DATABASE
GO
DISABLE TRIGGER ALL ON ALL SERVER
GO
DROP TABLE dbo.stage, dbo.stage_old
GO
DROP PROCEDURE dbo.usp_reset_stage
GO
DROP VIEW dbo.v_orders
GO
DROP FUNCTION dbo.fn_total
GO
DROP TYPE dbo.ssn
GO
DROP TRIGGER trg_ddl_log ON DATABASE
GO
DROP INDEX ix_orders_created ON dbo.orders WITH (ONLINE = ON, MAXDOP = 4)
GO
DROP INDEX dbo.orders.ix_old, ix_new ON dbo.orders
GO
DROP TABLE IF EXISTS dbo.tmp_orders
GO
DROP PROCEDURE IF EXISTS dbo.usp_old
GO
DROP SCHEMA IF EXISTS staging
GO
DROP SYNONYM dbo.orders_syn
GO
DROP ASYMMETRIC KEY ak_orders
GO
DROP XML SCHEMA COLLECTION dbo.order_schema
GO
CREATE TYPE dbo.ssn FROM varchar(11) NOT NULL
GO
CREATE TYPE dbo.order_lines AS TABLE (
    line_no int NOT NULL PRIMARY KEY,
    product_id int NOT NULL,
    qty decimal(10, 2) NULL
)
GO
CREATE TYPE dbo.point EXTERNAL NAME geo_assembly.[Geo.Point]
GO
CREATE STATISTICS st_orders_created ON dbo.orders (created, customer_id) WHERE created > '2020-01-01'
GO
ALTER INDEX ix_orders_created ON dbo.orders REBUILD WITH (ONLINE = ON)
GO
ALTER INDEX ALL ON dbo.orders REORGANIZE
GO
ALTER LOGIN app_login WITH PASSWORD = 'new secret'
GO
ALTER SCHEMA sales TRANSFER dbo.orders
GO
CREATE SCHEMA reporting AUTHORIZATION dbo
    CREATE TABLE reporting.daily (d date, total money)
    GRANT SELECT ON reporting.daily TO report_role
GO
CREATE XML SCHEMA COLLECTION dbo.order_schema AS N'<xsd:schema/>'
GO
CREATE LOGIN app_login WITH PASSWORD = 'secret'
GO
CREATE USER app_user FOR LOGIN app_login
GO
CREATE CERTIFICATE signing_cert FROM FILE = 'c:\certs\signing.cer'
GO
ADD SIGNATURE TO dbo.usp_archive_orders BY CERTIFICATE signing_cert
GO
CHECKPOINT
GO
KILL 53
GO
