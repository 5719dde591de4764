-- Permissions and the Service Broker: GRANT in its forms, a routine opening a dialog, sending on
-- it and ending it, and a routine that waits for a message and receives the queue's rows.
grant select, insert, update (Quantity, Price) on dbo.OrderLines to SalesRole, AuditRole with grant option
grant all on dbo.Customers to ReportingRole
GRANT  ALTER ANY   DATABASE EVENT NOTIFICATION TO OpsRole
grant execute on object::dbo.usp_LoadOrders to LoaderRole as dbo
grant create table, create view, create procedure to DeveloperRole
go
create procedure dbo.usp_SendOrder @orderId int, @body xml
as
begin
    declare @handle uniqueidentifier;
    begin dialog conversation @handle from service [//Shop/OrderSender] to service '//Shop/OrderReceiver', 'current database' on contract [//Shop/OrderContract] with related_conversation = @orderGroup, lifetime = 600, encryption = off;
    send on conversation @handle message type [//Shop/Order] (@body);
    end conversation @handle with cleanup;
end
go
create procedure dbo.usp_ReceiveOrders
as
begin
    declare @replies table (handle uniqueidentifier, body varbinary(max));
    waitfor (receive top (10) conversation_handle, message_body from dbo.OrderQueue into @replies), timeout 5000;
    receive conversation_handle as handle, message_type_name, cast(message_body as xml) as body from dbo.OrderQueue where conversation_group_id = @group;
    end conversation @handle with error = 50001 description = 'order rejected';
end
