/* club_hand_queries.sql
   Queries typed by hand for the membership secretary, kept in a text file and pasted
   into SQL view when needed.  Dates are US style inside #...# as the database wants them. */

-- who still owes for the season (parameter asked for when it runs)
parameters [Season?] short, [Minimum owed] currency;
select m.[Member ID],
       m.Surname & ", " & m.[First Name] as Member,
       f.Amount as Fee,
       nz(p.PaidTotal, 0) as Paid,
       f.Amount - nz(p.PaidTotal, 0) as Owed
from (tblMembers as m
      inner join tblFees as f on m.Category = f.Category)
      left join (select [Member ID], Season, sum(Amount) as PaidTotal
                 from tblPayments
                 where Voided = false
                 group by [Member ID], Season) as p
        on (m.[Member ID] = p.[Member ID]) and (f.Season = p.Season)
where f.Season = [Season?]
  and m.Active = true
  and f.Amount - nz(p.PaidTotal, 0) >= [Minimum owed]
order by f.Amount - nz(p.PaidTotal, 0) desc, m.Surname;

-- boats by usage this year, with a usage band
select b.[Boat Name],
       b.Class,
       count(o.[Outing ID]) as Outings,
       sum(o.[Distance km]) as Km,
       iif(sum(o.[Distance km]) is null, "unused",
           iif(sum(o.[Distance km]) < 200, "light",
           iif(sum(o.[Distance km]) < 1000, "normal", "heavy"))) as Band
from tblBoats as b
     left join tblOutings as o
       on (b.[Boat ID] = o.[Boat ID])
      and (o.[Outing Date] >= DateSerial(Year(Date()), 1, 1))
group by b.[Boat Name], b.Class
order by sum(o.[Distance km]) desc;

-- members whose phone numbers look wrong: not starting 0, or with letters in them
select [Member ID], Surname, Phone
from tblMembers
where Phone not like "0*"
   or Phone like "*[A-Z]*"
   or len(Phone) < 10
   or Phone like "##########?*";

-- distinctrow over a one-to-many join: one row per member even with several lockers
select distinctrow tblMembers.*
from tblMembers inner join tblLockers on tblMembers.[Member ID] = tblLockers.[Member ID]
where tblLockers.[Paid Until] >= #4/1/2025#;

-- top 5 percent of rowers by distance, ties kept
select top 5 percent m.Surname, m.[First Name], sum(o.[Distance km]) as Km
from (tblMembers as m
      inner join tblOutingCrew as oc on m.[Member ID] = oc.[Member ID])
      inner join tblOutings as o on oc.[Outing ID] = o.[Outing ID]
where o.[Outing Date] between #1/1/2024# and #12/31/2024 23:59:59#
group by m.Surname, m.[First Name]
order by sum(o.[Distance km]) desc;

-- monthly crosstab of payments by method, months as column headings
transform sum(p.Amount) as Total
select p.Method
from tblPayments as p
where p.Voided = false
  and year(p.[Date Paid]) = year(date())
group by p.Method
pivot "M" & format(month(p.[Date Paid]), "00");

-- crosstab with a parameter and fixed column headings, asked for by the treasurer
PARAMETERS [Which year] Long;
TRANSFORM Nz(Sum(tblPayments.Amount),0) AS SumOfAmount
SELECT tblMembers.Category, Sum(tblPayments.Amount) AS [Year Total]
FROM tblMembers INNER JOIN tblPayments ON tblMembers.[Member ID] = tblPayments.[Member ID]
WHERE Year(tblPayments.[Date Paid]) = [Which year]
GROUP BY tblMembers.Category
PIVOT Switch(Month([Date Paid]) <= 3, "Q1", Month([Date Paid]) <= 6, "Q2", Month([Date Paid]) <= 9, "Q3", True, "Q4") In ("Q1", "Q2", "Q3", "Q4");

-- members in a category picked on the form, or all when the box is empty
select *
from tblMembers
where (Category = [Forms]![frmReports]![cboCategory] or [Forms]![frmReports]![cboCategory] is null)
  and Surname like [Forms]![frmReports]![txtSurname] & "*";

-- coaches with no session in the last 90 days
select c.[Coach ID], c.[Coach Name]
from tblCoaches as c
where not exists (select *
                  from tblSessionCoach as sc inner join tblSessions as s
                    on sc.[Session ID] = s.[Session ID]
                  where sc.[Coach ID] = c.[Coach ID]
                    and s.[Session Date] > date() - 90)
  and c.Active = yes;

-- sessions over capacity
select s.[Session ID], s.[Session Date], s.Capacity, count(b.[Booking ID]) as Booked
from tblSessions as s inner join tblBookings as b on s.[Session ID] = b.[Session ID]
group by s.[Session ID], s.[Session Date], s.Capacity
having count(b.[Booking ID]) > s.Capacity;

-- fix up the e-mail addresses typed with capitals or blanks
update tblMembers
set Email = lcase(trim(Email))
where Email is not null
  and (Email <> lcase(trim(Email)) or Email like "* *");

-- move the lapsed members' lockers back to the pool
update tblLockers inner join tblMembers on tblLockers.[Member ID] = tblMembers.[Member ID]
set tblLockers.[Member ID] = null,
    tblLockers.[Paid Until] = null,
    tblLockers.Notes = "freed " & format(date(), "yyyy-mm-dd") & " (was " & tblMembers.Surname & ")"
where tblMembers.Active = false;

-- copy last season's bookings into the history table
insert into tblBookingHistory ([Booking ID], [Session ID], [Member ID], Booked, Archived)
select b.[Booking ID], b.[Session ID], b.[Member ID], b.Booked, now()
from tblBookings as b
where b.Booked < #9/1/2024#;

delete from tblBookings where Booked < #9/1/2024#;

-- new tables for the regatta module
create table tblRegattas (
    [Regatta ID] counter constraint pkRegattas primary key,
    [Regatta Name] text(100) not null,
    [Regatta Date] datetime not null,
    [Closing Date] datetime,
    Venue text(80),
    [Entry Fee] currency default 0
);

create table tblEntries (
    [Entry ID] autoincrement primary key,
    [Regatta ID] long not null,
    [Crew ID] long not null,
    [Event Code] text(10),
    Fee currency,
    [Fee Paid] yesno,
    Withdrawn bit,
    constraint fkEntriesRegatta foreign key ([Regatta ID]) references tblRegattas ([Regatta ID]) on delete cascade
);

create unique index ixEntryEvent on tblEntries ([Regatta ID], [Crew ID], [Event Code]) with disallow null;

alter table tblMembers add column [Lapsed On] datetime;

drop index ixOldPhone on tblMembers;

drop table tblTempImport;
