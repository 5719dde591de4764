-- Found by the fuzzer: a line of a command the script runner does not know goes on with a
-- line-final "-"; the "-" stays at the end of the line it ends.
       method_opt       => 'FOR ALL COLUMNS SIZE AUTO', -
       cascade          => true)

column object_name format a30 heading 'Object'
select object_name from user_objects;
