-- A block holding a part whose class does not bind yet (an UPDATE) is laid out by the
-- fallback formatter, every token kept; the block after it has its own layout.
declare
  v_grade char(1);
begin
  for r in (select score from results) loop
    update results set grade = v_grade where score = r.score;
  end loop;
end;
/
begin
  archive_results; purge_results(30);
end;
/
