// Found by the fuzzer: a calculated member property written with "@" against its name
CREATE MEMBER CURRENTCUBE.[Measures].[Avg Daily kWh]
 AS [Measures].[kWh] / [Measures].[Days With Readings],
@VISIBLE = 1;
