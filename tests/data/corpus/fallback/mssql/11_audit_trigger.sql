-- Writes an audit row for every changed price
CREATE TRIGGER dbo.trg_PriceAudit ON dbo.Products
AFTER UPDATE
AS
BEGIN
    SET NOCOUNT ON
    IF NOT UPDATE(Price) RETURN
    INSERT INTO dbo.PriceAudit (ProductId, OldPrice, NewPrice, ChangedAt)
    SELECT d.ProductId, d.Price, i.Price, SYSDATETIME()
    FROM deleted d
    JOIN inserted i ON i.ProductId = d.ProductId
    WHERE d.Price <> i.Price
END
GO
