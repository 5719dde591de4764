-- Collection and object handling in a reporting package: MULTISET operators, IS OF tests, a
-- cursor opened for a query in parentheses, an element of a function's result, TRUNCATE.
create or replace package report_api as
  pragma timestamp('2024-03-01:08:00:00');
  procedure rebuild;
  function merged(a in id_tab, b in id_tab) return id_tab;
end report_api;
/

create or replace package body report_api as
  function merged(a in id_tab, b in id_tab) return id_tab is
    both_ids id_tab;
    only_a   id_tab;
  begin
    both_ids := a multiset union distinct b;
    only_a := a multiset except all b;
    both_ids := both_ids multiset intersect distinct a;
    return both_ids multiset union all only_a;
  end merged;

  procedure rebuild is
    c      sys_refcursor;
    shape  shape_t;
    first  number;
  begin
    truncate table report_cache;
    open c for (select id from report_source where active = 'Y');
    close c;
    if shape is of (only circle_t) then
      first := split_ids('1,2,3', ',')(1);
    elsif shape is not of type (square_t, rect_t) then
      first := pick(1, 2)(3);
    end if;
  end rebuild;
end report_api;
/
