-- A block holding a part that no class binds (an INSERT with an error-logging clause) is laid
-- out by the fallback formatter, every token kept; the block after it has its own layout.
declare
  v_grade char(1);
begin
  for r in (select score from results) loop
    insert into graded (score, grade) values (r.score, v_grade) log errors reject limit 10;
  end loop;
end;
/
begin
  archive_results; purge_results(30);
end;
/
