-- A small T-SQL script: a query with a join, an update and a procedure.
select c.CustomerId, c.Name, sum(o.Amount) as Total
from dbo.Customers c inner join dbo.Orders o on o.CustomerId = c.CustomerId
where o.OrderDate >= '2016-01-01' and c.Region in ('North', 'West')
group by c.CustomerId, c.Name
having sum(o.Amount) > 1000
order by Total desc;

update dbo.Orders set Status = 'Closed' where OrderDate < dateadd(year, -1, getdate());

create procedure dbo.GetCustomer @Id int as
begin
  set nocount on;
  select Name, Region from dbo.Customers where CustomerId = @Id;
end
