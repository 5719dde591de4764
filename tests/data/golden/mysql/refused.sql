-- Forms the grammar refuses, each laid out by the fallback formatter with every token kept, and
-- a statement the grammar takes between them.
replace into t values (1, 'a');
insert into t values (1) on duplicate key update a = 1;
select a from t where b = 1;
drop table db.t;
