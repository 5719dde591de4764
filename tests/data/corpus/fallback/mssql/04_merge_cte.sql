-- Loads the staging rows into the customers with MERGE after a CTE
CREATE PROCEDURE dbo.LoadCustomers
AS
BEGIN
    SET NOCOUNT ON;
    WITH src AS (
        SELECT CustomerCode, Name, Email FROM staging.Customers WHERE Loaded = 0
    )
    MERGE dbo.Customers AS t
    USING src AS s ON t.CustomerCode = s.CustomerCode
    WHEN MATCHED THEN UPDATE SET t.Name = s.Name, t.Email = s.Email
    WHEN NOT MATCHED BY TARGET THEN INSERT (CustomerCode, Name, Email) VALUES (s.CustomerCode, s.Name, s.Email)
    WHEN NOT MATCHED BY SOURCE THEN DELETE;
    UPDATE staging.Customers SET Loaded = 1 WHERE Loaded = 0;
END
GO
