-- An unclosed BEGIN and an unclosed CASE in one batch must not spoil the next batches
IF EXISTS (SELECT 1 FROM dbo.Jobs)
BEGIN
    UPDATE dbo.Jobs SET Status = 1
GO
SELECT CASE WHEN Status = 1 THEN 'on'
FROM dbo.Jobs
GO
SELECT JobID, Status FROM dbo.Jobs WHERE Status = 1;
DELETE FROM dbo.Jobs WHERE Status = 0;
GO
