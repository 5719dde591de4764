-- A plain query block: each clause keyword starts a line and is padded to six columns.
select a,b from t where a=1 and b=2 group by a,b having sum(c)>1 order by a, b desc
