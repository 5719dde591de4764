/* Customer report
   two-line block comment */
SELECT c.CustomerID, -- the key
       c.Name,       -- shown name
       c.City
FROM dbo.Customers c -- all of them
WHERE c.City <> 'Bern' /* inline */ AND c.Name LIKE 'A%';
-- between statements
SELECT 1 AS one; -- after a terminator
