-- Leading commas, as some teams write them, and VALUES rows
SELECT c.CustomerID
     , c.Name
     , c.City
FROM dbo.Customers c
   , dbo.Regions r
WHERE r.RegionID = c.RegionID;

INSERT INTO dbo.Regions (RegionID, Name)
VALUES (1, 'North')
     , (2, 'South')
     , (3, 'East');
