--=============================================================
-- lending_datafix.sql   ticket LND-2291
-- one-off clean-up after the branch merger (BR07 into BR03)
-- run in SSMS, check the PRINT output before the final COMMIT
--=============================================================
SET NOCOUNT ON
SET XACT_ABORT ON
GO
USE LendingDB
GO

IF OBJECT_ID('tempdb..#copyMap')IS NOT NULL DROP TABLE #copyMap
IF OBJECT_ID('tempdb..#dupMembers')IS NOT NULL DROP TABLE #dupMembers
GO

DECLARE @from char(4)='BR07',@to char(4)='BR03',@fromID int,@toID int,@n int=0,@msg varchar(400)

SELECT @fromID=BranchID FROM dbo.Branch WHERE BranchCode=@from
SELECT @toID=BranchID FROM dbo.Branch WHERE BranchCode=@to
IF @fromID IS NULL OR @toID IS NULL
BEGIN
    RAISERROR('branch code not found (%s/%s)',16,1,@from,@to)
    RETURN
END

BEGIN TRAN LND2291

--1. copies: new barcodes get the target prefix
SELECT c.CopyID,c.Barcode AS OldBarcode,@to+SUBSTRING(c.Barcode,5,20)AS NewBarcode
INTO #copyMap
FROM dbo.Copy c
WHERE c.BranchID=@fromID AND c.Barcode LIKE @from+'%'

UPDATE c SET c.BranchID=@toID,c.Barcode=m.NewBarcode
FROM dbo.Copy c JOIN #copyMap m ON m.CopyID=c.CopyID
SET @n=@@ROWCOUNT
SET @msg='copies moved: '+CAST(@n AS varchar(10))
PRINT @msg

--2. members registered at both branches: keep the older card
;WITH d AS(
    SELECT m.MemberID,m.Email,m.CardNo,m.JoinedOn,
           ROW_NUMBER()OVER(PARTITION BY LOWER(LTRIM(RTRIM(m.Email)))ORDER BY m.JoinedOn,m.MemberID)AS rn
    FROM dbo.Member m
    WHERE m.HomeBranchID IN(@fromID,@toID)AND m.Email>''
)
SELECT d.MemberID AS DropID,k.MemberID AS KeepID
INTO #dupMembers
FROM d JOIN d k ON LOWER(LTRIM(RTRIM(k.Email)))=LOWER(LTRIM(RTRIM(d.Email)))AND k.rn=1
WHERE d.rn>1

UPDATE l SET l.MemberID=x.KeepID FROM dbo.Loan l JOIN #dupMembers x ON x.DropID=l.MemberID
UPDATE f SET f.MemberID=x.KeepID FROM dbo.Fine f JOIN #dupMembers x ON x.DropID=f.MemberID
DELETE h FROM dbo.Hold h JOIN #dupMembers x ON x.DropID=h.MemberID
WHERE EXISTS(SELECT 1 FROM dbo.Hold h2 WHERE h2.MemberID=x.KeepID AND h2.TitleID=h.TitleID AND h2.Status='W')
UPDATE h SET h.MemberID=x.KeepID FROM dbo.Hold h JOIN #dupMembers x ON x.DropID=h.MemberID

UPDATE m SET m.Status='X',m.Notes=ISNULL(m.Notes+CHAR(13)+CHAR(10),'')+'merged into '+CAST(x.KeepID AS varchar(12))+' (LND-2291)'
FROM dbo.Member m JOIN #dupMembers x ON x.DropID=m.MemberID

UPDATE dbo.Member SET HomeBranchID=@toID WHERE HomeBranchID=@fromID AND Status<>'X'

--3. opening hours: take the longer of the two per weekday
MERGE dbo.OpeningHours AS t
USING(SELECT Weekday,MIN(OpensAt)AS OpensAt,MAX(ClosesAt)AS ClosesAt
      FROM dbo.OpeningHours WHERE BranchID IN(@fromID,@toID)GROUP BY Weekday)AS s
ON(t.BranchID=@toID AND t.Weekday=s.Weekday)
WHEN MATCHED AND(t.OpensAt>s.OpensAt OR t.ClosesAt<s.ClosesAt)THEN
    UPDATE SET t.OpensAt=s.OpensAt,t.ClosesAt=s.ClosesAt
WHEN NOT MATCHED THEN
    INSERT(BranchID,Weekday,OpensAt,ClosesAt)VALUES(@toID,s.Weekday,s.OpensAt,s.ClosesAt);

DELETE FROM dbo.OpeningHours WHERE BranchID=@fromID

--4. per-branch report tables: rename them through dynamic SQL, one per year
DECLARE @yr int=2019,@sql nvarchar(1000)
WHILE @yr<=YEAR(GETDATE())
BEGIN
    IF OBJECT_ID(N'branch_'+@from+N'.LoanHistory'+CAST(@yr AS nvarchar(4)))IS NOT NULL
    BEGIN
        SET @sql=N'INSERT INTO branch_'+@to+N'.LoanHistory'+CAST(@yr AS nvarchar(4))+N'(LoanID,TitleID,MemberID,LoanedOn,ReturnedOn)'
                +N' SELECT LoanID,TitleID,MemberID,LoanedOn,ReturnedOn FROM branch_'+@from+N'.LoanHistory'+CAST(@yr AS nvarchar(4))
        EXEC(@sql)
        SET @sql=N'DROP TABLE branch_'+@from+N'.LoanHistory'+CAST(@yr AS nvarchar(4))
        EXEC(@sql)
    END
    SET @yr+=1
END

EXEC('UPDATE dbo.Branch SET Active=0,ClosedOn=GETDATE() WHERE BranchCode='''+@from+'''')
EXEC sp_rename 'dbo.Branch.OldCode','LegacyCode','COLUMN'

--5. checks: nothing may still point at the old branch
SELECT 'copies' AS what,COUNT(*)AS left_over FROM dbo.Copy WHERE BranchID=@fromID
UNION ALL SELECT 'members',COUNT(*)FROM dbo.Member WHERE HomeBranchID=@fromID AND Status<>'X'
UNION ALL SELECT 'hours',COUNT(*)FROM dbo.OpeningHours WHERE BranchID=@fromID

IF EXISTS(SELECT*FROM dbo.Copy WHERE BranchID=@fromID)OR EXISTS(SELECT*FROM dbo.Member WHERE HomeBranchID=@fromID AND Status<>'X')
BEGIN
    PRINT 'left-overs found, rolling back'
    ROLLBACK TRAN LND2291
END
ELSE
BEGIN
    PRINT 'all moved'
    COMMIT TRAN LND2291
END
GO

DROP TABLE IF EXISTS #copyMap,#dupMembers
GO
