-- Builds and runs a statement for each table of a schema
CREATE PROCEDURE dbo.CountRows @Schema sysname
AS
BEGIN
    DECLARE @sql nvarchar(max)
    EXEC('select count(*) as n from dbo.Orders where Status = ''open''')
    EXEC('select name from sys.tables where schema_id = 1')
    SET @sql = N'SELECT COUNT(*) FROM ' + QUOTENAME(@Schema) + N'.[Order]]Lines]'
    EXEC sp_executesql @sql
    EXEC('not a statement; just text')
    SELECT 'done' AS Result
END
GO
