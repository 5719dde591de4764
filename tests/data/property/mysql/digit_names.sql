-- Names that start with digits: MySQL reads 1st_place and 3d_scores as names, not as a number
-- and a name.
SELECT 1st_place, 2nd_place
FROM 3d_scores
WHERE 1st_place > 10;
