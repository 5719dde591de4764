/*
 * Calculation script of the [Budget] cube.
 * The first statement aggregates the fact data; everything after it adjusts the result.
 */
CALCULATE;

// Calculated measures
CREATE MEMBER CURRENTCUBE.[Measures].[Variance] AS
    [Measures].[Actual Amount] - [Measures].[Budget Amount],
    FORMAT_STRING = "#,##0;-#,##0", VISIBLE = 1, ASSOCIATED_MEASURE_GROUP = 'Finance';

CREATE MEMBER CURRENTCUBE.[Measures].[Variance %] AS
    IIF([Measures].[Budget Amount] = 0, NULL, [Measures].[Variance] / [Measures].[Budget Amount]),
    FORMAT_STRING = "0.0%", NON_EMPTY_BEHAVIOR = {[Measures].[Actual Amount]};

CREATE SET CURRENTCUBE.[Cost Centers Over Budget] AS
    Filter([Cost Center].[Cost Center].[Cost Center].Members, [Measures].[Variance] < 0);

-- The budget follows the plan, two percent up
([Measures].[Budget Amount], [Scenario].[Scenario].&[Budget]) = ([Measures].[Plan Amount], [Scenario].[Scenario].&[Plan]) * 1.02;

-- The forecast for the open months of the fiscal year
SCOPE([Measures].[Forecast Amount], [Date].[Fiscal].[Month].Members);
    // Closed months show the actual amount
    THIS = [Measures].[Actual Amount];

    SCOPE([Date].[Fiscal].[Month].&[2025]&[7]:[Date].[Fiscal].[Month].&[2025]&[12]);
        THIS = [Measures].[Budget Amount] * (1 + [Measures].[Trend Factor]);
        FORMAT_STRING(THIS) = "#,##0";
    END SCOPE;

    -- Cost centers that are being closed get no forecast
    SCOPE([Cost Center].[Status].&[Closing]);
        THIS = NULL;
    END SCOPE;
END SCOPE;

SCOPE([Measures].[Headcount]);
    // Headcount is a balance: the last month of a period counts, not the sum
    [Date].[Fiscal].[Fiscal Year].Members = ([Measures].[Headcount], ClosingPeriod([Date].[Fiscal].[Month], [Date].[Fiscal].CurrentMember));
    [Date].[Fiscal].[Fiscal Quarter].Members = ([Measures].[Headcount], [Date].[Fiscal].CurrentMember.LastChild);
END SCOPE;

/* Colours for the report: red where the variance is negative */
SCOPE([Measures].[Variance]);
    FORE_COLOR(THIS) = IIF([Measures].[Variance] < 0, 255, 0);
    BACK_COLOR(THIS) = CASE WHEN [Measures].[Variance %] < -0.1 THEN RGB(255, 200, 200) WHEN [Measures].[Variance %] > 0.1 THEN RGB(200, 255, 200) ELSE NULL END;
END SCOPE;

FREEZE([Measures].[Forecast Amount]);
