-- Backslashes in literals: a path ending in a backslash, and one without
DECLARE @dir varchar(200) = 'C:\temp\';
DECLARE @file varchar(200) = 'C:\dir';
BACKUP DATABASE Sales TO DISK = 'C:\temp\sales.bak';
SELECT @dir + 'x.csv' AS target, 'C:\dir' AS source, '\\server\share\' AS unc;
