-- Fetch-first, exception join and a concatenation
SELECT e.name || ', ' || e.first AS full_name FROM staff e EXCEPTION JOIN retired r ON r.id = e.id WHERE e.dept IN ('A00', 'B01') FETCH FIRST 10 ROWS ONLY;
