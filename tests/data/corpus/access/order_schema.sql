-- Schema of the order tables.
CREATE TABLE Carriers (
    CarrierID LONG NOT NULL,
    TradingName TEXT(40) NOT NULL,
    Phone TEXT(24),
    CONSTRAINT PK_Carriers PRIMARY KEY (CarrierID)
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

ALTER TABLE Carriers ADD Fax TEXT(24), Email TEXT(80);

CREATE UNIQUE INDEX IX_CarrierName ON Carriers (TradingName ASC);

DROP INDEX IX_CarrierName;

DROP TABLE [Order Notes];
