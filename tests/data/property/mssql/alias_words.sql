-- Alias names that are keywords elsewhere
SELECT a AS top, b AS left, u AS some, v AS right
FROM dbo.Pos;

SELECT p.x AS [top], p.y AS "left"
FROM dbo.Pos p;
