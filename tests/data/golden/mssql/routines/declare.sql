-- DECLARE: one variable, a list of variables with types and values, a run of DECLAREs, a table
-- variable and a cursor.
declare @a int
declare @name nvarchar(100) = N'none', @total money, @when datetime2(3) = sysdatetime()
declare @b int
declare @lines table (OrderId int, Amount money)
declare orders cursor local fast_forward for select OrderId from dbo.Orders where Total > 0
