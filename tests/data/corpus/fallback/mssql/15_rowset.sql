-- Reads a backup header through a rowset with a doubly quoted statement
CREATE PROCEDURE dbo.BackupHeader
AS
BEGIN
    SELECT *
    FROM OPENROWSET('SQLOLEDB', 'Server=(local);Trusted_Connection=yes;', 'SET FMTONLY OFF;SET NOCOUNT ON;exec(''RESTORE headeronly FROM  DISK = N''''C:\x.bak'''''')')
    SELECT * FROM OPENQUERY(Remote, 'select id, name from dbo.Items where active = 1')
END
GO
