-- Table, index and view definitions in the forms of the CREATE TABLE, ALTER TABLE, CREATE INDEX
-- and CREATE VIEW grammar, one per block; a line "GO" ends each.
-- CREATE TABLE
CREATE TABLE [dbo].[Customers](
	[CustomerId] [int] IDENTITY(1,1) NOT NULL,
	[Name] [nvarchar](100) COLLATE Latin1_General_CI_AS NOT NULL,
	[Email] [varchar](254) NULL,
	[RowGuid] [uniqueidentifier] ROWGUIDCOL NOT NULL CONSTRAINT [DF_Customers_RowGuid] DEFAULT (newid()),
	[CreatedAt] [datetime2](7) NOT NULL DEFAULT (sysdatetime()),
	[Notes] [nvarchar](max) SPARSE NULL,
 CONSTRAINT [PK_Customers] PRIMARY KEY CLUSTERED
(
	[CustomerId] ASC
)WITH (PAD_INDEX = OFF, STATISTICS_NORECOMPUTE = OFF, IGNORE_DUP_KEY = OFF, ALLOW_ROW_LOCKS = ON, ALLOW_PAGE_LOCKS = ON) ON [PRIMARY]
) ON [PRIMARY] TEXTIMAGE_ON [PRIMARY]
GO
CREATE TABLE dbo.Orders
(
    OrderId int NOT NULL PRIMARY KEY NONCLUSTERED,
    CustomerId int NOT NULL REFERENCES dbo.Customers (CustomerId) ON DELETE CASCADE ON UPDATE NO ACTION,
    OrderDate date NOT NULL CONSTRAINT DF_Orders_Date DEFAULT (getdate()),
    Quantity smallint NOT NULL CHECK (Quantity > 0),
    Price decimal(10, 2) NOT NULL,
    Total AS Quantity * Price PERSISTED NOT NULL,
    Status char(1) NULL,
    CONSTRAINT CK_Orders_Status CHECK (Status IN ('N', 'S', 'C')),
    CONSTRAINT UQ_Orders UNIQUE (CustomerId, OrderDate DESC),
    CONSTRAINT FK_Orders_Status FOREIGN KEY (Status) REFERENCES dbo.Statuses (Code) NOT FOR REPLICATION
)
GO
CREATE TABLE #work (Id int, Label varchar(20),)
GO
CREATE TABLE dbo.Events (EventId bigint IDENTITY NOT FOR REPLICATION, Payload xml NULL, OccurredAt datetime NOT NULL) ON ps_Events (OccurredAt)
GO
CREATE GLOBAL TEMPORARY TABLE Scratch (k int NOT NULL UNIQUE)
GO
CREATE TABLE dbo.Copy AS SELECT * FROM dbo.Orders WHERE 1 = 0
GO
CREATE TABLE dbo.Pairs (a, b) AS (SELECT 1, 2)
GO
CREATE TABLE dbo.Typed OF dbo.RowType
GO
CREATE TABLE dbo.Locked (Id int) LOCK DATAROWS
GO
-- ALTER TABLE
ALTER TABLE dbo.Orders ADD Discount decimal(5, 2) NULL CONSTRAINT DF_Orders_Discount DEFAULT 0 WITH VALUES, Comment nvarchar(200) NULL
GO
ALTER TABLE dbo.Orders ALTER COLUMN Comment nvarchar(400) COLLATE Latin1_General_CI_AS NOT NULL
GO
ALTER TABLE dbo.Customers ALTER COLUMN RowGuid DROP ROWGUIDCOL
GO
ALTER TABLE dbo.Customers ALTER COLUMN RowGuid ADD ROWGUIDCOL
GO
ALTER TABLE dbo.Orders WITH CHECK ADD CONSTRAINT FK_Orders_Customers FOREIGN KEY (CustomerId)
REFERENCES dbo.Customers (CustomerId) ON UPDATE CASCADE ON DELETE SET NULL
GO
ALTER TABLE dbo.Orders ADD CONSTRAINT DF_Orders_Status DEFAULT 'N' FOR Status
GO
ALTER TABLE dbo.Orders WITH NOCHECK ADD CONSTRAINT CK_Orders_Price CHECK (Price >= 0), CONSTRAINT UQ_Orders_Id UNIQUE NONCLUSTERED (OrderId)
GO
ALTER TABLE dbo.Orders DROP CONSTRAINT DF_Orders_Status
GO
ALTER TABLE dbo.Orders DROP COLUMN Discount, Comment
GO
ALTER TABLE dbo.Orders NOCHECK CONSTRAINT ALL
GO
ALTER TABLE dbo.Orders WITH CHECK CHECK CONSTRAINT FK_Orders_Customers, CK_Orders_Price
GO
ALTER TABLE dbo.Orders DISABLE TRIGGER ALL
GO
ALTER TABLE dbo.Orders ENABLE TRIGGER trg_Orders_Audit
GO
ALTER TABLE dbo.Orders MODIFY Status char(2)
GO
ALTER TABLE dbo.Orders SET (LOCK_ESCALATION = AUTO)
GO
-- CREATE INDEX
CREATE UNIQUE CLUSTERED INDEX IX_Customers_Email ON dbo.Customers (Email ASC, Name DESC)
GO
CREATE NONCLUSTERED INDEX IX_Orders_Customer ON dbo.Orders (CustomerId)
INCLUDE (OrderDate, Total)
WHERE Status IS NOT NULL
WITH (FILLFACTOR = 90, ONLINE = ON, SORT_IN_TEMPDB = ON)
ON [INDEXES]
GO
CREATE INDEX IX_Events_At ON dbo.Events (OccurredAt) ON ps_Events (OccurredAt)
GO
CREATE INDEX IX_Old ON dbo.Orders (OrderDate) WITH FILLFACTOR = 80, PAD_INDEX ON DEFAULT
GO
CREATE PRIMARY XML INDEX PXML_Events ON dbo.Events (Payload)
GO
CREATE XML INDEX IXML_Events_Path ON dbo.Events (Payload) USING XML INDEX PXML_Events FOR PATH WITH (PAD_INDEX = OFF)
GO
CREATE JOIN INDEX JI_Orders FOR dbo.Orders o INNER JOIN dbo.Customers c ON o.CustomerId = c.CustomerId
GO
-- CREATE VIEW
CREATE VIEW dbo.vOrders WITH SCHEMABINDING
AS
SELECT o.OrderId, o.Total, c.Name
FROM dbo.Orders AS o
JOIN dbo.Customers AS c ON c.CustomerId = o.CustomerId
GO
ALTER VIEW dbo.vOpenOrders (OrderId, CustomerId)
WITH ENCRYPTION, VIEW_METADATA
AS
SELECT OrderId, CustomerId FROM dbo.Orders WHERE Status = 'N'
WITH CHECK OPTION
GO
CREATE OR ALTER VIEW dbo.vTotals
AS
WITH t AS (SELECT CustomerId, SUM(Total) AS Total FROM dbo.Orders GROUP BY CustomerId)
SELECT c.Name, t.Total FROM t JOIN dbo.Customers AS c ON c.CustomerId = t.CustomerId
GO
-- As a management tool scripts a table with its keys and index
CREATE TABLE [dbo].[OrderLines](
	[OrderId] [int] NOT NULL,
	[LineNo] [smallint] NOT NULL,
	[ProductCode] [dbo].[Code] NOT NULL,
	[Amount] [money] NOT NULL CONSTRAINT [DF_OrderLines_Amount]  DEFAULT ((0)),
 CONSTRAINT [PK_OrderLines] PRIMARY KEY CLUSTERED
(
	[OrderId] ASC,
	[LineNo] ASC
)WITH (PAD_INDEX = OFF, STATISTICS_NORECOMPUTE = OFF, IGNORE_DUP_KEY = OFF, ALLOW_ROW_LOCKS = ON, ALLOW_PAGE_LOCKS = ON, DATA_COMPRESSION = PAGE) ON [PRIMARY]
) ON [PRIMARY]
GO
ALTER TABLE [dbo].[OrderLines]  WITH CHECK ADD  CONSTRAINT [FK_OrderLines_Orders] FOREIGN KEY([OrderId])
REFERENCES [dbo].[Orders] ([OrderId])
ON DELETE CASCADE
GO
ALTER TABLE [dbo].[OrderLines] CHECK CONSTRAINT [FK_OrderLines_Orders]
GO
ALTER TABLE [dbo].[OrderLines] ADD  CONSTRAINT [DF_OrderLines_Code]  DEFAULT ('?') FOR [ProductCode]
GO
CREATE NONCLUSTERED INDEX [IX_OrderLines_Product] ON [dbo].[OrderLines]
(
	[ProductCode] ASC
)
INCLUDE([Amount]) WITH (PAD_INDEX = OFF, STATISTICS_NORECOMPUTE = OFF, SORT_IN_TEMPDB = OFF, DROP_EXISTING = OFF, ONLINE = OFF, ALLOW_ROW_LOCKS = ON, ALLOW_PAGE_LOCKS = ON) ON [PRIMARY]
GO
