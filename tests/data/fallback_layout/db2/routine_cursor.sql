-- a held cursor's query stands one step in from its DECLARE and the declarations after it are
-- back at its column; the condition of ELSEIF stays on its line up to THEN
CREATE PROCEDURE close_period(IN p_year SMALLINT)
BEGIN
DECLARE c1 CURSOR WITH HOLD FOR SELECT acct_id FROM ledger WHERE yr = p_year;
DECLARE v_n INTEGER DEFAULT 0;
IF p_year < 2000 THEN
SET v_n = 1;
ELSEIF p_year = 2000 THEN
SET v_n = 2;
END IF;
END
