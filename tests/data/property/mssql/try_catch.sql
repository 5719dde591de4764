-- IF and WHILE bodies that are TRY/CATCH blocks, with no GO after them
IF @@TRANCOUNT = 0
BEGIN TRY
    BEGIN TRANSACTION;
    UPDATE dbo.Accounts SET Balance = Balance - 10 WHERE AccountID = 1;
    COMMIT;
END TRY
BEGIN CATCH
    ROLLBACK;
    THROW;
END CATCH
SELECT AccountID, Balance FROM dbo.Accounts;
WHILE @@ROWCOUNT > 0
BEGIN TRY
    DELETE TOP (100) FROM dbo.Archive WHERE Created < '20200101';
END TRY
BEGIN CATCH
    PRINT ERROR_MESSAGE();
END CATCH
PRINT 'done';
