-- Procedures, functions and triggers whose bodies hold queries, control of flow, DECLARE,
-- TRY ... CATCH, PRINT and RETURN: each is laid out by its own statement classes.
USE Sales
GO
CREATE PROCEDURE dbo.usp_CustomerSummary
    @customerId int,
    @from date = NULL,
    @to date = NULL,
    @total money OUTPUT
AS
BEGIN
    DECLARE @orders int = 0, @last datetime;
    DECLARE @lines TABLE (OrderId int, Amount money);

    IF @customerId IS NULL
    BEGIN
        PRINT 'a customer is required';
        RETURN -1;
    END
    ELSE IF NOT EXISTS (SELECT 1 FROM dbo.Customers WHERE CustomerId = @customerId)
        RETURN -2;

    SELECT @orders = COUNT(*), @total = SUM(o.Total), @last = MAX(o.OrderDate)
    FROM dbo.Orders AS o
    WHERE o.CustomerId = @customerId
      AND o.OrderDate BETWEEN ISNULL(@from, '19000101') AND ISNULL(@to, GETDATE());

    IF @orders = 0
        PRINT 'no orders';
    ELSE
    BEGIN
        PRINT 'orders: ', @orders;
        SELECT TOP (10) o.OrderId, o.OrderDate, o.Total
        FROM dbo.Orders o
        WHERE o.CustomerId = @customerId
        ORDER BY o.OrderDate DESC;
    END
    RETURN 0;
END
GO
CREATE PROC dbo.usp_Retry (@attempts int = 3)
AS
BEGIN
    DECLARE @i int = 0; /* attempts so far */
    WHILE @i < @attempts
    BEGIN
        BEGIN TRY
            SELECT @i = @i + 1; -- one more attempt

            SELECT CAST('x' AS int)
        END TRY
        BEGIN CATCH
            PRINT ERROR_MESSAGE()
            IF @i >= @attempts
                RETURN ERROR_NUMBER()
        END CATCH
    END
    RETURN 0
END
GO
CREATE FUNCTION dbo.fn_Discount (@amount money, @level tinyint)
RETURNS money
AS
BEGIN
    DECLARE @rate decimal(5, 2) = CASE @level WHEN 1 THEN 0.05 WHEN 2 THEN 0.10 ELSE 0 END;
    IF @amount > 1000
        SELECT @rate = @rate + 0.02;
    RETURN @amount * (1 - @rate);
END
GO
CREATE FUNCTION dbo.fn_RecentOrders (@customerId int, @days int)
RETURNS TABLE
AS
RETURN (
    SELECT o.OrderId, o.OrderDate, o.Total
    FROM dbo.Orders AS o
    WHERE o.CustomerId = @customerId
      AND o.OrderDate >= DATEADD(day, -@days, GETDATE())
)
GO
CREATE TRIGGER dbo.trg_Orders_Check ON dbo.Orders AFTER INSERT, UPDATE
AS
BEGIN
    IF UPDATE(Total)
    BEGIN
        IF EXISTS (SELECT 1 FROM inserted AS i WHERE i.Total < 0)
        BEGIN
            PRINT 'negative totals are refused';
            RETURN;
        END
    END
    SELECT i.OrderId, d.Total AS OldTotal, i.Total AS NewTotal
    FROM inserted AS i
    JOIN deleted AS d ON d.OrderId = i.OrderId;
END
GO
BEGIN TRY
    DECLARE @x int = 1 / 0;
END TRY
BEGIN CATCH
    PRINT 'division failed';
END CATCH
GO
BEGIN TRY;
    UPDATE dbo.Orders SET Total = Total / 0 WHERE OrderId = 1;
END TRY
BEGIN CATCH;
    THROW;
END CATCH;
GO
IF OBJECT_ID('dbo.Orders') IS NOT NULL
    PRINT 'orders exist'
ELSE
    PRINT 'orders missing'
GO
