-- Walks the open invoices with a cursor and marks the late ones
CREATE PROCEDURE dbo.MarkLateInvoices
AS
BEGIN
    DECLARE @id int, @due date
    DECLARE late_cursor CURSOR LOCAL FAST_FORWARD FOR
        SELECT InvoiceId, DueDate FROM dbo.Invoices WHERE Paid = 0
    OPEN late_cursor
    FETCH NEXT FROM late_cursor INTO @id, @due
    WHILE @@FETCH_STATUS = 0
    BEGIN
        IF @due < CAST(GETDATE() AS date)
            UPDATE dbo.Invoices SET Late = 1 WHERE InvoiceId = @id
        FETCH NEXT FROM late_cursor INTO @id, @due
    END
    CLOSE late_cursor
    DEALLOCATE late_cursor
END
GO
