-- Maintenance of the planning cube: write-back, actions, cell calculations and a global cube.
-- None of these forms is modelled; the fallback formatter lays them out.

UPDATE CUBE [Planning]
SET ([Measures].[Plan Amount], [Date].[Fiscal].[Month].&[2025]&[7], [Cost Center].[Cost Center].&[410]) = 125000
    USE_WEIGHTED_ALLOCATION BY [Measures].[Actual Amount] / [Measures].[Actual Amount Total];

ALTER CUBE [Planning] UPDATE DIMENSION [Cost Center].[Cost Center], DEFAULT_MEMBER = '[Cost Center].[Cost Center].&[100]';

CREATE ACTION [Planning].[Open Cost Center Report]
FOR [Cost Center].[Cost Center].Members
AS '"https://reports.example.org/costcenter?id=" + [Cost Center].[Cost Center].CurrentMember.Properties("Key")',
TYPE = 'URL', CAPTION = 'Cost center report';

CREATE CELL CALCULATION [Planning].[Capped Variance]
FOR '({[Measures].[Variance]})'
AS 'IIF([Measures].[Variance] > 1000000, 1000000, CalculationPassValue([Measures].[Variance], -1, RELATIVE))',
CONDITION = '[Measures].[Variance] > 0', SOLVE_ORDER = 20;

CREATE GLOBAL CUBE [Planning Extract]
STORAGE 'C:\Exports\planning_extract.cub'
FROM [Planning] (MEASURE [Planning].[Plan Amount], DIMENSION [Planning].[Date]);

/* Calculation script part with IF and CASE statements */
IF [Measures].CurrentMember IS [Measures].[Plan Amount] THEN
    FORMAT_STRING(THIS) = "#,##0"
END IF;

CASE [Scenario].[Scenario].CurrentMember
    WHEN [Scenario].[Scenario].&[Plan] THEN THIS = [Measures].[Plan Amount]
    ELSE THIS = NULL
END CASE;

REFRESH CUBE [Planning];
DROP ACTION [Planning].[Open Cost Center Report];
DROP CELL CALCULATION [Planning].[Capped Variance];
