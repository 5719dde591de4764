-- SQL inside string literals: EXEC and OPENROWSET with doubled and four-fold quotes
EXEC('SELECT 1');
EXEC('SELECT name FROM sys.objects WHERE type = ''U'' AND name LIKE ''tmp%''');
EXEC ('UPDATE dbo.T SET note = ''it''''s'' WHERE id = 1');
SELECT *
FROM OPENROWSET('SQLOLEDB', 'Server=(local);Trusted_Connection=yes;',
    'SET FMTONLY OFF;SET NOCOUNT ON;exec(''RESTORE headeronly FROM  DISK = N''''C:\x.bak'''''')');
