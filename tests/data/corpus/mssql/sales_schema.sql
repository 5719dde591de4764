-- Sales schema: reference data, customers, catalogue, stock, orders, invoicing and
-- shipping, with keys, checks, defaults, computed columns, indexes and reporting views.

CREATE TABLE sales.Region (
    RegionId INT IDENTITY(1, 1) NOT NULL,
    Name NVARCHAR(50) NOT NULL,
    CONSTRAINT PK_Region PRIMARY KEY CLUSTERED (RegionId)
)
GO

CREATE TABLE sales.Country (
    CountryCode CHAR(2) NOT NULL,
    RegionId INT NOT NULL,
    Name NVARCHAR(100) NOT NULL,
    CONSTRAINT PK_Country PRIMARY KEY (CountryCode),
    CONSTRAINT FK_Country_Region FOREIGN KEY (RegionId) REFERENCES sales.Region (RegionId)
)
GO

CREATE TABLE sales.Currency (
    CurrencyCode CHAR(3) NOT NULL CONSTRAINT PK_Currency PRIMARY KEY,
    Name NVARCHAR(50) NOT NULL,
    Symbol NVARCHAR(5) NULL
)
GO

CREATE TABLE sales.ExchangeRate (
    CurrencyCode CHAR(3) NOT NULL REFERENCES sales.Currency (CurrencyCode),
    RateDate DATE NOT NULL,
    Rate DECIMAL(18, 6) NOT NULL CHECK (Rate > 0),
    CONSTRAINT PK_ExchangeRate PRIMARY KEY (CurrencyCode, RateDate)
)
GO

CREATE TABLE sales.Customer (
    CustomerId INT IDENTITY(1, 1) NOT NULL,
    CustomerNo VARCHAR(20) NOT NULL,
    FirstName NVARCHAR(60) NOT NULL,
    LastName NVARCHAR(60) NOT NULL,
    Email VARCHAR(254) NULL,
    CountryCode CHAR(2) NOT NULL,
    CreatedAt DATETIME2(3) NOT NULL CONSTRAINT DF_Customer_CreatedAt DEFAULT (SYSUTCDATETIME()),
    IsActive BIT NOT NULL CONSTRAINT DF_Customer_IsActive DEFAULT (1),
    FullName AS (FirstName + N' ' + LastName),
    CONSTRAINT PK_Customer PRIMARY KEY CLUSTERED (CustomerId),
    CONSTRAINT UQ_Customer_No UNIQUE NONCLUSTERED (CustomerNo),
    CONSTRAINT FK_Customer_Country FOREIGN KEY (CountryCode) REFERENCES sales.Country (CountryCode)
)
GO

CREATE TABLE sales.CustomerAddress (
    AddressId INT IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    CustomerId INT NOT NULL,
    AddressType TINYINT NOT NULL CHECK (AddressType IN (1, 2, 3)),
    Line1 NVARCHAR(120) NOT NULL,
    Line2 NVARCHAR(120) NULL,
    City NVARCHAR(80) NOT NULL,
    PostalCode VARCHAR(12) NULL,
    CountryCode CHAR(2) NOT NULL,
    CONSTRAINT FK_CustomerAddress_Customer FOREIGN KEY (CustomerId) REFERENCES sales.Customer (CustomerId) ON DELETE CASCADE
)
GO

CREATE TABLE sales.CustomerNote (
    NoteId BIGINT IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    CustomerId INT NOT NULL REFERENCES sales.Customer (CustomerId),
    Body NVARCHAR(MAX) NOT NULL,
    WrittenBy SYSNAME NOT NULL DEFAULT (SUSER_SNAME()),
    WrittenAt DATETIME2 NOT NULL DEFAULT (SYSUTCDATETIME())
)
GO

CREATE TABLE sales.Supplier (
    SupplierId INT IDENTITY(1, 1) NOT NULL,
    Name NVARCHAR(120) NOT NULL,
    CountryCode CHAR(2) NOT NULL,
    Rating TINYINT NULL,
    CONSTRAINT PK_Supplier PRIMARY KEY (SupplierId),
    CONSTRAINT CK_Supplier_Rating CHECK (Rating BETWEEN 1 AND 5)
)
GO

CREATE TABLE sales.ProductCategory (
    CategoryId SMALLINT NOT NULL,
    ParentCategoryId SMALLINT NULL,
    Name NVARCHAR(80) NOT NULL,
    CONSTRAINT PK_ProductCategory PRIMARY KEY (CategoryId),
    CONSTRAINT FK_ProductCategory_Parent FOREIGN KEY (ParentCategoryId) REFERENCES sales.ProductCategory (CategoryId)
)
GO

