-- Found by the fuzzer: inside a PL/SQL block a line that begins with a name after a ";" line is
-- PL/SQL, not a command the script runner does not know: its literal runs on over the line end.
BEGIN
  log_it('first line
second line, when then end');
  l_msg := 'it''s
  done';
  c := 'a
b';
  EXIT WHEN l_msg = 'x
y';
END;
/
CREATE OR REPLACE PROCEDURE note_it IS
BEGIN
  l_text := q'[one
two ' three]';
  NULL;
  set_flag('on
off');
END note_it;
/
PROMPT it's done
