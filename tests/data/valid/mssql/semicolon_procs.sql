-- Procedures written in the semicolon style: every statement ends with ";", BEGIN too.
CREATE PROCEDURE dbo.usp_ReorderStock
    @WarehouseId INT,
    @MinLevel    INT = 10
AS
BEGIN;
    SET NOCOUNT ON;
    DECLARE @Count INT = 0;
    DECLARE @ProductId INT;

    SELECT @Count = COUNT(*)
    FROM dbo.Stock AS s
    WHERE s.WarehouseId = @WarehouseId
      AND s.Quantity < @MinLevel;

    IF @Count = 0
    BEGIN;
        PRINT N'Nothing to reorder';
        RETURN 0;
    END;

    WHILE EXISTS (SELECT 1 FROM dbo.Stock WHERE WarehouseId = @WarehouseId AND Quantity < @MinLevel)
    BEGIN;
        SELECT TOP (1) @ProductId = ProductId
        FROM dbo.Stock
        WHERE WarehouseId = @WarehouseId AND Quantity < @MinLevel
        ORDER BY Quantity;

        BEGIN TRY;
            BEGIN TRANSACTION;
            INSERT INTO dbo.PurchaseRequests (ProductId, WarehouseId, RequestedAt)
            VALUES (@ProductId, @WarehouseId, SYSUTCDATETIME());
            UPDATE dbo.Stock SET Quantity = Quantity + 100
            WHERE WarehouseId = @WarehouseId AND ProductId = @ProductId;
            COMMIT TRANSACTION;
        END TRY
        BEGIN CATCH;
            IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
            THROW;
        END CATCH;
    END;

    RETURN @Count;
END;
GO

-- A block at the top of a batch in the same style.
BEGIN;
    UPDATE dbo.Stock SET Quantity = 0 WHERE Quantity < 0;
    SELECT WarehouseId, SUM(Quantity) AS Total FROM dbo.Stock GROUP BY WarehouseId;
END;
GO
