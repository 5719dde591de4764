-- Comparisons written against what follows them (a variable, a sign, a fraction, money), and
-- written apart: each keeps its meaning.
SELECT OrderID FROM dbo.Orders WHERE Total>=@MinTotal AND Status<>@Closed AND Discount<=-1
    AND Rate>=.5 AND Fee>=$5 AND Tax!=$0.5;
IF @Total>=@MinTotal PRINT 'enough';
SELECT OrderID FROM dbo.Orders WHERE Total < >@MinTotal AND Discount ! =-1;
SELECT 1.-.5 AS Difference;
