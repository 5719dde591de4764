-- Substitution names with letters beyond ASCII.
SELECT &&année AS year_value, &période
FROM ventes
WHERE région = '&&région';
