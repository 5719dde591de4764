-- Date literals written against operators, a bracketed name holding "#", and a comparison
-- written apart before a date.
SELECT OrderID, [Order#] FROM Orders WHERE OrderDate>=#1/2/2003# AND ShipDate<>#2003-01-05#
    AND ShipTime < >#10:30:00 PM# AND PaidDate=#1/3/2003#;
SELECT OrderID FROM Orders WHERE OrderDate BETWEEN #1/1/2003# AND #12/31/2003#;
