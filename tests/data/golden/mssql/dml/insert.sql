-- INSERT: the column list under the table name, VALUES and OUTPUT padded to the width of
-- INSERT INTO (or of INSERT alone), further rows under the first, the query, EXECUTE and
-- DEFAULT VALUES on lines of their own.
insert into dbo.Orders (OrderId, CustomerId, Amount) values (1, 10, 9.5), (2, 11, 20.0)
insert Orders values (3, 12, 0)
insert into #staging (Id, Name) select c.Id, c.Name from dbo.Customers c where c.Active = 1
insert into @totals (Region, Total) exec dbo.usp_Totals @year = 2024
insert into dbo.Settings default values
insert into dbo.Log (Msg) output inserted.LogId, inserted.Msg into @new (Id, Msg) output inserted.LogId values ('start')
