-- UPDATE and DELETE: SET, FROM and WHERE start lines and are padded to six columns; the second
-- FROM of DELETE too; OUTPUT and OPTION on lines of their own; WHERE CURRENT OF.
update o set o.Status = 'shipped', o.ShippedAt = getdate() output deleted.Status, inserted.Status from dbo.Orders o join dbo.Shipments s on s.OrderId = o.OrderId where s.Done = 1 and o.Status <> 'shipped' option (maxdop 1)
update dbo.Orders set Status = 'seen' where current of order_cursor
delete from dbo.Orders where OrderDate < '2020-01-01' and Archived = 1
delete o from dbo.Orders o left join dbo.Customers c on c.Id = o.CustomerId where c.Id is null
delete top (100) from dbo.Queue output deleted.* into archive.Queue where Processed = 1
