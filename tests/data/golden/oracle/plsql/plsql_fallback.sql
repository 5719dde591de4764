-- A block holding statements whose classes do not bind yet (IF, a loop over a query, CASE) is
-- laid out by the fallback formatter, every token kept; the block after it has its own layout.
declare
  v_grade char(1);
begin
  for r in (select score from results) loop
    if r.score >= 90 then v_grade := 'A'; else v_grade := 'B'; end if;
    v_grade := case when r.score > 50 then 'P' else 'F' end;
  end loop;
end;
/
begin
  archive_results; purge_results(30);
end;
/
