-- Loading and defining: BULK INSERT with its options, CREATE TYPE in its three forms,
-- CREATE STATISTICS, DROP ... IF EXISTS, and rowset sources with their query strings.
drop table if exists staging.OrderImport;
drop procedure if exists dbo.usp_Import;
create type dbo.Money4 from decimal(19, 4) not null;
create type dbo.GeoPoint external name GeoLib.[GeoLib.Point];
create type dbo.OrderLineList as table (LineNo int not null primary key, Item varchar(40) null, Quantity int check (Quantity > 0), Total as Quantity * 2);
bulk insert staging.OrderImport from '\\fileserver\drop\orders.csv' with (fieldterminator = ',', rowterminator = '\n', firstrow = 2, order (OrderId asc, LineNo), tablock);
bulk insert staging.Notes from 'c:\load\notes.txt';
create statistics st_orders_date on dbo.Orders (OrderDate, CustomerId) where OrderDate > '20200101';
select o.OrderId, h.BackupName from openrowset('SQLOLEDB', 'Server=(local);Trusted_Connection=yes;', 'SET FMTONLY OFF; EXEC(''RESTORE HEADERONLY FROM DISK = N''''c:\x.bak'''''')') as h cross join dbo.Orders o;
select * from openrowset('SQLOLEDB', 'srv1'; 'reader'; 'secret', Sales.dbo.Customers) as d;
select * from openrowset('MSDASQL', 'Driver={SQL Server};Server=srv1;Trusted_Connection=yes;', N'  select name, id from master.dbo.sysdatabases where id > 4 order by name  ') as s;
select * from openrowset(bulk 'c:\data\orders.dat', formatfile = 'c:\data\orders.fmt', firstrow = 2) as b;
select c.* from openxml(@doc, '/root/customer', 2) with (CustomerId int '@id', Name varchar(40) 'name', City varchar(20)) as c;
