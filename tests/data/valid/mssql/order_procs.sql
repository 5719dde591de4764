-- Order maintenance procedures
CREATE TABLE dbo.OrderAudit (
    AuditId   INT IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    OrderId   INT NOT NULL,
    ChangedAt DATETIME2 NOT NULL DEFAULT SYSUTCDATETIME(),
    Note      NVARCHAR(200) NULL
);
GO

CREATE PROCEDURE dbo.CloseOrder
    @OrderId INT,
    @Note    NVARCHAR(200) = NULL
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @Status INT;
    SELECT @Status = o.Status FROM dbo.Orders AS o WHERE o.OrderId = @OrderId;
    IF @Status IS NULL
    BEGIN
        RAISERROR('Order %d not found', 16, 1, @OrderId);
        RETURN 1;
    END
    BEGIN TRANSACTION;
    UPDATE dbo.Orders SET Status = 9, ClosedAt = GETDATE() WHERE OrderId = @OrderId;
    INSERT INTO dbo.OrderAudit (OrderId, Note) VALUES (@OrderId, ISNULL(@Note, 'closed'));
    COMMIT TRANSACTION;
    RETURN 0;
END
GO

SELECT c.CustomerId, COUNT(*) AS Orders, SUM(o.Total) AS Spent
FROM dbo.Customers AS c
JOIN dbo.Orders AS o ON o.CustomerId = c.CustomerId
WHERE o.OrderDate >= DATEADD(MONTH, -3, GETDATE())
GROUP BY c.CustomerId
HAVING SUM(o.Total) > 1000
ORDER BY Spent DESC;
GO

EXEC dbo.CloseOrder @OrderId = 42, @Note = N'by request';
GO
