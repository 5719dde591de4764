-- Saved queries of the rowing club database (club.accdb), copied out of SQL view one by one.
-- qryMembersDue
PARAMETERS [Forms]![frmFees]![txtSeason] Short;
SELECT DISTINCTROW tblMembers.[Member ID], tblMembers.Surname, tblMembers.[First Name], tblMembers.Category, tblFees.Amount, Nz([Paid Total],0) AS Paid, tblFees.Amount-Nz([Paid Total],0) AS Outstanding
FROM (tblMembers INNER JOIN tblFees ON tblMembers.Category = tblFees.Category) LEFT JOIN qryPaymentsBySeason ON (tblMembers.[Member ID] = qryPaymentsBySeason.[Member ID]) AND (tblFees.Season = qryPaymentsBySeason.Season)
WHERE (((tblFees.Season)=[Forms]![frmFees]![txtSeason]) AND ((tblMembers.Active)=True))
ORDER BY tblMembers.Surname, tblMembers.[First Name];

-- qryPaymentsBySeason
SELECT tblPayments.[Member ID], tblPayments.Season, Sum(tblPayments.Amount) AS [Paid Total], Max(tblPayments.[Date Paid]) AS [Last Payment]
FROM tblPayments
WHERE (((tblPayments.Voided)=False))
GROUP BY tblPayments.[Member ID], tblPayments.Season;

-- qryFindMember  (the search box on the switchboard)
PARAMETERS [Name contains] Text ( 255 );
SELECT tblMembers.[Member ID], [Surname] & ", " & [First Name] AS [Full Name], tblMembers.Phone, tblMembers.Email
FROM tblMembers
WHERE (((tblMembers.Surname) Like "*" & [Name contains] & "*")) OR (((tblMembers.[First Name]) Like "*" & [Name contains] & "*"))
ORDER BY tblMembers.Surname;

-- qryJuniorsByAge
SELECT tblMembers.[Member ID], tblMembers.Surname, tblMembers.DOB, DateDiff("yyyy",[DOB],Date())+(Format([DOB],"mmdd")>Format(Date(),"mmdd")) AS Age, IIf([Age]<14,"J14",IIf([Age]<16,"J16",IIf([Age]<18,"J18","Senior"))) AS [Age Band]
FROM tblMembers
WHERE (((tblMembers.DOB)>DateSerial(Year(Date())-19,1,1)) AND ((tblMembers.Category)="JUN"))
ORDER BY tblMembers.DOB DESC;

