-- bracketed member names and a slicer in brackets
SELECT [Measures].[Sales] ON COLUMNS FROM [Cube] WHERE ([Time].[2003])
