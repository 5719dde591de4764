-- Paths with backslashes, names with brackets and colons inside literals
CREATE PROCEDURE dbo.BackupPaths
AS
BEGIN
    DECLARE @dir nvarchar(260) = N'C:\backup\', @file nvarchar(260)
    SET @file = @dir + 'sales_' + CONVERT(char(8), GETDATE(), 112) + '.bak'
    SELECT 'x':'a' AS Odd, [Order]]Id], [Net Amount] FROM dbo.[Weird]]Table]
    PRINT 'written to: ' + @file
    SELECT T.C.[query]('.') FROM dbo.Docs AS T
END
GO
