-- A name written against a "#" before AND: the layout breaks the line after it.
SELECT w.WareName FROM Wares AS w INNER JOIN Lines AS l ON w.OrderID = l.OrderID FROM [Open Orders]);
erI3# AND #12/31/2003#
GROUP BY ept as written: [names], "names", #daw.WareName;
