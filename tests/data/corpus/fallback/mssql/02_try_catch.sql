/* Moves stock between two warehouses.
       Errors are logged and raised again. */
CREATE PROCEDURE dbo.MoveStock (@FromId int, @ToId int, @ItemId int, @Qty int)
AS
BEGIN
    BEGIN TRY
        BEGIN TRANSACTION
        UPDATE dbo.Stock SET Qty = Qty - @Qty WHERE WarehouseId = @FromId AND ItemId = @ItemId
        UPDATE dbo.Stock SET Qty = Qty + @Qty WHERE WarehouseId = @ToId AND ItemId = @ItemId
        COMMIT TRANSACTION
    END TRY
    BEGIN CATCH
        IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION
        INSERT INTO dbo.ErrorLog (ErrorNumber, ErrorMessage, LoggedAt)
        VALUES (ERROR_NUMBER(), ERROR_MESSAGE(), SYSDATETIME());
        THROW;
    END CATCH
END
GO
