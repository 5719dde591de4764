/*  lending_procs.sql
    Lending procedures for the branch libraries.  Deploy with sqlcmd -S ... -d LendingDB -i lending_procs.sql
    rev 14  - fines cap, holds queue, nightly overdue job
*/
USE LendingDB
GO
SET ANSI_NULLS ON
GO
SET QUOTED_IDENTIFIER ON
GO

IF OBJECT_ID('dbo.usp_CheckoutCopy','P')IS NOT NULL DROP PROCEDURE dbo.usp_CheckoutCopy
GO
CREATE PROCEDURE dbo.usp_CheckoutCopy(@MemberID int,@CopyID int,@Days int=21,@LoanID int OUTPUT)
AS
BEGIN
SET NOCOUNT ON;
DECLARE @due date=DATEADD(day,@Days,CAST(GETDATE()AS date)),@owed money=0,@owedText varchar(20)

BEGIN TRY
    BEGIN TRAN
    IF NOT EXISTS(SELECT 1 FROM dbo.Member m WHERE m.MemberID=@MemberID AND(m.ExpiresOn>=CAST(GETDATE()AS date)OR m.ExpiresOn IS NULL))
        THROW 50001,'Member unknown or expired',1;

    SELECT @owed=ISNULL(SUM(f.Amount-f.Paid),0)FROM dbo.Fine f WHERE f.MemberID=@MemberID AND f.Paid<f.Amount
    IF @owed>10.00
    BEGIN
        SET @owedText=CONVERT(varchar(20),@owed,1)
        RAISERROR('Member owes %s, checkout refused',16,1,@owedText)
    END

    --a hold by someone else wins
    IF EXISTS(SELECT 1 FROM dbo.Hold h JOIN dbo.Copy c ON c.TitleID=h.TitleID
              WHERE c.CopyID=@CopyID AND h.MemberID<>@MemberID AND h.Status='W' AND h.QueuePos=1)
        THROW 50003,'Copy is held for another member',1;

    UPDATE dbo.Copy SET Status='L',LastMovedAt=SYSDATETIME()WHERE CopyID=@CopyID AND Status='A'
    IF @@ROWCOUNT=0
    BEGIN
        ROLLBACK TRAN;
        THROW 50002,'Copy not available',1;
    END

    INSERT INTO dbo.Loan(MemberID,CopyID,LoanedOn,DueOn,Renewals)VALUES(@MemberID,@CopyID,GETDATE(),@due,0)
    SET @LoanID=SCOPE_IDENTITY()

    UPDATE dbo.Hold SET Status='F',FilledOn=GETDATE()
    WHERE MemberID=@MemberID AND Status='W' AND TitleID=(SELECT TitleID FROM dbo.Copy WHERE CopyID=@CopyID)

    COMMIT TRAN
END TRY
BEGIN CATCH
    IF @@TRANCOUNT>0 ROLLBACK TRAN
    DECLARE @msg nvarchar(2048)=ERROR_MESSAGE(),@sev int=ERROR_SEVERITY(),@st int=ERROR_STATE()
    INSERT dbo.ErrorLog(ProcName,ErrorNumber,Msg,LoggedAt)
    VALUES(OBJECT_NAME(@@PROCID),ERROR_NUMBER(),@msg,SYSDATETIME())
    IF ERROR_NUMBER()IN(50001,50002,50003)
        THROW;
    RAISERROR(@msg,@sev,@st)
END CATCH
END
GO

IF OBJECT_ID('dbo.usp_ReturnCopy','P')IS NOT NULL DROP PROCEDURE dbo.usp_ReturnCopy
GO
CREATE PROCEDURE dbo.usp_ReturnCopy
    @CopyID int,
    @ReturnedAt datetime2(0)=NULL
AS
SET NOCOUNT ON
SET XACT_ABORT ON
DECLARE @loan int,@member int,@dueOn date,@daysLate int,@fine money
IF @ReturnedAt IS NULL SET @ReturnedAt=SYSDATETIME()