CREATE TABLE sales.Product (
    ProductId INT IDENTITY(1, 1) NOT NULL,
    Sku VARCHAR(30) NOT NULL,
    Name NVARCHAR(200) NOT NULL,
    CategoryId SMALLINT NOT NULL,
    SupplierId INT NULL,
    ListPrice MONEY NOT NULL CONSTRAINT DF_Product_ListPrice DEFAULT (0),
    Weight DECIMAL(9, 3) SPARSE NULL,
    DiscontinuedAt DATE NULL,
    RowVersion ROWVERSION NOT NULL,
    CONSTRAINT PK_Product PRIMARY KEY CLUSTERED (ProductId),
    CONSTRAINT UQ_Product_Sku UNIQUE (Sku),
    CONSTRAINT FK_Product_Category FOREIGN KEY (CategoryId) REFERENCES sales.ProductCategory (CategoryId),
    CONSTRAINT FK_Product_Supplier FOREIGN KEY (SupplierId) REFERENCES sales.Supplier (SupplierId) ON DELETE SET NULL
)
GO

CREATE TABLE sales.ProductPrice (
    ProductId INT NOT NULL,
    CurrencyCode CHAR(3) NOT NULL,
    ValidFrom DATE NOT NULL,
    ValidTo DATE NULL,
    Price DECIMAL(19, 4) NOT NULL,
    CONSTRAINT PK_ProductPrice PRIMARY KEY (ProductId, CurrencyCode, ValidFrom),
    CONSTRAINT CK_ProductPrice_Range CHECK (ValidTo IS NULL OR ValidTo > ValidFrom)
)
GO

CREATE TABLE sales.Warehouse (
    WarehouseId SMALLINT NOT NULL PRIMARY KEY,
    Code VARCHAR(10) NOT NULL UNIQUE,
    Name NVARCHAR(80) NOT NULL,
    CountryCode CHAR(2) NOT NULL
)
GO

CREATE TABLE sales.Stock (
    WarehouseId SMALLINT NOT NULL,
    ProductId INT NOT NULL,
    OnHand INT NOT NULL DEFAULT (0),
    Reserved INT NOT NULL DEFAULT (0),
    Available AS (OnHand - Reserved) PERSISTED,
    CONSTRAINT PK_Stock PRIMARY KEY (WarehouseId, ProductId),
    CONSTRAINT FK_Stock_Warehouse FOREIGN KEY (WarehouseId) REFERENCES sales.Warehouse (WarehouseId),
    CONSTRAINT FK_Stock_Product FOREIGN KEY (ProductId) REFERENCES sales.Product (ProductId)
)
GO

CREATE TABLE sales.StockMovement (
    MovementId BIGINT IDENTITY(1, 1) NOT NULL,
    WarehouseId SMALLINT NOT NULL,
    ProductId INT NOT NULL,
    Quantity INT NOT NULL,
    Reason VARCHAR(20) NOT NULL,
    MovedAt DATETIME2(0) NOT NULL,
    CONSTRAINT PK_StockMovement PRIMARY KEY NONCLUSTERED (MovementId),
    CONSTRAINT CK_StockMovement_Reason CHECK (Reason IN ('receipt', 'sale', 'return', 'count'))
)
GO

CREATE TABLE sales.SalesChannel (
    ChannelId TINYINT NOT NULL PRIMARY KEY,
    Name NVARCHAR(40) NOT NULL
)
GO

CREATE TABLE sales.Employee (
    EmployeeId INT IDENTITY(1, 1) NOT NULL,
    ManagerId INT NULL,
    LoginName SYSNAME NOT NULL,
    HiredOn DATE NOT NULL,
    CONSTRAINT PK_Employee PRIMARY KEY (EmployeeId),
    CONSTRAINT FK_Employee_Manager FOREIGN KEY (ManagerId) REFERENCES sales.Employee (EmployeeId),
    CONSTRAINT UQ_Employee_Login UNIQUE (LoginName)
)
GO

CREATE TABLE sales.SalesTerritory (
    TerritoryId SMALLINT NOT NULL PRIMARY KEY,
    RegionId INT NOT NULL REFERENCES sales.Region (RegionId),
    Name NVARCHAR(60) NOT NULL
)
GO

CREATE TABLE sales.SalesPerson (
    EmployeeId INT NOT NULL PRIMARY KEY REFERENCES sales.Employee (EmployeeId),
    TerritoryId SMALLINT NULL REFERENCES sales.SalesTerritory (TerritoryId),
    Quota MONEY NULL,
    CommissionPct DECIMAL(5, 4) NOT NULL DEFAULT (0.0)
)
GO

