-- a concatenation in routine code stays on its statement's line
CREATE PROCEDURE p(IN p_year SMALLINT, IN p_month SMALLINT)
BEGIN
DECLARE v_start DATE;
SET v_start = DATE(CHAR(p_year) || '-' || LPAD(CHAR(p_month), 2, '0') || '-01');
END
