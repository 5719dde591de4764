-- Fills a lookup table with literal rows
CREATE PROCEDURE dbo.SeedStatus
AS
BEGIN
    DELETE FROM dbo.Status
    INSERT INTO dbo.Status (StatusId, Name, IsFinal)
    VALUES (1, 'new', 0), (2, 'paid', 0), (3, 'shipped', 0), (4, 'closed', 1)
    INSERT INTO dbo.StatusHistory (StatusId, Note) SELECT StatusId, 'seeded' FROM dbo.Status
END
GO