SELECT TOP(1)@loan=l.LoanID,@member=l.MemberID,@dueOn=l.DueOn
FROM dbo.Loan l
WHERE l.CopyID=@CopyID AND l.ReturnedOn IS NULL
ORDER BY l.LoanedOn DESC

IF @loan IS NULL
BEGIN
    PRINT 'No open loan for copy '+CAST(@CopyID AS varchar(12))
    RETURN 1
END

SET @daysLate=DATEDIFF(day,@dueOn,@ReturnedAt)
SET @fine=CASE WHEN @daysLate<=0 THEN 0
               WHEN @daysLate*0.25>15.00 THEN 15.00   --cap
               ELSE @daysLate*0.25 END

BEGIN TRAN
    UPDATE dbo.Loan SET ReturnedOn=@ReturnedAt WHERE LoanID=@loan
    UPDATE dbo.Copy SET Status=CASE WHEN EXISTS(SELECT 1 FROM dbo.Hold h JOIN dbo.Copy c2 ON c2.TitleID=h.TitleID WHERE c2.CopyID=@CopyID AND h.Status='W')THEN 'H' ELSE 'A' END,
                        LastMovedAt=@ReturnedAt
    WHERE CopyID=@CopyID
    IF @fine>0
        INSERT dbo.Fine(MemberID,LoanID,Amount,Paid,RaisedOn)VALUES(@member,@loan,@fine,0,@ReturnedAt)
COMMIT
RETURN 0
GO

IF OBJECT_ID('dbo.usp_NightlyOverdue','P')IS NOT NULL DROP PROCEDURE dbo.usp_NightlyOverdue
GO
CREATE PROCEDURE dbo.usp_NightlyOverdue @RunDate date=NULL,@Debug bit=0
AS
BEGIN
SET NOCOUNT ON
IF @RunDate IS NULL SET @RunDate=CAST(GETDATE()AS date)

DROP TABLE IF EXISTS #overdue
CREATE TABLE #overdue(LoanID int PRIMARY KEY,MemberID int NOT NULL,Email nvarchar(256)NULL,DaysLate int NOT NULL,Title nvarchar(400)NOT NULL)

INSERT INTO #overdue(LoanID,MemberID,Email,DaysLate,Title)
SELECT l.LoanID,l.MemberID,m.Email,DATEDIFF(day,l.DueOn,@RunDate),t.Title
FROM dbo.Loan l
JOIN dbo.Member m ON m.MemberID=l.MemberID
JOIN dbo.Copy c ON c.CopyID=l.CopyID
JOIN dbo.Title t ON t.TitleID=c.TitleID
WHERE l.ReturnedOn IS NULL AND l.DueOn<@RunDate AND(m.Status='A' OR m.Status='S')

IF @Debug=1 SELECT*FROM #overdue ORDER BY DaysLate DESC

--reminders: one row per member, the titles joined
DECLARE @sent TABLE(MemberID int,Kind char(1))
INSERT INTO dbo.Reminder(MemberID,Kind,Body,QueuedAt)
OUTPUT inserted.MemberID,inserted.Kind INTO @sent(MemberID,Kind)
SELECT o.MemberID,
       CASE WHEN MAX(o.DaysLate)>=28 THEN 'F' WHEN MAX(o.DaysLate)>=14 THEN 'S' ELSE 'R' END,
       N'Overdue: '+STRING_AGG(o.Title,N'; ')WITHIN GROUP(ORDER BY o.DaysLate DESC),
       SYSDATETIME()
FROM #overdue o
WHERE o.Email IS NOT NULL AND o.DaysLate IN(1,7,14,28)
GROUP BY o.MemberID

