-- Session objects of an analysis session: a local cube, a sub-cube and session members.

CREATE SESSION CUBE [Sales Extract] FROM [Retail Sales]
(
  MEASURE [Retail Sales].[Sales Amount],
  MEASURE [Retail Sales].[Order Quantity] HIDDEN,
  DIMENSION [Retail Sales].[Date]
  (
    LEVEL [(All)],
    LEVEL [Calendar Year],
    LEVEL [Month] GROUPING
  ),
  DIMENSION [Retail Sales].[Product]
  (
    LEVEL [(All)],
    LEVEL [Category],
    GROUP [Bikes and Parts]
    (
      MEMBER [Retail Sales].[Product].[Category].&[1],
      MEMBER [Retail Sales].[Product].[Category].&[2]
    )
  )
);

CREATE SUBCUBE [Retail Sales] AS
SELECT {[Date].[Calendar Year].&[2024]} ON COLUMNS,
       {[Store].[Region].[Europe]} ON ROWS
FROM [Retail Sales];

CREATE SESSION MEMBER [Retail Sales].[Measures].[Average Order] AS
    [Measures].[Sales Amount] / [Measures].[Order Quantity], FORMAT_STRING = 'Currency';

CREATE HIDDEN SET [Retail Sales].[Key Stores] AS {[Store].[Store].&[3], [Store].[Store].&[11]};

SELECT {[Measures].[Sales Amount], [Measures].[Average Order]} ON COLUMNS,
       [Key Stores] ON ROWS
FROM [Retail Sales];

DROP SET [Retail Sales].[Key Stores];
DROP SESSION MEMBER [Retail Sales].[Measures].[Average Order];
DROP SUBCUBE [Retail Sales];
CALL ClearCache.ForCube('Retail Sales');
CLEAR CALCULATIONS;
