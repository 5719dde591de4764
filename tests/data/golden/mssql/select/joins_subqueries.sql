-- Joins with ON on its own line under the join keyword, sub-queries in FROM and WHERE, and a
-- set operation with its operator on its own line.
select x from (select y from z) q inner join w on w.k=q.k left join v on v.k = w.k where exists (select 1 from u where u.a = x)
union all
select 2