-- qryOutingsCrosstab
TRANSFORM Count(tblOutings.[Outing ID]) AS CountOfOutings
SELECT tblBoats.[Boat Name], tblBoats.Class, Count(tblOutings.[Outing ID]) AS [Total Outings]
FROM tblBoats INNER JOIN tblOutings ON tblBoats.[Boat ID] = tblOutings.[Boat ID]
WHERE (((tblOutings.[Outing Date]) Between #1/1/2024# And #12/31/2024#))
GROUP BY tblBoats.[Boat Name], tblBoats.Class
PIVOT Format([Outing Date],"mmm") In ("Jan","Feb","Mar","Apr","May","Jun","Jul","Aug","Sep","Oct","Nov","Dec");

-- qryHoursCrosstabParam
PARAMETERS [Start Date] DateTime, [End Date] DateTime;
TRANSFORM Sum(Nz([Minutes],0)/60) AS Hours
SELECT tblCoaches.[Coach Name]
FROM tblCoaches INNER JOIN (tblSessions INNER JOIN tblSessionCoach ON tblSessions.[Session ID] = tblSessionCoach.[Session ID]) ON tblCoaches.[Coach ID] = tblSessionCoach.[Coach ID]
WHERE (((tblSessions.[Session Date])>=[Start Date] And (tblSessions.[Session Date])<[End Date]+1))
GROUP BY tblCoaches.[Coach Name]
PIVOT tblSessions.[Session Type];

-- qryBoatsNeedingService
SELECT TOP 25 tblBoats.[Boat ID], tblBoats.[Boat Name], tblBoats.[Last Service], Sum(tblOutings.[Distance km]) AS [Km Since Service]
FROM tblBoats INNER JOIN tblOutings ON tblBoats.[Boat ID] = tblOutings.[Boat ID]
WHERE (((tblOutings.[Outing Date])>Nz([tblBoats].[Last Service],#1/1/2000#)))
GROUP BY tblBoats.[Boat ID], tblBoats.[Boat Name], tblBoats.[Last Service]
HAVING (((Sum(tblOutings.[Distance km]))>500))
ORDER BY Sum(tblOutings.[Distance km]) DESC;

-- qryLockerCodes  (codes look like L-12A, L-03B ...)
SELECT tblLockers.[Locker Code], tblLockers.[Member ID], tblLockers.[Paid Until]
FROM tblLockers
WHERE (((tblLockers.[Locker Code]) Like "L-##?") AND ((tblLockers.[Paid Until])<Date() Or (tblLockers.[Paid Until]) Is Null));

-- qrySurnamesAtoF
SELECT DISTINCT tblMembers.Surname
FROM tblMembers
WHERE (((tblMembers.Surname) Like "[A-F]*") AND ((tblMembers.Surname) Not Like "*'*"))
ORDER BY tblMembers.Surname;

-- qryRegattaEntries
SELECT tblEntries.[Entry ID], tblRegattas.[Regatta Name], tblRegattas.[Regatta Date], tblCrews.[Crew Name], tblEntries.[Event Code], IIf([tblEntries].[Fee Paid],"Paid","Due " & Format([tblRegattas].[Closing Date]-7,"dd/mm")) AS [Fee Status], tblEntries.Fee
FROM tblRegattas INNER JOIN (tblCrews INNER JOIN tblEntries ON tblCrews.[Crew ID] = tblEntries.[Crew ID]) ON tblRegattas.[Regatta ID] = tblEntries.[Regatta ID]
WHERE (((tblRegattas.[Regatta Date])>=Date()) AND ((tblEntries.Withdrawn)=No))
ORDER BY tblRegattas.[Regatta Date], tblEntries.[Event Code];

-- qryCrewAverages
SELECT tblCrews.[Crew Name], Count(tblCrewMembers.[Member ID]) AS Rowers, Avg(tblMembers.[Weight kg]) AS [Avg Weight], Round(Avg(DateDiff("d",[DOB],Date())/365.25),1) AS [Avg Age]
FROM tblMembers INNER JOIN (tblCrews INNER JOIN tblCrewMembers ON tblCrews.[Crew ID] = tblCrewMembers.[Crew ID]) ON tblMembers.[Member ID] = tblCrewMembers.[Member ID]
GROUP BY tblCrews.[Crew Name]
HAVING (((Count(tblCrewMembers.[Member ID])) In (1,2,4,8)));

-- qryMembersNoPayment (the unmatched query wizard writes it like this)
SELECT tblMembers.[Member ID], tblMembers.Surname, tblMembers.Joined
FROM tblMembers LEFT JOIN tblPayments ON tblMembers.[Member ID] = tblPayments.[Member ID]
WHERE (((tblPayments.[Member ID]) Is Null) AND ((tblMembers.Joined)<#3/31/2024#));

-- qryMonthlyIncome
SELECT Format([Date Paid],"yyyy-mm") AS [Month], tblPayments.Method, Sum(tblPayments.Amount) AS Total, Count(*) AS Payments
FROM tblPayments
WHERE (((tblPayments.[Date Paid]) Between DateSerial(Year(Date()),1,1) And Date()) AND ((tblPayments.Voided)=False))
GROUP BY Format([Date Paid],"yyyy-mm"), tblPayments.Method
ORDER BY Format([Date Paid],"yyyy-mm"), tblPayments.Method;

-- qryAllContacts
SELECT "Member" AS Kind, [Surname] & ", " & [First Name] AS Name, Email FROM tblMembers WHERE Email Is Not Null
UNION
SELECT "Coach", [Coach Name], [Coach Email] FROM tblCoaches WHERE [Coach Email] Is Not Null
UNION SELECT "Supplier", [Supplier Name], Email FROM tblSuppliers
ORDER BY Kind, Name;

-- qrySessionsNextWeek
SELECT tblSessions.[Session ID], tblSessions.[Session Date], WeekdayName(Weekday([Session Date])) AS [Day], tblSessions.[Start Time], tblSessions.[Session Type], (SELECT Count(*) FROM tblBookings AS b WHERE b.[Session ID] = tblSessions.[Session ID]) AS Booked
FROM tblSessions
WHERE (((tblSessions.[Session Date]) Between Date() And Date()+7))
ORDER BY tblSessions.[Session Date], tblSessions.[Start Time];

-- qryAppendSeasonFees  (run once a year)
INSERT INTO tblFees ( Season, Category, Amount )
SELECT [Forms]![frmFees]![txtSeason]+1 AS NewSeason, tblFees.Category, Round([Amount]*1.03,0) AS NewAmount
FROM tblFees
WHERE (((tblFees.Season)=[Forms]![frmFees]![txtSeason]));

-- qryAppendPayment
INSERT INTO tblPayments ( [Member ID], Season, Amount, [Date Paid], Method, Voided )
VALUES ([Forms]![frmPay]![cboMember], [Forms]![frmPay]![txtSeason], [Forms]![frmPay]![txtAmount], Date(), "CARD", False);

-- qryUpdateLapsed
UPDATE tblMembers SET tblMembers.Active = False, tblMembers.[Lapsed On] = Date()
WHERE (((tblMembers.Active)=True) AND ((tblMembers.[Member ID]) Not In (SELECT [Member ID] FROM tblPayments WHERE Season>=Year(Date())-1)));

-- qryUpdateBoatService
UPDATE tblBoats INNER JOIN tblServiceLog ON tblBoats.[Boat ID] = tblServiceLog.[Boat ID] SET tblBoats.[Last Service] = [tblServiceLog].[Service Date], tblBoats.Notes = IIf(IsNull([tblBoats].[Notes]),"",[tblBoats].[Notes] & Chr(13) & Chr(10)) & "Serviced " & Format([tblServiceLog].[Service Date],"d mmm yyyy")
WHERE (((tblServiceLog.[Service Date])>Nz([tblBoats].[Last Service],#1/1/1900#)) AND ((tblServiceLog.Posted)=False));

-- qryDeleteOldBookings
DELETE DISTINCTROW tblBookings.*
FROM tblBookings INNER JOIN tblSessions ON tblBookings.[Session ID] = tblSessions.[Session ID]
WHERE (((tblSessions.[Session Date])<DateAdd("m",-18,Date())));

-- qryDeleteVoided
DELETE tblPayments.Voided, tblPayments.[Date Paid]
FROM tblPayments
WHERE (((tblPayments.Voided)=True) AND ((tblPayments.[Date Paid])<#1/1/2022#));

-- qryMakeArchive
SELECT tblOutings.* INTO tblOutingsArchive IN 'C:\Club\Archive\club_archive.accdb'
FROM tblOutings
WHERE (((tblOutings.[Outing Date])<#1/1/2020#));

-- qryWaterTimes (outings started early or late, times as #hh:nn#)
SELECT tblOutings.[Outing ID], tblOutings.[Outing Date], tblOutings.[Start Time], tblOutings.[Boat ID]
FROM tblOutings
WHERE (((tblOutings.[Start Time])<#6:00:00 AM# Or (tblOutings.[Start Time])>#20:30:00#))
ORDER BY tblOutings.[Outing Date] DESC
WITH OWNERACCESS OPTION;

-- qryCoachRates
SELECT c.[Coach Name], c.Rate, DLookUp("[Rate]","tblRateCard","[Grade]='" & [c].[Grade] & "'") AS [Card Rate], c.Rate-Nz(DLookUp("[Rate]","tblRateCard","[Grade]='" & [c].[Grade] & "'"),0) AS Diff, c.[Weekly Minutes]\60 AS Hrs, c.[Weekly Minutes] Mod 60 AS Mins
FROM tblCoaches AS c
WHERE c.Active<>0
ORDER BY c.[Coach Name];
