-- A line comment after SELECT ends that line: the list starts under where it would have
-- started, in a derived table too.
select -- the key first
  id, name
from dbo.customers

select c.id from (select distinct -- newest only
  id, max(changed) as changed from dbo.history group by id) c