CREATE TABLE sales.Promotion (
    PromotionId INT IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    Code VARCHAR(20) NOT NULL,
    DiscountPct DECIMAL(5, 2) NOT NULL,
    StartsOn DATE NOT NULL,
    EndsOn DATE NOT NULL,
    CONSTRAINT CK_Promotion_Dates CHECK (EndsOn >= StartsOn),
    CONSTRAINT CK_Promotion_Pct CHECK (DiscountPct > 0 AND DiscountPct <= 90)
)
GO

CREATE TABLE sales.OrderHeader (
    OrderId INT IDENTITY(1, 1) NOT NULL,
    OrderNo VARCHAR(20) NOT NULL,
    CustomerId INT NOT NULL,
    SalesPersonId INT NULL,
    ChannelId TINYINT NOT NULL,
    CurrencyCode CHAR(3) NOT NULL,
    OrderedAt DATETIME2(0) NOT NULL,
    Status TINYINT NOT NULL CONSTRAINT DF_OrderHeader_Status DEFAULT (0),
    Comment NVARCHAR(400) NULL,
    CONSTRAINT PK_OrderHeader PRIMARY KEY CLUSTERED (OrderId),
    CONSTRAINT UQ_OrderHeader_No UNIQUE (OrderNo),
    CONSTRAINT FK_OrderHeader_Customer FOREIGN KEY (CustomerId) REFERENCES sales.Customer (CustomerId),
    CONSTRAINT FK_OrderHeader_SalesPerson FOREIGN KEY (SalesPersonId) REFERENCES sales.SalesPerson (EmployeeId),
    CONSTRAINT FK_OrderHeader_Channel FOREIGN KEY (ChannelId) REFERENCES sales.SalesChannel (ChannelId)
)
GO

CREATE TABLE sales.OrderLine (
    OrderId INT NOT NULL,
    LineNo SMALLINT NOT NULL,
    ProductId INT NOT NULL,
    Quantity INT NOT NULL CHECK (Quantity > 0),
    UnitPrice DECIMAL(19, 4) NOT NULL,
    DiscountPct DECIMAL(5, 2) NOT NULL DEFAULT (0),
    LineTotal AS (Quantity * UnitPrice * (1 - DiscountPct / 100)) PERSISTED,
    CONSTRAINT PK_OrderLine PRIMARY KEY (OrderId, LineNo),
    CONSTRAINT FK_OrderLine_Order FOREIGN KEY (OrderId) REFERENCES sales.OrderHeader (OrderId) ON DELETE CASCADE,
    CONSTRAINT FK_OrderLine_Product FOREIGN KEY (ProductId) REFERENCES sales.Product (ProductId)
)
GO

CREATE TABLE sales.OrderPromotion (
    OrderId INT NOT NULL,
    PromotionId INT NOT NULL,
    CONSTRAINT PK_OrderPromotion PRIMARY KEY (OrderId, PromotionId)
)
GO

CREATE TABLE sales.OrderStatusHistory (
    OrderId INT NOT NULL,
    ChangedAt DATETIME2(3) NOT NULL,
    OldStatus TINYINT NULL,
    NewStatus TINYINT NOT NULL,
    ChangedBy INT NULL,
    CONSTRAINT PK_OrderStatusHistory PRIMARY KEY (OrderId, ChangedAt)
)
GO

CREATE TABLE sales.Invoice (
    InvoiceId INT IDENTITY(1, 1) NOT NULL,
    InvoiceNo VARCHAR(20) NOT NULL,
    OrderId INT NOT NULL,
    IssuedOn DATE NOT NULL,
    DueOn DATE NOT NULL,
    Amount DECIMAL(19, 4) NOT NULL,
    CONSTRAINT PK_Invoice PRIMARY KEY (InvoiceId),
    CONSTRAINT UQ_Invoice_No UNIQUE (InvoiceNo),
    CONSTRAINT FK_Invoice_Order FOREIGN KEY (OrderId) REFERENCES sales.OrderHeader (OrderId)
)
GO

CREATE TABLE sales.Payment (
    PaymentId INT IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    InvoiceId INT NOT NULL,
    PaidAt DATETIME2(0) NOT NULL,
    Amount DECIMAL(19, 4) NOT NULL,
    Method VARCHAR(10) NOT NULL,
    Reference NVARCHAR(60) NULL,
    CONSTRAINT FK_Payment_Invoice FOREIGN KEY (InvoiceId) REFERENCES sales.Invoice (InvoiceId),
    CONSTRAINT CK_Payment_Method CHECK (Method IN ('card', 'transfer', 'cash'))
)
GO

