-- a LEFT JOIN with two conditions, and OR in the WHERE clause
SELECT u.id FROM users u LEFT JOIN orders o ON o.uid = u.id AND o.state = 1 WHERE u.a = 1 OR u.b = 2
