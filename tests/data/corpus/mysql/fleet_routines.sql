-- fleet_routines.sql
-- Stored routines for the fleet maintenance db. Run with:  mysql fleet < fleet_routines.sql
-- 2024-10  AM  first version (reorder + costing)
-- 2025-01  TO  added the mileage import and the nightly roll-up
#  NB: keep DELIMITER lines at column 0, the client is picky about them

USE fleet;

DROP PROCEDURE IF EXISTS reorder_parts;
DROP PROCEDURE IF EXISTS import_mileage;
DROP PROCEDURE IF EXISTS rollup_depot_costs;
DROP FUNCTION IF EXISTS work_order_cost;
DROP FUNCTION IF EXISTS plate_key;
DROP FUNCTION IF EXISTS next_service_date;
DROP TRIGGER IF EXISTS trg_work_order_bu;

DELIMITER $$

-- ---------------------------------------------------------------------------
-- reorder_parts: one purchase line per part under its reorder level
-- ---------------------------------------------------------------------------
CREATE PROCEDURE reorder_parts(IN p_depot SMALLINT UNSIGNED, OUT p_lines INT)
    MODIFIES SQL DATA
    COMMENT 'creates purchase lines for parts below reorder level'
BEGIN
    DECLARE done INT DEFAULT FALSE;
    DECLARE v_part VARCHAR(24);
    DECLARE v_need, v_have INT;
    DECLARE v_cost DECIMAL(10,4);
    DECLARE cur_low CURSOR FOR
        SELECT p.part_no, p.reorder_level * 2 - p.on_hand, p.on_hand, p.unit_cost
          FROM part p
         WHERE p.on_hand < p.reorder_level
           AND p.part_no NOT IN (SELECT part_no FROM purchase_line WHERE received_at IS NULL)
         ORDER BY p.part_no;
    DECLARE CONTINUE HANDLER FOR NOT FOUND SET done = TRUE;
    -- a duplicate line is not an error here, just skip it
    DECLARE CONTINUE HANDLER FOR 1062 SET @dup_count = IFNULL(@dup_count, 0) + 1;

    SET p_lines = 0;
    OPEN cur_low;
    read_loop: LOOP
        FETCH cur_low INTO v_part, v_need, v_have, v_cost;
        IF done THEN
            LEAVE read_loop;
        END IF;
        IF v_need <= 0 THEN
            ITERATE read_loop;
        END IF;
        INSERT INTO purchase_line(depot_id, part_no, quantity, unit_cost, ordered_at)
        VALUES(p_depot, v_part, v_need, v_cost, NOW());
        SET p_lines = p_lines + 1;
    END LOOP read_loop;
    CLOSE cur_low;
END$$

-- ---------------------------------------------------------------------------
-- work_order_cost: parts + labour of one order, NULL when the order is unknown
-- ---------------------------------------------------------------------------
CREATE FUNCTION work_order_cost(p_id BIGINT UNSIGNED) RETURNS DECIMAL(12,2)
    READS SQL DATA
BEGIN
  declare v_parts decimal(12,2) default 0;
  declare v_labour decimal(12,2);
  declare v_found int default 0;

  select count(*) into v_found from work_order where work_order_id = p_id;
  if v_found = 0 then
    return null;
  end if;

  select ifnull(sum(u.quantity * u.unit_cost), 0)
    into v_parts
    from part_usage u
   where u.work_order_id = p_id;

  select round(w.labour_hours * ifnull(t.hourly_rate, 25.00), 2)
    into v_labour
    from work_order w
    left join technician t on t.technician_id = w.technician_id
   where w.work_order_id = p_id
   limit 1;

  return v_parts + ifnull(v_labour, 0);
end$$

CREATE FUNCTION plate_key(p_plate VARCHAR(12)) RETURNS VARCHAR(12) CHARSET utf8mb4
    DETERMINISTIC
    NO SQL
