/*-- Calculation script of the Energy Usage cube.                                   --*/
/*-- The CALCULATE command controls the aggregation of leaf cells in the cube.       --*/
/*-- Edited by hand in the script view; keep CALCULATE first.                        --*/
CALCULATE;

// ------------------------------------------------------------------
// Basic ratios
// ------------------------------------------------------------------
CREATE MEMBER CURRENTCUBE.[Measures].[Cost per kWh]
 AS IIF([Measures].[kWh] = 0, NULL, [Measures].[Cost] / [Measures].[kWh]),
FORMAT_STRING = "#,##0.0000",
NON_EMPTY_BEHAVIOR = { [Measures].[Cost] },
VISIBLE = 1 ,  DISPLAY_FOLDER = 'Ratios' ,  ASSOCIATED_MEASURE_GROUP = 'Readings'  ;

CREATE MEMBER CURRENTCUBE.[Measures].[Load Factor]
 AS IIF([Measures].[Peak kW] * [Measures].[Hours In Period] = 0, NULL,
        [Measures].[kWh] / ([Measures].[Peak kW] * [Measures].[Hours In Period])),
FORMAT_STRING = "Percent",
VISIBLE = 1 ,  DISPLAY_FOLDER = 'Ratios' ,  ASSOCIATED_MEASURE_GROUP = 'Readings'  ;

CREATE MEMBER CURRENTCUBE.[Measures].[Budget Variance kWh]
 AS [Measures].[kWh] - [Measures].[Budget kWh],
FORMAT_STRING = "#,##0;-#,##0;0",
FORE_COLOR = IIF([Measures].[kWh] > [Measures].[Budget kWh], 255 /*red*/, 32768 /*green*/),
VISIBLE = 1 ,  DISPLAY_FOLDER = 'Budget'  ;

CREATE MEMBER CURRENTCUBE.[Measures].[Budget Variance %]
 AS IIF(IsEmpty([Measures].[Budget kWh]) OR [Measures].[Budget kWh] = 0, NULL,
        [Measures].[Budget Variance kWh] / [Measures].[Budget kWh]),
FORMAT_STRING = "0.0%;-0.0%",
VISIBLE = 1 ,  DISPLAY_FOLDER = 'Budget'  ;

-- hidden helper: days with at least one reading
CREATE MEMBER CURRENTCUBE.[Measures].[Days With Readings]
 AS Count(Filter(Descendants([Date].[Calendar].CurrentMember, [Date].[Calendar].[Day]),
                 NOT IsEmpty([Measures].[Readings Count]))),
VISIBLE = 0  ;

CREATE MEMBER CURRENTCUBE.[Measures].[Avg Daily kWh]
 AS [Measures].[kWh] / [Measures].[Days With Readings],
FORMAT_STRING = "#,##0.0",
NON_EMPTY_BEHAVIOR = { [Measures].[kWh] },
VISIBLE = 1 ,  DISPLAY_FOLDER = 'Ratios'  ;

// ------------------------------------------------------------------
// Named sets
// ------------------------------------------------------------------
CREATE SET CURRENTCUBE.[Top 20 Sites by kWh]
 AS TopCount([Site].[Site].[Site].Members, 20, [Measures].[kWh]),
DISPLAY_FOLDER = 'Site Sets'  ;

CREATE DYNAMIC SET CURRENTCUBE.[Sites Over Budget]
 AS Filter([Site].[Site].[Site].Members,
           [Measures].[kWh] > [Measures].[Budget kWh] * 1.1),
DISPLAY_FOLDER = 'Site Sets'  ;

CREATE SET CURRENTCUBE.[Last 13 Months]
 AS Tail(NonEmpty([Date].[Calendar].[Month].Members, [Measures].[Readings Count]), 13)  ;

CREATE SET CURRENTCUBE.[Half Hourly Meters]
 AS Exists([Meter].[Meter].[Meter].Members, {[Meter].[Profile Class].&[00]}, 'Readings')  ;

// ------------------------------------------------------------------
// Date calculations: a utility hierarchy [Date Tool].[Period Calc]
// whose default member is [Current]; the others are scoped below.
// ------------------------------------------------------------------
CREATE MEMBER CURRENTCUBE.[Date Tool].[Period Calc].[YTD] AS NULL, VISIBLE = 1  ;
CREATE MEMBER CURRENTCUBE.[Date Tool].[Period Calc].[Prior Year] AS NULL, VISIBLE = 1  ;
CREATE MEMBER CURRENTCUBE.[Date Tool].[Period Calc].[YoY %] AS NULL, VISIBLE = 1  ;
CREATE MEMBER CURRENTCUBE.[Date Tool].[Period Calc].[Rolling 12] AS NULL, VISIBLE = 1  ;

