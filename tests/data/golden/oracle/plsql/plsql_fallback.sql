-- A block holding a part whose class does not bind yet (a local procedure) is laid out by the
-- fallback formatter, every token kept; the block after it has its own layout.
declare
  v_grade char(1);
  procedure grade_of(p_score number) is begin v_grade := 'A'; end;
begin
  for r in (select score from results) loop
    grade_of(r.score);
  end loop;
end;
/
begin
  archive_results; purge_results(30);
end;
/