CREATE TABLE sales.Shipment (
    ShipmentId INT IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    OrderId INT NOT NULL,
    WarehouseId SMALLINT NOT NULL,
    Carrier NVARCHAR(40) NULL,
    TrackingNo VARCHAR(40) NULL,
    ShippedAt DATETIME2(0) NULL,
    DeliveredAt DATETIME2(0) NULL
)
GO

CREATE TABLE sales.ShipmentLine (
    ShipmentId INT NOT NULL,
    OrderId INT NOT NULL,
    LineNo SMALLINT NOT NULL,
    Quantity INT NOT NULL,
    CONSTRAINT PK_ShipmentLine PRIMARY KEY (ShipmentId, OrderId, LineNo),
    CONSTRAINT FK_ShipmentLine_Shipment FOREIGN KEY (ShipmentId) REFERENCES sales.Shipment (ShipmentId),
    CONSTRAINT FK_ShipmentLine_OrderLine FOREIGN KEY (OrderId, LineNo) REFERENCES sales.OrderLine (OrderId, LineNo)
)
GO

CREATE TABLE sales.ReturnRequest (
    ReturnId INT IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    OrderId INT NOT NULL,
    LineNo SMALLINT NOT NULL,
    Quantity INT NOT NULL,
    Reason NVARCHAR(200) NULL,
    RequestedAt DATETIME2(0) NOT NULL DEFAULT (SYSUTCDATETIME())
)
GO

CREATE TABLE sales.Review (
    ReviewId INT IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    ProductId INT NOT NULL,
    CustomerId INT NOT NULL,
    Stars TINYINT NOT NULL CHECK (Stars BETWEEN 1 AND 5),
    Body NVARCHAR(2000) NULL,
    WrittenAt DATETIME2(0) NOT NULL
)
GO

CREATE TABLE sales.Wishlist (
    CustomerId INT NOT NULL,
    ProductId INT NOT NULL,
    AddedAt DATETIME2(0) NOT NULL,
    CONSTRAINT PK_Wishlist PRIMARY KEY (CustomerId, ProductId)
)
GO

CREATE TABLE sales.AuditLog (
    AuditId BIGINT IDENTITY(1, 1) NOT NULL,
    TableName SYSNAME NOT NULL,
    KeyValue NVARCHAR(100) NOT NULL,
    Action CHAR(1) NOT NULL,
    ChangedBy SYSNAME NOT NULL DEFAULT (SUSER_SNAME()),
    ChangedAt DATETIME2(3) NOT NULL DEFAULT (SYSUTCDATETIME()),
    Payload NVARCHAR(MAX) NULL,
    CONSTRAINT PK_AuditLog PRIMARY KEY NONCLUSTERED (AuditId),
    CONSTRAINT CK_AuditLog_Action CHECK (Action IN ('I', 'U', 'D'))
) ON [PRIMARY] TEXTIMAGE_ON [PRIMARY]
GO

CREATE TABLE sales.ImportBatch (
    BatchId UNIQUEIDENTIFIER NOT NULL ROWGUIDCOL DEFAULT (NEWID()),
    SourceFile NVARCHAR(260) NOT NULL,
    LoadedAt DATETIME2(0) NOT NULL,
    RowCount INT NULL,
    CONSTRAINT PK_ImportBatch PRIMARY KEY (BatchId)
)
GO

CREATE NONCLUSTERED INDEX IX_Customer_Email ON sales.Customer (Email) WHERE Email IS NOT NULL
GO

CREATE INDEX IX_Customer_Country ON sales.Customer (CountryCode, LastName)
GO

CREATE NONCLUSTERED INDEX IX_Product_Category ON sales.Product (CategoryId) INCLUDE (Name, ListPrice)
GO

CREATE UNIQUE INDEX UX_Warehouse_Code ON sales.Warehouse (Code) WITH (FILLFACTOR = 90, PAD_INDEX = ON)
GO

CREATE CLUSTERED INDEX CX_StockMovement ON sales.StockMovement (MovedAt, WarehouseId)
GO

CREATE NONCLUSTERED INDEX IX_OrderHeader_Customer ON sales.OrderHeader (CustomerId, OrderedAt DESC) INCLUDE (Status, CurrencyCode)
GO

CREATE INDEX IX_OrderLine_Product ON sales.OrderLine (ProductId) INCLUDE (Quantity, UnitPrice)
GO

CREATE INDEX IX_Invoice_Due ON sales.Invoice (DueOn) WHERE Amount > 0 WITH (ONLINE = ON)
GO

