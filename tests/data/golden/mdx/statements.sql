-- The other modelled statements: DRILLTHROUGH with RETURN, CREATE SESSION CUBE, CREATE MEMBER,
-- CREATE SUBCUBE and nested SCOPE statements; CREATE SET stays with the fallback formatter.
DRILLTHROUGH 100 SELECT ([Measures].[Sales], [Date].[Year].&[2024]) ON 0 FROM [Sales] RETURN [Sales].[Amount], NAME([$Product].[Product]);
CREATE SESSION CUBE [Mini] FROM [Sales] (MEASURE [Sales].[Amount], DIMENSION [Sales].[Product] (LEVEL [(All)], LEVEL [Category], GROUP [Bikes] (MEMBER [Sales].[Product].[Category].&[1])));
CREATE MEMBER CURRENTCUBE.[Measures].[Ratio] AS IIF([Measures].[Cost] = 0, NULL, [Measures].[Sales] / [Measures].[Cost]), FORMAT_STRING = 'Percent';
CREATE SUBCUBE [Sales] AS SELECT {[Date].[Year].&[2024]} ON 0 FROM [Sales];
SCOPE([Measures].[Forecast]); THIS = [Measures].[Budget] * 1.1; SCOPE([Date].[Year].&[2025], [Product].[Category].&[4]); THIS = 0; END SCOPE; [Measures].[Forecast] = CASE WHEN [Measures].[Budget] > 0 THEN 1 ELSE 0 END; END SCOPE;
CREATE SET CURRENTCUBE.[Core] AS {[Product].[Category].&[1], [Product].[Category].&[3]};
