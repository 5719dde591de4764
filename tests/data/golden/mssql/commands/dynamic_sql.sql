-- Dynamic SQL: variables, option commands, procedure calls and string commands, the execution
-- context.
set transaction isolation level read committed
set identity_insert dbo.Orders on
set @sql = N'select OrderId, Total from dbo.Orders where CustomerId = @c'
set @total += (select sum(Total) from dbo.Orders)
exec sp_executesql @sql, N'@c int', @c = 42
exec @rc = dbo.usp_archive @cutoff = '2020-01-01', @moved = @moved output with recompile
exec ('select name from sys.tables where name like ''Ord%''')
exec (N'update dbo.Orders set Note = ''it''''s late'' where Total > 100')
exec ('exec (''select 1 as one'')')
exec ('select ' + @columns + ' from dbo.Orders') at remote_server
execute as user = 'auditor' with no revert
execute as login = 'loader' with cookie into @cookie
revert with cookie = @cookie
