-- Queries laid out by their own rules next to statements that still go to the fallback
-- formatter.
select a,b from t where a=1
update t set a=2 where b=3
select top 10 c from u order by c
