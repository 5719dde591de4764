WITH MEMBER [Measures].[Profit Pct] AS ([Measures].[Sales Amount]-[Measures].[Total Cost])/[Measures].[Sales Amount], FORMAT_STRING='Percent'
SET [Top Products] AS TOPCOUNT([Product].[Product].[Product].MEMBERS,10,[Measures].[Sales Amount])
SELECT {[Measures].[Sales Amount],[Measures].[Profit Pct]} ON COLUMNS, NON EMPTY [Top Products]*[Date].[Calendar Year].CHILDREN ON ROWS
FROM [Adventure Works] WHERE ([Geography].[Country].&[Germany])
