/*
  Calculation script, Fleet Costs cube.
  The first statement must stay CALCULATE: it aggregates the leaf cells.
  Anything below it is ours.  Keep the comments, the modelling team reads them.
*/
CALCULATE;

-- ===== cost per kilometre =====
CREATE MEMBER CURRENTCUBE.[Measures].[Cost per km]
 AS IIF([Measures].[Distance km]=0,NULL,[Measures].[Total Cost]/[Measures].[Distance km]),
FORMAT_STRING = "#,##0.000",
NON_EMPTY_BEHAVIOR = { [Measures].[Total Cost] },
VISIBLE = 1, DISPLAY_FOLDER = 'Unit costs', ASSOCIATED_MEASURE_GROUP = 'Work Orders';

CREATE MEMBER CURRENTCUBE.[Measures].[Parts Share]
 AS [Measures].[Parts Cost]/[Measures].[Total Cost],
FORMAT_STRING = "Percent",
VISIBLE = 1, DISPLAY_FOLDER = 'Unit costs';

CREATE MEMBER CURRENTCUBE.[Measures].[Open Orders]
 AS Count(Filter(Existing [Work Order].[Work Order].[Work Order].Members,
                 [Measures].[Order Status Code] < 3)),
VISIBLE = 1, DISPLAY_FOLDER = 'Workshop';

CREATE MEMBER CURRENTCUBE.[Measures].[Avg Days Open]
 AS Avg(Filter(Existing [Work Order].[Work Order].[Work Order].Members,
               NOT IsEmpty([Measures].[Days Open])),
        [Measures].[Days Open]),
FORMAT_STRING = "#,##0.0",
VISIBLE = 1, DISPLAY_FOLDER = 'Workshop';

// rank of a vehicle inside its depot, by cost this period
CREATE MEMBER CURRENTCUBE.[Measures].[Cost Rank in Depot]
 AS IIF(IsEmpty([Measures].[Total Cost]), NULL,
        Rank([Vehicle].[Vehicle].CurrentMember,
             Order(NonEmpty(Exists([Vehicle].[Vehicle].[Vehicle].Members,
                                   [Vehicle].[Depot].CurrentMember),
                            [Measures].[Total Cost]),
                   [Measures].[Total Cost], BDESC))),
VISIBLE = 1, DISPLAY_FOLDER = 'Rankings';

CREATE MEMBER CURRENTCUBE.[Vehicle].[Kind].[All].[Heavy (truck + bus)]
 AS Aggregate({[Vehicle].[Kind].&[truck], [Vehicle].[Kind].&[bus]}),
VISIBLE = 1;

-- ===== sets =====
CREATE SET CURRENTCUBE.[Worst 10 Vehicles]
 AS TopCount([Vehicle].[Vehicle].[Vehicle].Members, 10, [Measures].[Cost per km]);

CREATE SET CURRENTCUBE.[Electric Vans]
 AS Filter([Vehicle].[Vehicle].[Vehicle].Members,
           [Vehicle].[Vehicle].CurrentMember.Properties("Fuel") = "electric"
           AND [Vehicle].[Vehicle].CurrentMember.Properties("Kind") = "van");

CREATE SET CURRENTCUBE.[Current Quarter Months]
 AS Descendants(Tail(NonEmpty([Date].[Fiscal].[Quarter].Members, [Measures].[Total Cost]), 1).Item(0),
                [Date].[Fiscal].[Month]);

// ===== budget =====
SCOPE([Measures].[Budget Cost]);
    // budget is entered per depot and quarter; spread to months evenly
    SCOPE([Date].[Fiscal].[Month].Members);
        THIS=([Measures].[Budget Cost],[Date].[Fiscal].CurrentMember.Parent)/3;
    END SCOPE;
    // and to vehicles by last year's share of the depot's cost
    SCOPE([Vehicle].[Vehicle].[Vehicle].Members);
        THIS=([Measures].[Budget Cost],[Vehicle].[Vehicle].[All])
             *([Measures].[Total Cost],ParallelPeriod([Date].[Fiscal].[Fiscal Year],1))
             /([Measures].[Total Cost],ParallelPeriod([Date].[Fiscal].[Fiscal Year],1),[Vehicle].[Vehicle].[All]);
        NON_EMPTY_BEHAVIOR(THIS)=[Measures].[Total Cost];
    END SCOPE;
END SCOPE;

SCOPE([Measures].[Budget Variance]);
    THIS=[Measures].[Total Cost]-[Measures].[Budget Cost];
    FORE_COLOR(THIS)=IIF([Measures].[Budget Variance]>0,255,0);
    FORMAT_STRING(THIS)="#,##0;(#,##0)";
END SCOPE;

// ===== currency =====
-- costs are stored in EUR; the GBP view converts at the month's average rate
SCOPE([Currency].[Currency].&[GBP],
      Leaves([Date]),
      [Measures].[Total Cost]);
    THIS=[Currency].[Currency].&[EUR]*([Measures].[Avg Rate],[Currency].[Currency].&[GBP]);
END SCOPE;

SCOPE([Currency].[Currency].&[GBP],[Measures].[Parts Cost]);
    THIS=[Currency].[Currency].&[EUR]*[Measures].[Avg Rate];
END SCOPE;

/* the old depot STH1 closed in 2024: hide it from the current year */
SCOPE([Vehicle].[Depot].&[STH1],[Date].[Fiscal Year].&[FY2025]);
    THIS=NULL;
END SCOPE;

CREATE MEMBER CURRENTCUBE.[Measures].[Cost YTD]
 AS Sum(PeriodsToDate([Date].[Fiscal].[Fiscal Year],[Date].[Fiscal].CurrentMember),[Measures].[Total Cost]),
FORMAT_STRING="Currency",VISIBLE=1,DISPLAY_FOLDER='Unit costs';

CREATE MEMBER CURRENTCUBE.[Measures].[Cost YoY %]
 AS IIF(([Measures].[Total Cost],ParallelPeriod([Date].[Fiscal].[Fiscal Year],1))=0,NULL,
        [Measures].[Total Cost]/([Measures].[Total Cost],ParallelPeriod([Date].[Fiscal].[Fiscal Year],1))-1),
FORMAT_STRING="0.0%",VISIBLE=1,DISPLAY_FOLDER='Unit costs';