CREATE INDEX IX_Shipment_Order ON sales.Shipment (OrderId) ON [PRIMARY]
GO

CREATE CLUSTERED INDEX CX_AuditLog ON sales.AuditLog (ChangedAt)
GO

ALTER TABLE sales.OrderPromotion ADD CONSTRAINT FK_OrderPromotion_Order FOREIGN KEY (OrderId) REFERENCES sales.OrderHeader (OrderId), CONSTRAINT FK_OrderPromotion_Promotion FOREIGN KEY (PromotionId) REFERENCES sales.Promotion (PromotionId)
GO

ALTER TABLE sales.Shipment WITH CHECK ADD CONSTRAINT FK_Shipment_Warehouse FOREIGN KEY (WarehouseId) REFERENCES sales.Warehouse (WarehouseId)
GO

ALTER TABLE sales.Review ADD CONSTRAINT FK_Review_Product FOREIGN KEY (ProductId) REFERENCES sales.Product (ProductId)
GO

ALTER TABLE sales.Customer ADD LoyaltyPoints INT NOT NULL CONSTRAINT DF_Customer_Loyalty DEFAULT (0), Segment VARCHAR(10) NULL
GO

ALTER TABLE sales.Customer ALTER COLUMN Email VARCHAR(320) NULL
GO

ALTER TABLE sales.Product ALTER COLUMN Name NVARCHAR(250) COLLATE Latin1_General_CI_AS NOT NULL
GO

ALTER TABLE sales.ImportBatch DROP COLUMN RowCount
GO

ALTER TABLE sales.StockMovement NOCHECK CONSTRAINT CK_StockMovement_Reason
GO

ALTER TABLE sales.OrderHeader DISABLE TRIGGER ALL
GO

ALTER TABLE sales.AuditLog SET (LOCK_ESCALATION = AUTO)
GO

ALTER TABLE sales.Wishlist DROP CONSTRAINT PK_Wishlist
GO

CREATE VIEW sales.vCustomerOrders
WITH SCHEMABINDING
AS
SELECT c.CustomerId, c.CustomerNo, COUNT_BIG(*) AS Orders, SUM(ISNULL(l.Quantity, 0)) AS Units
FROM sales.Customer AS c
JOIN sales.OrderHeader AS o ON o.CustomerId = c.CustomerId
JOIN sales.OrderLine AS l ON l.OrderId = o.OrderId
GROUP BY c.CustomerId, c.CustomerNo
GO

CREATE VIEW sales.vOpenInvoices (InvoiceNo, CustomerNo, Amount, Paid, Outstanding)
AS
SELECT i.InvoiceNo, c.CustomerNo, i.Amount, ISNULL(p.Paid, 0), i.Amount - ISNULL(p.Paid, 0)
FROM sales.Invoice i
JOIN sales.OrderHeader o ON o.OrderId = i.OrderId
JOIN sales.Customer c ON c.CustomerId = o.CustomerId
LEFT JOIN (SELECT InvoiceId, SUM(Amount) AS Paid FROM sales.Payment GROUP BY InvoiceId) p ON p.InvoiceId = i.InvoiceId
WHERE i.Amount > ISNULL(p.Paid, 0)
GO

CREATE VIEW sales.vWarehouses
AS
SELECT WarehouseId, Code, Name FROM sales.Warehouse
WITH CHECK OPTION
GO

CREATE VIEW sales.vStockByWarehouse
AS
SELECT w.Code, p.Sku, s.OnHand, s.Reserved, s.Available
FROM sales.Stock s
INNER JOIN sales.Warehouse w ON w.WarehouseId = s.WarehouseId
INNER JOIN sales.Product p ON p.ProductId = s.ProductId
WHERE s.Available > 0
GO

ALTER VIEW sales.vActiveProducts
AS
SELECT ProductId, Sku, Name, ListPrice FROM sales.Product WHERE DiscontinuedAt IS NULL
WITH CHECK OPTION
GO

CREATE VIEW sales.vTopCustomers AS SELECT TOP (100) c.CustomerId, c.FullName, SUM(l.LineTotal) AS Revenue FROM sales.Customer c JOIN sales.OrderHeader o ON o.CustomerId = c.CustomerId JOIN sales.OrderLine l ON l.OrderId = o.OrderId GROUP BY c.CustomerId, c.FullName ORDER BY Revenue DESC
GO

ALTER INDEX IX_OrderHeader_Customer ON sales.OrderHeader REBUILD WITH (FILLFACTOR = 90, ONLINE = ON)
GO

ALTER INDEX ALL ON sales.StockMovement REORGANIZE
GO
