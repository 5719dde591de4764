-- LIMIT is a clause word in MySQL; its comma separates no items
SELECT id, name FROM users WHERE age > 30 ORDER BY name LIMIT 10, 20;
