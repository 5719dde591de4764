-- an index keeps its brackets on the line of ON; a view's column list breaks around itself one
-- step in from CREATE VIEW, and AS follows at the bracket's column
CREATE INDEX ix_emp_name ON emp (last_name, first_name) TABLESPACE idx STORAGE (INITIAL 64K);
CREATE VIEW emp_v (id, name) AS SELECT id, last_name FROM emp;
