-- an INSERT with its column list and values, then an UPDATE with SET and WHERE
INSERT INTO orders (id, total) VALUES (1, 2.5);
UPDATE orders SET total = 3, state = 'x' WHERE id = 1;
