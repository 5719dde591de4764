-- Schema of the order tables.
CREATE TABLE Shippers (
    ShipperID LONG NOT NULL,
    CompanyName TEXT(40) NOT NULL,
    Phone TEXT(24),
    CONSTRAINT PK_Shippers PRIMARY KEY (ShipperID)
);

CREATE TABLE [Order Notes] (
    NoteID LONG CONSTRAINT PK_Notes PRIMARY KEY,
    OrderID LONG REFERENCES Orders (OrderID) ON DELETE SET NULL,
    Note MEMO,
    Amount CURRENCY,
    Rate NUMERIC(10, 4),
    Created DATE,
    Done YESNO,
    CONSTRAINT FK_Notes FOREIGN KEY (OrderID) REFERENCES Orders (OrderID)
);

ALTER TABLE Shippers ADD Fax TEXT(24), Email TEXT(80);

CREATE UNIQUE INDEX IX_ShipperName ON Shippers (CompanyName ASC);

DROP INDEX IX_ShipperName;

DROP TABLE [Order Notes];
