-- Trigger headers: ON, the firing words with their events, WITH and NOT FOR REPLICATION each
-- open a line before AS; the body is indented under AS.
create trigger dbo.trg_Orders_Audit on dbo.Orders after insert, update
as
begin
    if update(Status)
        insert into dbo.OrderAudit (OrderId, ChangedAt)
        select i.OrderId, sysdatetime() from inserted as i
end
go
create trigger dbo.trg_Orders_View on dbo.vOrders with encryption instead of delete not for replication
as
update dbo.Orders set Deleted = 1 where OrderId in (select OrderId from deleted)
go
create trigger trg_SchemaGuard on database for create_table, alter_table
as
print 'schema changes are logged'
go
