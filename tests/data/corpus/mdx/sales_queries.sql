/* Sales analysis queries for the retail cube.
   Run against the [Retail Sales] cube of the reporting server. */

-- Monthly sales of the current year with the share of each month
WITH
  MEMBER [Measures].[Month Share] AS
    [Measures].[Sales Amount] / ([Measures].[Sales Amount], [Date].[Calendar].CurrentMember.Parent),
    FORMAT_STRING = 'Percent', SOLVE_ORDER = 10
SELECT NON EMPTY {[Measures].[Sales Amount], [Measures].[Month Share]} ON COLUMNS,
       NON EMPTY Descendants([Date].[Calendar].[Calendar Year].&[2024], [Date].[Calendar].[Month], SELF) ON ROWS
FROM [Retail Sales]
WHERE ([Store].[Region].[Europe], [Channel].[Channel].&[2]);

// Ten best products by margin, with their category
WITH SET [Best Products] AS
       TopCount(NonEmptyCrossJoin([Product].[Product].[Product].Members, {[Measures].[Margin]}), 10, [Measures].[Margin])
     MEMBER [Measures].[Margin Band] AS
       CASE
         WHEN [Measures].[Margin] > 100000 THEN 'High'
         WHEN [Measures].[Margin] > 10000 THEN 'Medium'
         ELSE 'Low'
       END
SELECT {[Measures].[Margin], [Measures].[Margin Band]} ON 0,
       [Best Products] DIMENSION PROPERTIES MEMBER_CAPTION, [Product].[Product].[Category] ON 1
FROM [Retail Sales]
WHERE [Date].[Fiscal Year].&[2024]
CELL PROPERTIES VALUE, FORMATTED_VALUE, FORE_COLOR;

-- Growth against the same period of last year; empty cells stay empty
WITH MEMBER [Measures].[Sales Last Year] AS
  (ParallelPeriod([Date].[Calendar].[Calendar Year], 1, [Date].[Calendar].CurrentMember), [Measures].[Sales Amount])
MEMBER [Measures].[Growth] AS
  IIF(IsEmpty([Measures].[Sales Last Year]) OR [Measures].[Sales Last Year] = 0, NULL,
      ([Measures].[Sales Amount] - [Measures].[Sales Last Year]) / [Measures].[Sales Last Year]),
  FORMAT_STRING = "#,##0.0%"
SELECT {[Measures].[Sales Amount], [Measures].[Sales Last Year], [Measures].[Growth]} ON COLUMNS,
  Filter([Store].[Store].[Store].Members, [Measures].[Growth] < -0.1) ON ROWS
FROM [Retail Sales]
WHERE [Date].[Calendar].[Quarter].&[2024]&[2];

/* Regions by channel on three axes */
SELECT [Channel].[Channel].Members ON AXIS(0),
       CrossJoin({[Store].[Region].[Europe], [Store].[Region].[America]}, [Date].[Calendar Year].Children) ON AXIS(1),
       {[Measures].[Sales Amount]} ON AXIS(2)
FROM [Retail Sales];

-- A query over a sub-cube: only the last two years and the bike categories
SELECT NON EMPTY Order([Product].[Category].Members, [Measures].[Sales Amount], BDESC) ON COLUMNS,
       [Date].[Calendar Year].Members ON ROWS
FROM (SELECT {[Date].[Calendar Year].&[2023]:[Date].[Calendar Year].&[2024]} ON COLUMNS,
             {[Product].[Category].&[1], [Product].[Category].&[3]} ON ROWS
      FROM [Retail Sales])
WHERE [Measures].[Sales Amount];

-- Rolling three-month average
WITH MEMBER [Measures].[Rolling Average] AS
  Avg(LastPeriods(3, [Date].[Calendar].CurrentMember), [Measures].[Sales Amount])
SELECT {[Measures].[Sales Amount], [Measures].[Rolling Average]} ON 0,
  [Date].[Calendar].[Month].&[2024]&[1]:[Date].[Calendar].[Month].&[2024]&[12] ON 1
FROM [Retail Sales];

-- Year to date and a rank among the stores
WITH MEMBER [Measures].[Sales YTD] AS
  Aggregate(PeriodsToDate([Date].[Calendar].[Calendar Year], [Date].[Calendar].CurrentMember), [Measures].[Sales Amount])
MEMBER [Measures].[Store Rank] AS
  Rank([Store].[Store].CurrentMember, Order([Store].[Store].[Store].Members, [Measures].[Sales Amount], BDESC))
SET [Open Stores] AS Except([Store].[Store].[Store].Members, {[Store].[Store].&[17], [Store].[Store].&[42]})
SELECT {[Measures].[Sales YTD], [Measures].[Store Rank]} ON COLUMNS,
  Head(Order([Open Stores], [Measures].[Sales YTD], BDESC), 25) ON ROWS
FROM [Retail Sales]
WHERE ([Date].[Calendar].[Month].&[2024]&[6]);

-- Rows behind one cell
DRILLTHROUGH 500
SELECT ([Measures].[Sales Amount], [Date].[Calendar Year].&[2024], [Store].[Region].[Europe]) ON 0
FROM [Retail Sales]
RETURN [Sales].[Sales Amount], [Sales].[Order Quantity], NAME([$Product].[Product]), KEY([$Date].[Date]), [$Store].[Store];
