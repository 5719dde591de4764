-- A column named N, X or B followed by a string alias: a blank stays between them
SELECT N 'count', X 'x axis', B 'flag'
FROM dbo.Points;

SELECT p.N 'count', N'national'
FROM dbo.Points p;
