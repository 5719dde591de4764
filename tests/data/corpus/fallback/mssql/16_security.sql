-- Grants and revokes for a reporting role
IF NOT EXISTS (SELECT 1 FROM sys.database_principals WHERE name = 'reporting')
    CREATE ROLE reporting
GRANT SELECT ON SCHEMA::dbo TO reporting
REVOKE INSERT ON dbo.Orders FROM reporting
GO
