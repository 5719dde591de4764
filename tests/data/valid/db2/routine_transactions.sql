--#SET TERMINATOR @
-- Procedures that end their own units of work: COMMIT, ROLLBACK, SAVEPOINT and LOCK TABLE in
-- a routine body.
CREATE PROCEDURE hr.move_staff (IN p_from INTEGER, IN p_to INTEGER)
    LANGUAGE SQL
BEGIN
    DECLARE v_count INTEGER DEFAULT 0;
    LOCK TABLE hr.employee IN EXCLUSIVE MODE;
    SAVEPOINT before_move ON ROLLBACK RETAIN CURSORS;
    UPDATE hr.employee SET dept_id = p_to WHERE dept_id = p_from;
    SELECT COUNT(*) INTO v_count FROM hr.employee WHERE dept_id = p_to;
    IF v_count > 500 THEN
        ROLLBACK TO SAVEPOINT before_move;
    ELSE
        RELEASE SAVEPOINT before_move;
        COMMIT;
    END IF;
END@

CREATE PROCEDURE hr.purge_log (IN p_days INTEGER)
    LANGUAGE SQL
BEGIN
    DECLARE EXIT HANDLER FOR SQLEXCEPTION
        ROLLBACK;
    DELETE FROM hr.audit_log WHERE logged_at < CURRENT TIMESTAMP - p_days DAYS;
    COMMIT WORK;
END@
