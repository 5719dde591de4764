-- Queries: WITH items on their own lines, SELECT, FROM and WHERE starting lines, each axis on
-- its own line, sets and tuples one element a line, short calls on one line, long ones broken.
SELECT Sum({[a], [b]}) ON 0 FROM [c];
SELECT f([aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa]) ON 0, f([aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa]) ON 1 FROM [c];
SELECT {} ON 0 FROM [c];
WITH MEMBER [Measures].[Band] AS CASE WHEN [Measures].[Sales] > 1000 THEN 'High' ELSE 'Low' END, SOLVE_ORDER = 5 SET [Top] AS TopCount([Product].[Product].Members, 10, [Measures].[Sales]) SELECT NON EMPTY {[Measures].[Sales], [Measures].[Band]} ON COLUMNS, NON EMPTY CrossJoin([Top], [Date].[Year].Children) DIMENSION PROPERTIES MEMBER_CAPTION ON ROWS, [Store].[Region].Members ON AXIS(2) FROM [Sales] WHERE ([Date].[Year].&[2024], [Channel].[Web]) CELL PROPERTIES VALUE, FORMATTED_VALUE;
SELECT [Measures].[Sales] ON 0 FROM (SELECT {[Date].[Year].&[2023], [Date].[Year].&[2024]} ON 0 FROM [Sales]) WHERE Filter([Store].[Store].Members, [Measures].[Sales] > 0);
