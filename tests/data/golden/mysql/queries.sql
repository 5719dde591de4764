-- Queries: select options and hints, joins with USING and index hints, GROUP BY and HAVING,
-- ORDER BY with both LIMIT forms, the locking clauses, set operations, and the MySQL functions.
select distinct sql_calc_found_rows c.id, c.name as customer, count(*) orders
from customers c force index (ix_name) inner join orders o on o.customer_id = c.id
left join regions r using (region_id)
where c.active = 1 and o.placed between '2024-01-01' and '2024-12-31'
group by c.id, c.name having count(*) > 2
order by orders desc limit 10, 20;
select id from t where a in (1, 2, 3) and b not like 'x%' escape '!' limit 5 offset 10 for update;
select * from t lock in share mode;
(select id from a) union all (select id from b) order by id;
select group_concat(distinct name order by name separator ', ') names,
       cast(total as decimal(10,2)) t, convert(code using utf8),
       trim(both ' ' from title), date_sub(now(), interval 7 day),
       timestampdiff(day, created, now()), substring(s from 2 for 3)
from items where exists (select 1 from stock where stock.item_id = items.id);
