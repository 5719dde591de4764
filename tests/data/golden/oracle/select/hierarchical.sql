-- A hierarchical query: START WITH and CONNECT BY each start a line at the query column, PRIOR
-- stays with its operand, ORDER SIBLINGS BY is padded like ORDER BY.
select employee_id, last_name, level from employees start with manager_id is null connect by nocycle prior employee_id = manager_id order siblings by last_name;
-- CONNECT BY written first, and an optimizer hint after SELECT.
select /*+ first_rows(10) */ id, parent_id from tree connect by prior id = parent_id start with parent_id = 0;
