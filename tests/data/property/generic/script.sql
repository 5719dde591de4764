-- Generic SQL: set operations with add-missing-semicolon, comments and literals
select 1 union select 2
select a from (select a from t union select a from u) d
with x as (select 1 as n union all select 2) select n from x
-- a comment with <markup> & an ampersand
select 'it''s', "quoted ""name""" from t where a <> 'x':'a'