--members 60+ days late are suspended
UPDATE m SET m.Status='S',m.SuspendedOn=@RunDate
FROM dbo.Member m
JOIN(SELECT MemberID,MAX(DaysLate)AS WorstDays FROM #overdue GROUP BY MemberID)x ON x.MemberID=m.MemberID
WHERE x.WorstDays>=60 AND m.Status<>'S'

IF @Debug=1
    SELECT Kind,COUNT(*)AS Sent FROM @sent GROUP BY Kind

DROP TABLE #overdue
END
GO

--------------------------------------------------------------------
-- holds queue: MERGE from the catalogue feed, with an audit of what changed
--------------------------------------------------------------------
IF OBJECT_ID('dbo.usp_SyncHolds','P')IS NOT NULL DROP PROCEDURE dbo.usp_SyncHolds
GO
CREATE PROCEDURE dbo.usp_SyncHolds
AS
BEGIN
SET NOCOUNT ON
DECLARE @changes TABLE(Act nvarchar(10),HoldID int,MemberID int,TitleID int)

;WITH feed AS(
    SELECT f.MemberID,f.TitleID,f.RequestedAt,
           ROW_NUMBER()OVER(PARTITION BY f.TitleID ORDER BY f.RequestedAt,f.MemberID)AS Pos
    FROM staging.HoldFeed f
    WHERE f.BatchID=(SELECT MAX(BatchID)FROM staging.HoldFeed)
)
MERGE dbo.Hold WITH(HOLDLOCK)AS h
USING feed AS s
ON(h.MemberID=s.MemberID AND h.TitleID=s.TitleID AND h.Status='W')
WHEN MATCHED AND h.QueuePos<>s.Pos THEN
    UPDATE SET h.QueuePos=s.Pos
WHEN NOT MATCHED BY TARGET THEN
    INSERT(MemberID,TitleID,QueuePos,Status,PlacedOn)VALUES(s.MemberID,s.TitleID,s.Pos,'W',s.RequestedAt)
WHEN NOT MATCHED BY SOURCE AND h.Status='W' THEN
    UPDATE SET h.Status='X'
OUTPUT $action,inserted.HoldID,inserted.MemberID,inserted.TitleID INTO @changes(Act,HoldID,MemberID,TitleID);

INSERT INTO dbo.HoldAudit(Act,HoldID,MemberID,TitleID,AuditedAt)
SELECT Act,HoldID,MemberID,TitleID,GETDATE()FROM @changes

SELECT Act,COUNT(*)AS N FROM @changes GROUP BY Act
END
GO

--------------------------------------------------------------------
-- dynamic report: the caller picks the branch table and the columns
--------------------------------------------------------------------
IF OBJECT_ID('dbo.usp_BranchReport','P')IS NOT NULL DROP PROCEDURE dbo.usp_BranchReport
GO
CREATE PROCEDURE dbo.usp_BranchReport(@Branch sysname,@From date,@To date,@OrderBy sysname=N'Loans')
AS
BEGIN
SET NOCOUNT ON
DECLARE @sql nvarchar(max),@tbl nvarchar(300)
IF @OrderBy NOT IN(N'Loans',N'Members',N'Title')SET @OrderBy=N'Loans'
SET @tbl=QUOTENAME(N'branch_'+@Branch)+N'.'+QUOTENAME(N'LoanHistory')

SET @sql=N'SELECT t.Title,COUNT(*)AS Loans,COUNT(DISTINCT h.MemberID)AS Members
FROM '+@tbl+N' h JOIN dbo.Title t ON t.TitleID=h.TitleID
WHERE h.LoanedOn>=@pFrom AND h.LoanedOn<DATEADD(day,1,@pTo)
GROUP BY t.Title
ORDER BY '+QUOTENAME(@OrderBy)+CASE WHEN @OrderBy=N'Title' THEN N'' ELSE N' DESC' END

EXEC sys.sp_executesql @sql,N'@pFrom date,@pTo date',@pFrom=@From,@pTo=@To

--old style, still used by the branch managers' spreadsheet
EXEC('SELECT COUNT(*)AS OpenLoans FROM '+@tbl+' WHERE ReturnedOn IS NULL AND(Status=''L'' OR Status=''O'')')
EXEC('UPDATE dbo.ReportRun SET LastRun=GETDATE(),Runs=Runs+1 WHERE ReportName=''branch'';')
END
GO

--------------------------------------------------------------------
-- fines: pay off oldest first, with a cursor (the finance team wants a row per payment)
--------------------------------------------------------------------
IF OBJECT_ID('dbo.usp_PayFines','P')IS NOT NULL DROP PROCEDURE dbo.usp_PayFines
GO
CREATE PROCEDURE dbo.usp_PayFines @MemberID int,@Amount money,@Left money OUTPUT
AS
BEGIN
SET NOCOUNT ON
DECLARE @fineID int,@open money,@pay money
SET @Left=@Amount

DECLARE fines CURSOR LOCAL FAST_FORWARD FOR
    SELECT FineID,Amount-Paid FROM dbo.Fine WHERE MemberID=@MemberID AND Paid<Amount ORDER BY RaisedOn,FineID
OPEN fines
FETCH NEXT FROM fines INTO @fineID,@open
WHILE @@FETCH_STATUS=0 AND @Left>0
BEGIN
    SET @pay=CASE WHEN @open<=@Left THEN @open ELSE @Left END
    UPDATE dbo.Fine SET Paid+=@pay,PaidOn=CASE WHEN Paid+@pay>=Amount THEN GETDATE()ELSE PaidOn END WHERE FineID=@fineID
    INSERT dbo.Payment(FineID,Amount,PaidAt)VALUES(@fineID,@pay,GETDATE())
    SET @Left-=@pay
    FETCH NEXT FROM fines INTO @fineID,@open
END
CLOSE fines
DEALLOCATE fines

IF @Left>0 AND NOT EXISTS(SELECT*FROM dbo.Fine WHERE MemberID=@MemberID AND Paid<Amount)
    UPDATE dbo.Member SET Status='A',SuspendedOn=NULL WHERE MemberID=@MemberID AND Status='S'
END
GO

--------------------------------------------------------------------
-- ad hoc checks the desk staff run, kept here so they are deployed with the procs
--------------------------------------------------------------------
DECLARE @from date='20250101',@to date=EOMONTH('20250101')
SELECT TOP(20)t.Title,t.Author,COUNT(*)AS Loans,AVG(DATEDIFF(day,l.LoanedOn,ISNULL(l.ReturnedOn,GETDATE()))*1.0)AS AvgDays
FROM dbo.Loan l
JOIN dbo.Copy c ON c.CopyID=l.CopyID
JOIN dbo.Title t ON t.TitleID=c.TitleID
WHERE l.LoanedOn>=@from AND l.LoanedOn<DATEADD(day,1,@to)AND(t.Format='BOOK' OR t.Format='EBOOK')
GROUP BY t.Title,t.Author
HAVING COUNT(*)>=3
ORDER BY Loans DESC,t.Title

SELECT m.MemberID,m.LastName+', '+m.FirstName AS Name,x.Owed
FROM dbo.Member m
CROSS APPLY(SELECT SUM(f.Amount-f.Paid)AS Owed FROM dbo.Fine f WHERE f.MemberID=m.MemberID)x
WHERE x.Owed>0 AND m.Status IN('A','S')
ORDER BY x.Owed DESC
OFFSET 0 ROWS FETCH NEXT 50 ROWS ONLY

SELECT b.BranchCode,[Open Loans]=SUM(CASE WHEN l.ReturnedOn IS NULL THEN 1 ELSE 0 END),[Overdue]=SUM(CASE WHEN l.ReturnedOn IS NULL AND l.DueOn<GETDATE()THEN 1 ELSE 0 END)
FROM dbo.Branch b LEFT JOIN dbo.Copy c ON c.BranchID=b.BranchID LEFT JOIN dbo.Loan l ON l.CopyID=c.CopyID
GROUP BY b.BranchCode
GO

GRANT EXECUTE ON dbo.usp_CheckoutCopy TO desk_role
GRANT EXECUTE ON dbo.usp_ReturnCopy TO desk_role
GRANT EXECUTE ON dbo.usp_BranchReport TO manager_role
GO