BEGIN
    DECLARE s VARCHAR(12) DEFAULT UPPER(TRIM(p_plate));
    DECLARE i INT DEFAULT 1;
    DECLARE r VARCHAR(12) DEFAULT '';
    -- keep letters and digits only: 'kx19 abd' -> 'KX19ABD', 'TR-0044' -> 'TR0044'
    WHILE i <= CHAR_LENGTH(s) DO
        IF SUBSTRING(s, i, 1) REGEXP '[A-Z0-9]' THEN
            SET r = CONCAT(r, SUBSTRING(s, i, 1));
        END IF;
        SET i = i + 1;
    END WHILE;
    RETURN r;
END$$

CREATE FUNCTION next_service_date(p_vehicle INT UNSIGNED) RETURNS DATE
    READS SQL DATA
BEGIN
    DECLARE v_last DATE;
    DECLARE v_today DATE;
    SELECT CURDATE() INTO v_today;
    SELECT MAX(DATE(closed_at)) INTO v_last
      FROM work_order
     WHERE vehicle_id = p_vehicle AND status = 'done';
    RETURN IFNULL(DATE_ADD(v_last, INTERVAL 6 MONTH), v_today);
END$$

-- ---------------------------------------------------------------------------
-- import_mileage: reads the staging rows the telematics feed leaves behind
-- ---------------------------------------------------------------------------
CREATE PROCEDURE import_mileage(IN p_batch INT, OUT p_ok INT, OUT p_bad INT)
BEGIN
    DECLARE v_eof TINYINT DEFAULT 0;
    DECLARE v_row INT;
    DECLARE v_plate VARCHAR(12);
    DECLARE v_km INT UNSIGNED;
    DECLARE v_vehicle INT UNSIGNED;
    DECLARE v_last_km INT UNSIGNED;
    DECLARE v_msg VARCHAR(255);

    DECLARE c_feed CURSOR FOR
        SELECT row_no, plate, km
          FROM mileage_staging
         WHERE batch_no = p_batch AND processed = 0
         ORDER BY row_no
           FOR UPDATE;

    DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_eof = 1;
    DECLARE CONTINUE HANDLER FOR SQLWARNING SET v_msg = 'warning while reading the feed';
    DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
        GET DIAGNOSTICS CONDITION 1 v_msg = MESSAGE_TEXT;
        ROLLBACK;
        INSERT INTO import_log(batch_no, message, logged_at) VALUES(p_batch, CONCAT('failed: ', v_msg), NOW());
    END;

    SET p_ok = 0, p_bad = 0;
    START TRANSACTION;
    OPEN c_feed;

    feed: REPEAT
        FETCH c_feed INTO v_row, v_plate, v_km;
        IF NOT v_eof THEN
            SET v_vehicle = NULL;
            SELECT vehicle_id, odometer_km INTO v_vehicle, v_last_km
              FROM vehicle
             WHERE plate_norm = plate_key(v_plate);

            CASE
                WHEN v_vehicle IS NULL THEN
                    UPDATE mileage_staging SET processed = 2, note = 'unknown plate' WHERE row_no = v_row;
                    SET p_bad = p_bad + 1;
                WHEN v_km < v_last_km THEN
                    -- odometer went backwards: keep the higher reading, flag the row
                    UPDATE mileage_staging SET processed = 2, note = CONCAT('km ', v_km, ' < ', v_last_km) WHERE row_no = v_row;
                    SET p_bad = p_bad + 1;
                ELSE
                    UPDATE vehicle SET odometer_km = v_km WHERE vehicle_id = v_vehicle;
                    UPDATE mileage_staging SET processed = 1 WHERE row_no = v_row;
                    SET p_ok = p_ok + 1;
            END CASE;
        END IF;
    UNTIL v_eof END REPEAT feed;

    CLOSE c_feed;
    COMMIT;
    INSERT INTO import_log(batch_no, message, logged_at)
    VALUES(p_batch, CONCAT(p_ok, ' rows ok, ', p_bad, ' rejected'), NOW());