SCOPE ([Measures].[kWh], [Measures].[Cost], [Measures].[Budget kWh]);

    SCOPE ([Date Tool].[Period Calc].[YTD]);
        // month and day level: sum from the start of the year
        ([Date].[Calendar].[Month].Members) =
            Aggregate(PeriodsToDate([Date].[Calendar].[Year], [Date].[Calendar].CurrentMember),
                      [Date Tool].[Period Calc].[Current]);
        ([Date].[Calendar].[Day].Members) =
            Aggregate(PeriodsToDate([Date].[Calendar].[Year], [Date].[Calendar].CurrentMember),
                      [Date Tool].[Period Calc].[Current]);
    END SCOPE;

    SCOPE ([Date Tool].[Period Calc].[Prior Year]);
        THIS = ([Date Tool].[Period Calc].[Current],
                ParallelPeriod([Date].[Calendar].[Year], 1, [Date].[Calendar].CurrentMember));
    END SCOPE;

    SCOPE ([Date Tool].[Period Calc].[YoY %]);
        THIS = IIF(([Date Tool].[Period Calc].[Prior Year]) = 0, NULL,
                   ([Date Tool].[Period Calc].[Current]) / ([Date Tool].[Period Calc].[Prior Year]) - 1);
        FORMAT_STRING(THIS) = "Percent";
    END SCOPE;

    SCOPE ([Date Tool].[Period Calc].[Rolling 12], [Date].[Calendar].[Month].Members);
        THIS = Sum(LastPeriods(12, [Date].[Calendar].CurrentMember),
                   [Date Tool].[Period Calc].[Current]);
    END SCOPE;

END SCOPE;

// ------------------------------------------------------------------
// Budget is only loaded by month: spread it over the days by calendar days
// ------------------------------------------------------------------
SCOPE ([Measures].[Budget kWh], [Date].[Calendar].[Day].Members);
    THIS = ([Measures].[Budget kWh], [Date].[Calendar].CurrentMember.Parent)
           / [Date].[Calendar].CurrentMember.Parent.Children.Count;
END SCOPE;

-- the budget does not exist below site level
SCOPE ([Measures].[Budget kWh], [Meter].[Meter].[Meter].Members);
    THIS = NULL;
END SCOPE;

// ------------------------------------------------------------------
// Tariff adjustments
// ------------------------------------------------------------------
SCOPE ([Measures].[Cost]);
    // the 2023 flat-rate contract was booked without the climate levy: add it back
    SCOPE ([Tariff].[Contract].&[FLAT-2023], [Date].[Calendar Year].&[2023]);
        THIS = [Measures].[Cost] * 1.0185;
    END SCOPE;
    // estimated readings are costed at the day rate
    SCOPE ([Reading Type].[Reading Type].&[E]);
        THIS = [Measures].[kWh] * [Measures].[Day Rate];
    END SCOPE;
END SCOPE;

SCOPE ([Measures].[Cost per kWh]);
    FORMAT_STRING(THIS) = IIF([Measures].[Cost per kWh] < 0.1, "0.0000", "0.00");
    BACK_COLOR(THIS) = IIF([Measures].[Cost per kWh] > 0.35, RGB(255, 200, 200), NULL);
END SCOPE;

/* freeze the sub-totals of the closed year before the restatement below */
FREEZE ([Date].[Calendar Year].&[2022]);

SCOPE ([Measures].[kWh], [Site].[Region].&[North], [Date].[Calendar Year].&[2022]);
    THIS = [Measures].[kWh] * 0.97;   // meter recalibration, see change CR-114
END SCOPE;

// ------------------------------------------------------------------
// Peak demand: a max, not a sum, across meters
// ------------------------------------------------------------------
SCOPE ([Measures].[Peak kW], [Meter].[Meter].[All]);
    THIS = Max([Meter].[Meter].[Meter].Members, [Measures].[Peak kW]);
END SCOPE;

SCOPE ([Measures].[Peak kW]);
    IF [Date].[Calendar].CurrentMember.Level IS [Date].[Calendar].[Year] THEN
        THIS = Max([Date].[Calendar].CurrentMember.Children, [Measures].[Peak kW])
    END IF;
END SCOPE;

CREATE MEMBER CURRENTCUBE.[Measures].[Peak Month]
 AS TopCount(Descendants([Date].[Calendar].CurrentMember, [Date].[Calendar].[Month]), 1,
             [Measures].[Peak kW]).Item(0).Item(0).Name,
VISIBLE = 1 ,  DISPLAY_FOLDER = 'Ratios'  ;

ALTER CUBE CURRENTCUBE UPDATE DIMENSION [Measures], DEFAULT_MEMBER = [Measures].[kWh];
