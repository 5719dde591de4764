-- Units whose SQL holds a part the grammar reads into no tree (the inside of TABLE ( ... ),
-- PIVOT, UNPIVOT and XMLTABLE, IGNORE NULLS, LOG ERRORS) are laid out by their classes: those
-- words are written as they stand.
declare
  v_grade char(1);
begin
  for r in (select column_value score from table(v_scores)) loop
    insert into graded (score, grade) values (r.score, v_grade) log errors reject limit 10;
  end loop;
end;
/
create or replace procedure load_quarters as
begin
  insert into quarter_totals
  select * from (select region, quarter, amount from sales)
  pivot (sum(amount) for quarter in ('Q1' as q1, 'Q2' as q2));
  insert into quarter_rows
  select * from quarter_totals unpivot include nulls (amount for quarter in (q1, q2));
end load_quarters;
/
create or replace function first_price(p_doc xmltype) return number is
  v_price number;
begin
  select first_value(x.price ignore nulls) over (order by x.id) into v_price
  from xmltable('/items/item' passing p_doc columns id number path '@id', price number path 'price') x
  where rownum = 1;
  return v_price;
end first_price;
/
