-- substitution variables inside a line follow the word before them; one that begins a line of
-- the script stays at a line start
SELECT * FROM &owner..orders WHERE amount > &min_amount AND region = '&region'
ORDER BY 1;
SELECT id,
&extra_columns FROM t;
