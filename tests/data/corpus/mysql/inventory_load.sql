-- Data load and month-end queries of the inventory database.
INSERT INTO site (code, name, city, opened) VALUES
  ('LON1', 'London North', 'London', '2015-03-01'),
  ('MAN1', 'Manchester', 'Manchester', '2017-09-15'),
  ('EDI1', 'Edinburgh', NULL, '2019-01-07');

INSERT product (sku, title, unit_price, status) VALUES ('A-100', 'Bolt M6', 0.0450, 'active');
INSERT INTO product SET sku = 'A-101', title = 'Bolt M8', unit_price = 0.0610, status = 'active';
INSERT INTO stock_level (warehouse_id, product_id, on_hand)
  SELECT w.warehouse_id, p.product_id, 0 FROM site w, product p WHERE p.status = 'active';

UPDATE stock_level l
  JOIN (SELECT warehouse_id, product_id, SUM(quantity) AS qty
        FROM stock_movement
        WHERE moved_at >= DATE_SUB(NOW(), INTERVAL 1 MONTH)
        GROUP BY warehouse_id, product_id) m
    ON m.warehouse_id = l.warehouse_id AND m.product_id = l.product_id
SET l.on_hand = l.on_hand + m.qty;

UPDATE product SET status = 'retired' WHERE status = 'draft' AND changed_at < '2018-01-01' ORDER BY changed_at LIMIT 100;

DELETE FROM stock_movement WHERE moved_at < '2015-01-01' ORDER BY moved_at LIMIT 5000;
DELETE l FROM stock_level l, product p WHERE p.product_id = l.product_id AND p.status = 'retired';
DELETE FROM stock_level USING stock_level, site WHERE site.warehouse_id = stock_level.warehouse_id AND site.city IS NULL;

SELECT SQL_CALC_FOUND_ROWS p.sku, p.title, SUM(l.on_hand) AS total,
       GROUP_CONCAT(DISTINCT w.code ORDER BY w.code SEPARATOR '/') AS sites,
       CASE WHEN SUM(l.on_hand) = 0 THEN 'out' WHEN SUM(l.on_hand) < 50 THEN 'low' ELSE 'ok' END AS level
FROM product p
  LEFT OUTER JOIN stock_level l USING (product_id)
  LEFT JOIN site w ON w.warehouse_id = l.warehouse_id
WHERE p.status IN ('active', 'draft')
  AND p.title NOT LIKE '%sample%'
  AND p.unit_price BETWEEN 0.01 AND 100
GROUP BY p.sku, p.title
HAVING total > 0 OR sites IS NULL
ORDER BY total DESC, p.sku
LIMIT 50;

SELECT m.product_id, DATE_FORMAT(m.moved_at, '%Y-%m') AS month, COUNT(*) n,
       CAST(AVG(m.quantity) AS DECIMAL(10,2)) avg_qty, EXTRACT(YEAR FROM m.moved_at) yr
FROM stock_movement m FORCE INDEX (ux_movement)
WHERE m.moved_at > NOW() - INTERVAL 90 DAY
  AND m.product_id = ANY (SELECT product_id FROM product WHERE status = 'active')
GROUP BY m.product_id, month
LIMIT 10 OFFSET 0;

SELECT sku FROM product WHERE status = 'active'
UNION
SELECT sku FROM product_2019
ORDER BY sku LIMIT 20;

SELECT p.product_id INTO @first_id FROM product p ORDER BY p.product_id LIMIT 1;
SELECT * FROM stock_level WHERE product_id = @first_id FOR UPDATE;
SET @total = (SELECT SUM(on_hand) FROM stock_level);
COMMIT;
