-- JSON operators, null-safe comparison and a LIMIT
SELECT id, doc->>'$.name' AS name, doc->'$.tags' AS tags FROM items WHERE owner <=> NULL AND price > -1 ORDER BY id DESC LIMIT 10, 20;
UPDATE counters SET hits = hits + 1 WHERE page = 'home' AND `day` = CURDATE();
