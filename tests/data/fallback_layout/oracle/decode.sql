-- the items of DECODE go in pairs: only the first, third and fifth comma break the line
SELECT DECODE(kind, 1, 'one', 2, 'two', 'other') k FROM items;
