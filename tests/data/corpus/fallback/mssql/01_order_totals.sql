-- Recomputes the totals of one order inside a transaction, without semicolons
create or alter procedure dbo.RecalcOrderTotals
    @OrderId int,
    @Discount decimal(5,2) = 0
as
begin
    set nocount on
    declare @total money, @lines int
    begin tran
    update o set o.Total = (select sum(l.Qty * l.Price) from dbo.OrderLines l where l.OrderId = o.OrderId)
    from dbo.Orders o where o.OrderId = @OrderId
    select @lines = count(*) from dbo.OrderLines where OrderId = @OrderId
    if @lines = 0 rollback transaction
    else commit transaction
    set @total %= 100
    set @lines &= 255
    return -1
end
GO
