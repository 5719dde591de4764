-- Column definitions of CREATE TABLE under the list options: names and data types lined up,
-- constraints after the columns, computed and sparse columns, a storage clause; an ALTER TABLE
-- with its action on a line of its own, an index with its clauses and a view.
create table dbo.OrderLine (OrderId int not null, LineNo smallint not null, ProductId int not null,
  Quantity int not null check (Quantity > 0), UnitPrice decimal(19,4) not null, Note nvarchar(200) sparse null,
  LineTotal as Quantity * UnitPrice persisted,
  constraint PK_OrderLine primary key (OrderId, LineNo),
  constraint UQ_OrderLine_Product unique( ProductId ,OrderId ),
  constraint FK_OrderLine_Product foreign key ( ProductId) references dbo.Product( ProductId )) on [PRIMARY]
go
alter table dbo.OrderLine with check add constraint CK_OrderLine_Price check (UnitPrice >= 0)
go
create nonclustered index IX_OrderLine_Product on dbo.OrderLine (ProductId, OrderId desc) include (Quantity) where Quantity > 1
go
create view dbo.vOrderTotals with schemabinding as select OrderId, sum(LineTotal) as Total, count_big(*) as Lines from dbo.OrderLine group by OrderId
go
