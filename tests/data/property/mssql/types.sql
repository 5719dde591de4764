-- Types with a precision and a scale
DECLARE @price decimal(18,2) = 10.5;
SELECT CAST(o.Total AS decimal(18,2)) AS Total,
       CONVERT(numeric(10, 4), o.Rate) AS Rate,
       CAST(o.Code AS varchar(20)) AS Code
FROM dbo.Orders o
WHERE TRY_CAST(o.Total AS decimal(9,3)) > 0;
