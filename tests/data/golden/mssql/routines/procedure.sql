-- Routine headers: the parameter list of a procedure and of a function, RETURNS, the WITH
-- options, AS, and the body under them.
create procedure dbo.usp_Orders @customer int, @from date = null, @count int output
with recompile
as
begin
    select @count = count(*) from dbo.Orders where CustomerId = @customer and OrderDate >= @from;
    return @count;
end
go
create function dbo.fn_Net (@gross money, @rate decimal(4, 2) = 0.19)
returns money
with schemabinding
as
begin
    return @gross / (1 + @rate);
end
go
create function dbo.fn_Open (@customer int)
returns table
as
return (select OrderId, Total from dbo.Orders where CustomerId = @customer and Status = 'open')
go
