-- "::" written right after a name, which is then no label (as scripts from other systems have it).
SELECT price::DECIMAL(10, 2) AS price, qty
FROM orders;
GRANT EXECUTE ON OBJECT::app.load_orders TO loader;
