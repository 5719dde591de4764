-- a concatenation in routine code stays on its statement's line; where the script broke the
-- line itself, the continued line stands one step in
CREATE PROCEDURE p(IN a VARCHAR(10))
BEGIN
SET @s = a || '-' || a;
SET @t = a
|| '-'
|| a;
SET @u = a ||
'-';
END
