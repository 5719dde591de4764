-- The Access statements: PARAMETERS on one line, TRANSFORM with the query laid out by its own
-- rules and PIVOT on a new line, then INSERT, UPDATE, DELETE, CREATE TABLE and ALTER TABLE ADD.
parameters [Start Date] DateTime, MinQty Short;
transform sum(Quantity) as Qty select WareName from Sales where SaleDate >= [Start Date] group by WareName pivot Format(SaleDate, "mmm") in ("Jan", "Feb");
insert into Carriers (TradingName, Phone) values ('Fast', '555-0100');
update Wares set UnitPrice = UnitPrice * 1.1 where RangeID = 2;
delete from Carriers where TradingName = 'Fast';
create table Notes (NoteID long not null, Body memo, Created date, constraint PK_Notes primary key (NoteID));
alter table Notes add Author text(50), Done yesno;
