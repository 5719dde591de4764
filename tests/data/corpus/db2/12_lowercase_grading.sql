-- <ScriptOptions statementTerminator="@"/>
-- Grading procedure written in lower case throughout, run with the at sign as terminator.
create procedure reg.grade_term (in p_term char(6), out p_graded integer)
  specific grade_term_v1
  language sql
  modifies sql data
begin not atomic
  declare v_student integer;
  declare v_points decimal(5,2) default 0;
  declare at_end smallint default 0;
  declare no_grade condition for sqlstate '02000';
  declare c_results cursor with hold for
    select student_id, sum(points)
      from reg.results
     where term = p_term
     group by student_id
     order by sum(points) desc nulls last;
  declare continue handler for not found set at_end = 1;

  set p_graded = 0;
  open c_results;
  read_loop: loop
    fetch c_results into v_student, v_points;
    if at_end = 1 then
      leave read_loop;
    end if;
    merge into reg.grades g
    using (values (v_student, p_term, v_points)) as s (student_id, term, points)
       on g.student_id = s.student_id and g.term = s.term
     when matched then
       update set g.points = s.points
     when not matched then
       insert (student_id, term, points) values (s.student_id, s.term, s.points)
     else ignore;
    set p_graded = p_graded + 1;
  end loop read_loop;
  close c_results;
  if p_graded = 0 then
    signal no_grade set message_text = 'nothing graded';
  end if;
end@

create trigger reg.grades_stamp
  no cascade before insert on reg.grades
  referencing new as n
  for each row
begin atomic
  set n.graded_at = current timestamp;
end@

select student_id, points
  from reg.grades
 where term = '2024S1'
 order by points desc
 fetch first 10 rows only@

call reg.grade_term('2024S1', ?)@