END$$

-- ---------------------------------------------------------------------------
-- rollup_depot_costs: month totals per depot, two cursors nested
-- ---------------------------------------------------------------------------
CREATE PROCEDURE rollup_depot_costs(IN p_month DATE)
    SQL SECURITY INVOKER
BEGIN
    DECLARE v_from DATETIME DEFAULT DATE_FORMAT(p_month, '%Y-%m-01 00:00:00');
    DECLARE v_to DATETIME DEFAULT DATE_ADD(v_from, INTERVAL 1 MONTH);
    DECLARE depots_done BOOLEAN DEFAULT FALSE;
    DECLARE v_depot SMALLINT UNSIGNED;
    DECLARE v_total DECIMAL(14,2);
    DECLARE c_depot CURSOR FOR SELECT depot_id FROM depot ORDER BY depot_id;
    DECLARE CONTINUE HANDLER FOR NOT FOUND SET depots_done = TRUE;

    DELETE FROM depot_month_cost WHERE month_start = v_from;

    OPEN c_depot;
    depot_loop: LOOP
        FETCH c_depot INTO v_depot;
        IF depots_done THEN LEAVE depot_loop; END IF;

        orders_block: BEGIN
            DECLARE orders_done BOOLEAN DEFAULT FALSE;
            DECLARE v_order BIGINT UNSIGNED;
            DECLARE c_order CURSOR FOR
                SELECT w.work_order_id
                  FROM work_order w
                  JOIN vehicle v ON v.vehicle_id = w.vehicle_id
                 WHERE v.depot_id = v_depot
                   AND w.closed_at >= v_from AND w.closed_at < v_to
                   AND w.status = 'done';
            DECLARE CONTINUE HANDLER FOR NOT FOUND SET orders_done = TRUE;

            SET v_total = 0;
            OPEN c_order;
            order_loop: WHILE NOT orders_done DO
                FETCH c_order INTO v_order;
                IF NOT orders_done THEN
                    SET v_total = v_total + IFNULL(work_order_cost(v_order), 0);
                END IF;
            END WHILE order_loop;
            CLOSE c_order;
        END orders_block;

        IF v_total > 0 THEN
            INSERT INTO depot_month_cost (depot_id, month_start, total_cost)
            VALUES (v_depot, v_from, v_total);
        END IF;
    END LOOP depot_loop;
    CLOSE c_depot;

    SELECT d.code, d.name, c.total_cost
      FROM depot_month_cost c
      JOIN depot d USING (depot_id)
     WHERE c.month_start = v_from
     ORDER BY c.total_cost DESC;
END$$

-- ---------------------------------------------------------------------------
-- trg_work_order_bu: guards the status flow and stamps closed_at
-- ---------------------------------------------------------------------------
CREATE TRIGGER trg_work_order_bu BEFORE UPDATE ON work_order
FOR EACH ROW
BEGIN
    IF OLD.status = 'cancelled' AND NEW.status <> 'cancelled' THEN
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'a cancelled work order cannot be reopened', MYSQL_ERRNO = 5001;
    END IF;
    IF NEW.status = 'done' AND OLD.status <> 'done' THEN
        SET NEW.closed_at = IFNULL(NEW.closed_at, NOW());
    ELSEIF NEW.status IN ('open', 'waiting_parts') THEN
        SET NEW.closed_at = NULL;
    END IF;
    IF NEW.labour_hours<0 OR NEW.labour_hours>99.5 THEN
        SET NEW.labour_hours = OLD.labour_hours;
    END IF;
END$$

DELIMITER ;

-- quick smoke test, safe to run twice
CALL reorder_parts(1, @n);
SELECT @n AS lines_created, @dup_count AS duplicates;
SELECT work_order_cost(88190) AS cost_88190, plate_key(' kx19 abd ') AS plate;
