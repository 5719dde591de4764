-- Permissions of a reporting role and its users.
GRANT SELECT, INSERT, UPDATE ON dbo.Orders TO ReportWriter;
GRANT SELECT (OrderId, Total) ON dbo.Orders TO ReportReader;
GRANT EXECUTE ON dbo.usp_OrderPage TO ReportReader WITH GRANT OPTION;
GRANT SELECT ON SCHEMA::Sales TO ReportReader;
GRANT SELECT ON OBJECT::dbo.Customers TO ReportReader;
GRANT VIEW DEFINITION ON OBJECT::Customers TO ReportReader;
GRANT CREATE TABLE, CREATE VIEW TO ReportWriter;
GRANT CREATE PROCEDURE TO ReportWriter AS dbo;
GRANT SHOWPLAN TO ReportWriter WITH GRANT OPTION AS dbo;
GRANT CONTROL ON CERTIFICATE::SigningCert TO ReportWriter;
GRANT REFERENCES ON ASSEMBLY::ReportHelpers TO ReportWriter;
GRANT EXECUTE ON TYPE::dbo.OrderLines TO ReportWriter;
GRANT ALTER ON APPLICATION ROLE::ReportApp TO ReportWriter;
GRANT VIEW DEFINITION ON SYMMETRIC KEY::ReportKey TO ReportReader;
GRANT EXECUTE ON XML SCHEMA COLLECTION::dbo.InvoiceSchema TO ReportReader;
GRANT CONTROL ON SERVER ROLE::Auditors TO ReportWriter;
GRANT ALL ON dbo.OrderAudit TO ReportWriter;
GO

CREATE PROCEDURE dbo.usp_GrantReader @Login SYSNAME
AS
BEGIN
    GRANT SELECT ON SCHEMA::Sales TO ReportReader;
    GRANT CONNECT TO ReportReader AS dbo;
END
GO
