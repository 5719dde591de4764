-- A "[" inside a bracketed name is text of it: the name ends at its first "]", and the "--"
-- after the broken statement begins a comment.
UPDATE t SET a = f([x.[y], c;

--l].[S],"d")
WHERE ((a)>1);
