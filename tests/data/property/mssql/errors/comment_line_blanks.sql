-- A block comment whose lines end in blanks, with a blank line of blanks and a tab-indented
-- line, in a statement that does not parse: the comment keeps every character.
SELECT a FROM t WHERE b <> 1 /* first  
   
	second */ AND c = (;
