-- Dump of the fleet maintenance database, as the dump tool writes it (data, views, routines, triggers)
--
-- Host: 10.0.4.17    Database: fleet
-- ------------------------------------------------------
-- Server version	8.0.36

#
# Taken by the nightly job on depot-db2; restore with: mysql -u root -p fleet < fleet_dump.sql
# Do not edit by hand: the next dump overwrites this file.
#

/*!40101 SET @OLD_CHARACTER_SET_CLIENT=@@CHARACTER_SET_CLIENT */;
/*!40101 SET @OLD_CHARACTER_SET_RESULTS=@@CHARACTER_SET_RESULTS */;
/*!40101 SET @OLD_COLLATION_CONNECTION=@@COLLATION_CONNECTION */;
/*!50503 SET NAMES utf8mb4 */;
/*!40103 SET @OLD_TIME_ZONE=@@TIME_ZONE */;
/*!40103 SET TIME_ZONE='+00:00' */;
/*!40014 SET @OLD_UNIQUE_CHECKS=@@UNIQUE_CHECKS, UNIQUE_CHECKS=0 */;
/*!40014 SET @OLD_FOREIGN_KEY_CHECKS=@@FOREIGN_KEY_CHECKS, FOREIGN_KEY_CHECKS=0 */;
/*!40101 SET @OLD_SQL_MODE=@@SQL_MODE, SQL_MODE='NO_AUTO_VALUE_ON_ZERO' */;
/*!40111 SET @OLD_SQL_NOTES=@@SQL_NOTES, SQL_NOTES=0 */;

--
-- Current Database: `fleet`
--

CREATE DATABASE /*!32312 IF NOT EXISTS*/ `fleet` /*!40100 DEFAULT CHARACTER SET utf8mb4 COLLATE utf8mb4_0900_ai_ci */ /*!80016 DEFAULT ENCRYPTION='N' */;

USE `fleet`;

--
-- Table structure for table `depot`
--

DROP TABLE IF EXISTS `depot`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!50503 SET character_set_client = utf8mb4 */;
CREATE TABLE `depot` (
  `depot_id` smallint unsigned NOT NULL AUTO_INCREMENT,
  `code` char(4) CHARACTER SET ascii COLLATE ascii_bin NOT NULL,
  `name` varchar(80) NOT NULL,
  `city` varchar(60) DEFAULT NULL,
  `opened_on` date DEFAULT NULL,
  `bays` tinyint unsigned NOT NULL DEFAULT '4',
  `notes` text,
  PRIMARY KEY (`depot_id`),
  UNIQUE KEY `uq_depot_code` (`code`)
) ENGINE=InnoDB AUTO_INCREMENT=9 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_0900_ai_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

--
-- Dumping data for table `depot`
--

LOCK TABLES `depot` WRITE;
/*!40000 ALTER TABLE `depot` DISABLE KEYS */;
INSERT INTO `depot` VALUES (1,'NRTH','North Yard','Harlow Bridge','2009-03-01',6,'Main site; heavy lifts only here'),(2,'STH1','South Yard (old)','Kessling','1998-11-16',4,'Closing 2025 \"pending\" council decision'),(3,'DOCK','Dockside','Port Ambry','2014-06-30',8,NULL),(4,'AIRP','Airfield Apron','Fenmoor','2019-01-07',3,'Access through gate C\\D only'),(5,'WEST','West Road','O\'Daly Cross','2021-09-20',5,'Night shift\nno weekend work'),(6,'TEMP','Temporary bay','Kessling','2023-02-14',1,''),(8,'STH2','South Yard','Kessling','2024-05-02',10,'Replaces STH1');
/*!40000 ALTER TABLE `depot` ENABLE KEYS */;
UNLOCK TABLES;

--
-- Table structure for table `vehicle`
--

DROP TABLE IF EXISTS `vehicle`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!50503 SET character_set_client = utf8mb4 */;
CREATE TABLE `vehicle` (
  `vehicle_id` int unsigned NOT NULL AUTO_INCREMENT,
  `plate` varchar(12) NOT NULL,
  `vin` char(17) CHARACTER SET ascii COLLATE ascii_general_ci DEFAULT NULL,
  `depot_id` smallint unsigned NOT NULL,
  `kind` enum('van','truck','trailer','bus','car') NOT NULL DEFAULT 'van',
  `fuel` set('diesel','petrol','electric','lpg') NOT NULL DEFAULT 'diesel',
  `make` varchar(40) NOT NULL,
  `model` varchar(60) DEFAULT NULL,
  `built_year` year DEFAULT NULL,
  `odometer_km` int unsigned NOT NULL DEFAULT '0',
  `gross_kg` decimal(8,1) DEFAULT NULL,
  `active` tinyint(1) NOT NULL DEFAULT '1',
  `specs` json DEFAULT NULL,
  `plate_norm` varchar(12) GENERATED ALWAYS AS (upper(replace(`plate`,_utf8mb4' ',_utf8mb4''))) STORED,
  PRIMARY KEY (`vehicle_id`),
  UNIQUE KEY `uq_vehicle_plate` (`plate_norm`),
  KEY `ix_vehicle_depot` (`depot_id`,`active`),
  KEY `ix_vehicle_vin` (`vin`(8)),
  CONSTRAINT `fk_vehicle_depot` FOREIGN KEY (`depot_id`) REFERENCES `depot` (`depot_id`),
  CONSTRAINT `ck_vehicle_year` CHECK ((`built_year` >= 1970))
) ENGINE=InnoDB AUTO_INCREMENT=1043 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_0900_ai_ci COMMENT='One row per registered vehicle; trailers have no odometer';
/*!40101 SET character_set_client = @saved_cs_client */;

--
-- Dumping data for table `vehicle`
--

LOCK TABLES `vehicle` WRITE;
/*!40000 ALTER TABLE `vehicle` DISABLE KEYS */;
INSERT INTO `vehicle` (`vehicle_id`, `plate`, `vin`, `depot_id`, `kind`, `fuel`, `make`, `model`, `built_year`, `odometer_km`, `gross_kg`, `active`, `specs`) VALUES (1001,'KX19 ABD','WDB9066331S123456',1,'van','diesel','Brennhof','Cargo 316',2019,184220,3500.0,1,'{\"seats\": 3, \"tail_lift\": false}'),(1002,'KX19 ABE','WDB9066331S123457',1,'van','diesel','Brennhof','Cargo 316',2019,201877,3500.0,1,'{\"seats\": 3, \"tail_lift\": true}'),(1003,'LM70 TRK',NULL,3,'truck','diesel','Orvane','HX 26',2020,412090,26000.0,1,'{\"axles\": 3, \"crane\": \"front-mounted\"}'),(1004,'TR-0044',NULL,3,'trailer','','Skelda','Flatbed 13.6',2016,0,34000.0,1,NULL),(1005,'PB23 ELC','VF1MA000X64123450',5,'van','electric','Voltra','E-Mover',2023,22410,3100.0,1,'{\"battery_kwh\": 75, \"charger\": \"CCS\\\\Type2\"}'),(1006,'OD63 BUS',NULL,2,'bus','diesel','Orvane','Citi 12',2013,655302,18000.0,0,'{\"seats\": 41, \"note\": \"withdrawn after O\'Daly Cross incident\"}'),(1007,'KX21 CAR','JTDKB20U403123999',4,'car','petrol,electric','Tamaro','Hybrid 1.8',2021,61200,NULL,1,NULL),(1008,'NN22 LPG',NULL,8,'van','petrol,lpg','Brennhof','Cargo 211',2022,39020,2800.0,1,'{}');
/*!40000 ALTER TABLE `vehicle` ENABLE KEYS */;
UNLOCK TABLES;

--
-- Table structure for table `technician`
--

DROP TABLE IF EXISTS `technician`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!50503 SET character_set_client = utf8mb4 */;
CREATE TABLE `technician` (
  `technician_id` int NOT NULL AUTO_INCREMENT,
  `depot_id` smallint unsigned NOT NULL,
  `full_name` varchar(100) NOT NULL,
  `grade` tinyint NOT NULL DEFAULT '1',
  `hourly_rate` decimal(6,2) NOT NULL DEFAULT '0.00',
  `hired_on` date NOT NULL,
  `left_on` date DEFAULT NULL,
  `licence_no` varchar(20) DEFAULT NULL,
  PRIMARY KEY (`technician_id`),
  KEY `ix_technician_depot` (`depot_id`),
  CONSTRAINT `fk_technician_depot` FOREIGN KEY (`depot_id`) REFERENCES `depot` (`depot_id`) ON DELETE RESTRICT ON UPDATE CASCADE
) ENGINE=InnoDB AUTO_INCREMENT=58 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_0900_ai_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

--
-- Dumping data for table `technician`
--

LOCK TABLES `technician` WRITE;
/*!40000 ALTER TABLE `technician` DISABLE KEYS */;
INSERT INTO `technician` VALUES (11,1,'Ada Marsh',3,31.50,'2011-04-04',NULL,'HGV-55120'),(12,1,'Tomas O\'Reilly',2,27.25,'2015-08-17',NULL,NULL),(17,3,'Priya Venn',3,33.00,'2012-01-09',NULL,'HGV-61002'),(21,5,'Jon \"Sparky\" Hale',1,22.80,'2022-10-03',NULL,NULL),(22,2,'Mara Quill',2,26.10,'2004-06-21','2024-12-20','PSV-1189'),(40,8,'Eli Brand\\Kerr',2,28.00,'2024-05-06',NULL,NULL),(57,4,'Noor Patel',1,21.95,'2025-01-13',NULL,'');
/*!40000 ALTER TABLE `technician` ENABLE KEYS */;
UNLOCK TABLES;

--
-- Table structure for table `part`
--

DROP TABLE IF EXISTS `part`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!50503 SET character_set_client = utf8mb4 */;
CREATE TABLE `part` (
  `part_no` varchar(24) NOT NULL,
  `description` varchar(200) NOT NULL,
  `unit` varchar(8) NOT NULL DEFAULT 'pc',
  `unit_cost` decimal(10,4) NOT NULL,
  `reorder_level` int NOT NULL DEFAULT '0',
  `on_hand` int NOT NULL DEFAULT '0',
  `supplier_ref` varchar(40) DEFAULT NULL,
  `blob_sheet` mediumblob,
  PRIMARY KEY (`part_no`),
  FULLTEXT KEY `ft_part_description` (`description`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_0900_ai_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

--
-- Dumping data for table `part`
--

LOCK TABLES `part` WRITE;
/*!40000 ALTER TABLE `part` DISABLE KEYS */;
INSERT INTO `part` VALUES ('BR-PAD-316F','Brake pads, front axle (set of 4)','set',48.2000,10,23,'BH/77120',NULL),('BR-DSC-316F','Brake disc 300mm \\ vented','pc',61.9000,4,6,'BH/77131',NULL),('FL-OIL-5W30','Engine oil 5W-30, 5 l can','can',24.5000,20,41,NULL,NULL),('FL-ADB-10','Exhaust fluid 10 l','can',9.9900,30,12,'ADB-10',NULL),('EL-BAT-12V95','Battery 12V 95Ah','pc',132.0000,2,3,'EL\'95',NULL),('TY-315-70R22','Tyre 315/70 R22.5 \"drive\"','pc',389.0000,6,8,NULL,NULL),('WP-BLD-650','Wiper blade 650mm','pc',7.4000,10,0,NULL,0x89504E470D0A1A0A),('FLT-AIR-HX26','Air filter HX 26','pc',55.0000,3,5,'ORV-AF-26',NULL);
/*!40000 ALTER TABLE `part` ENABLE KEYS */;
UNLOCK TABLES;

--
-- Table structure for table `work_order`
--

DROP TABLE IF EXISTS `work_order`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!50503 SET character_set_client = utf8mb4 */;
CREATE TABLE `work_order` (
  `work_order_id` bigint unsigned NOT NULL AUTO_INCREMENT,
  `vehicle_id` int unsigned NOT NULL,
  `technician_id` int DEFAULT NULL,
  `opened_at` datetime NOT NULL DEFAULT CURRENT_TIMESTAMP,
  `closed_at` datetime DEFAULT NULL,
  `status` enum('open','waiting_parts','done','cancelled') NOT NULL DEFAULT 'open',
  `priority` tinyint NOT NULL DEFAULT '3',
  `odometer_km` int unsigned DEFAULT NULL,
  `complaint` varchar(500) NOT NULL DEFAULT '',
  `labour_hours` decimal(5,2) NOT NULL DEFAULT '0.00',
  `updated_at` timestamp NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP,
  PRIMARY KEY (`work_order_id`,`opened_at`),
  KEY `ix_wo_vehicle` (`vehicle_id`,`opened_at` DESC),
  KEY `ix_wo_status` (`status`,`priority`)
) ENGINE=InnoDB AUTO_INCREMENT=88214 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_0900_ai_ci
/*!50100 PARTITION BY RANGE (year(`opened_at`))
(PARTITION p2023 VALUES LESS THAN (2024) ENGINE = InnoDB,
 PARTITION p2024 VALUES LESS THAN (2025) ENGINE = InnoDB,
 PARTITION p2025 VALUES LESS THAN (2026) ENGINE = InnoDB,
 PARTITION pmax VALUES LESS THAN MAXVALUE ENGINE = InnoDB) */;
/*!40101 SET character_set_client = @saved_cs_client */;

--
-- Dumping data for table `work_order`
--

LOCK TABLES `work_order` WRITE;
/*!40000 ALTER TABLE `work_order` DISABLE KEYS */;
INSERT INTO `work_order` VALUES (88190,1001,11,'2024-11-02 07:41:00','2024-11-02 15:10:00','done',3,183004,'Brake judder at 50 km/h',3.50,'2024-11-02 15:10:00'),(88191,1003,17,'2024-11-04 06:00:00',NULL,'waiting_parts',1,410500,'Crane hydraulic leak; driver says \"it drips at the swivel\"',6.00,'2024-11-06 09:12:44'),(88192,1006,22,'2024-11-05 10:30:00','2024-11-05 11:00:00','cancelled',5,655302,'Withdrawn \\ no work',0.00,'2024-11-05 11:00:00'),(88200,1005,21,'2025-01-08 08:15:00',NULL,'open',2,22010,'Charge port flap won\'t latch',0.75,'2025-01-08 09:02:10'),(88213,1002,12,'2025-02-11 13:05:00',NULL,'open',3,201877,'Service A\nplus wiper blades\r\ncheck tail lift',0.00,'2025-02-11 13:05:00');
/*!40000 ALTER TABLE `work_order` ENABLE KEYS */;
UNLOCK TABLES;

--
-- Table structure for table `part_usage`
--

DROP TABLE IF EXISTS `part_usage`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!50503 SET character_set_client = utf8mb4 */;
CREATE TABLE `part_usage` (
  `usage_id` bigint NOT NULL AUTO_INCREMENT,
  `work_order_id` bigint unsigned NOT NULL,
  `part_no` varchar(24) NOT NULL,
  `quantity` decimal(9,3) NOT NULL,
  `unit_cost` decimal(10,4) NOT NULL,
  `line_cost` decimal(12,2) GENERATED ALWAYS AS (round((`quantity` * `unit_cost`),2)) VIRTUAL,
  `taken_at` datetime(3) NOT NULL DEFAULT CURRENT_TIMESTAMP(3),
  PRIMARY KEY (`usage_id`),
  KEY `ix_usage_order` (`work_order_id`),
  KEY `ix_usage_part` (`part_no`),
  CONSTRAINT `fk_usage_part` FOREIGN KEY (`part_no`) REFERENCES `part` (`part_no`) ON UPDATE CASCADE
) ENGINE=InnoDB AUTO_INCREMENT=402117 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_0900_ai_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

--
-- Dumping data for table `part_usage`
--

LOCK TABLES `part_usage` WRITE;
/*!40000 ALTER TABLE `part_usage` DISABLE KEYS */;
INSERT INTO `part_usage` (`usage_id`, `work_order_id`, `part_no`, `quantity`, `unit_cost`, `taken_at`) VALUES (402101,88190,'BR-PAD-316F',1.000,48.2000,'2024-11-02 09:12:31.000'),(402102,88190,'BR-DSC-316F',2.000,61.9000,'2024-11-02 09:12:31.250'),(402110,88191,'FL-OIL-5W30',0.500,24.5000,'2024-11-04 07:30:00.000'),(402116,88213,'WP-BLD-650',2.000,7.4000,'2025-02-11 13:20:05.999');
/*!40000 ALTER TABLE `part_usage` ENABLE KEYS */;
UNLOCK TABLES;

--
-- Table structure for table `audit_log`
--

DROP TABLE IF EXISTS `audit_log`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!50503 SET character_set_client = utf8mb4 */;
CREATE TABLE `audit_log` (
  `audit_id` bigint NOT NULL AUTO_INCREMENT,
  `table_name` varchar(64) NOT NULL,
  `row_key` varchar(64) NOT NULL,
  `action` char(1) NOT NULL,
  `old_value` json DEFAULT NULL,
  `new_value` json DEFAULT NULL,
  `changed_by` varchar(97) NOT NULL DEFAULT '',
  `changed_at` datetime NOT NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (`audit_id`),
  KEY `ix_audit_table_key` (`table_name`,`row_key`)
) ENGINE=InnoDB AUTO_INCREMENT=5120 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_0900_ai_ci ROW_FORMAT=COMPRESSED KEY_BLOCK_SIZE=8;
/*!40101 SET character_set_client = @saved_cs_client */;

--
-- Dumping data for table `audit_log`
--

LOCK TABLES `audit_log` WRITE;
/*!40000 ALTER TABLE `audit_log` DISABLE KEYS */;
INSERT INTO `audit_log` VALUES (5117,'work_order','88191','U','{\"status\": \"open\"}','{\"status\": \"waiting_parts\"}','pvenn@10.0.4.%','2024-11-04 10:02:11'),(5118,'vehicle','1006','U','{\"active\": 1}','{\"active\": 0}','mquill@localhost','2024-11-05 11:01:40'),(5119,'part','EL-BAT-12V95','I',NULL,'{\"description\": \"Battery 12V 95Ah\", \"path\": \"C:\\\\sheets\\\\bat95.pdf\"}','stores@%','2025-01-02 08:00:00');
/*!40000 ALTER TABLE `audit_log` ENABLE KEYS */;
UNLOCK TABLES;

--
-- Temporary view structure for view `v_open_work`
--

DROP TABLE IF EXISTS `v_open_work`;
/*!50001 DROP VIEW IF EXISTS `v_open_work`*/;
SET @saved_cs_client     = @@character_set_client;
/*!50503 SET character_set_client = utf8mb4 */;
/*!50001 CREATE VIEW `v_open_work` AS SELECT 
 1 AS `work_order_id`,
 1 AS `plate`,
 1 AS `depot`,
 1 AS `status`,
 1 AS `days_open`*/;
SET character_set_client = @saved_cs_client;

--
-- Dumping events for database 'fleet'
--

--
-- Dumping routines for database 'fleet'
--
/*!50003 DROP FUNCTION IF EXISTS `fn_service_due_km` */;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_0900_ai_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'ONLY_FULL_GROUP_BY,STRICT_TRANS_TABLES,NO_ZERO_IN_DATE,NO_ZERO_DATE,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
CREATE FUNCTION `fn_service_due_km`(p_vehicle_id INT UNSIGNED) RETURNS int unsigned
    READS SQL DATA
    DETERMINISTIC
BEGIN
  DECLARE v_last INT UNSIGNED DEFAULT 0;
  DECLARE v_kind VARCHAR(10);
  SELECT kind INTO v_kind FROM vehicle WHERE vehicle_id = p_vehicle_id;
  SELECT IFNULL(MAX(odometer_km), 0) INTO v_last
    FROM work_order
   WHERE vehicle_id = p_vehicle_id AND status = 'done' AND complaint LIKE 'Service%';
  RETURN v_last + CASE v_kind WHEN 'truck' THEN 60000 WHEN 'bus' THEN 40000 ELSE 30000 END;
END ;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 DROP PROCEDURE IF EXISTS `sp_close_work_order` */;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_0900_ai_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'ONLY_FULL_GROUP_BY,STRICT_TRANS_TABLES,NO_ZERO_IN_DATE,NO_ZERO_DATE,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
CREATE DEFINER=`fleet_admin`@`%` PROCEDURE `sp_close_work_order`(IN p_id BIGINT UNSIGNED, IN p_hours DECIMAL(5,2), OUT p_cost DECIMAL(12,2))
    MODIFIES SQL DATA
    COMMENT 'closes an order and returns parts plus labour'
BEGIN
  DECLARE v_rate DECIMAL(6,2) DEFAULT 0;
  DECLARE v_parts DECIMAL(12,2) DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
      ROLLBACK;
      SET p_cost = NULL;
    END;
  SELECT IFNULL(SUM(line_cost), 0) INTO v_parts FROM part_usage WHERE work_order_id = p_id;
  SELECT t.hourly_rate INTO v_rate
    FROM work_order w JOIN technician t ON t.technician_id = w.technician_id
   WHERE w.work_order_id = p_id;
  UPDATE work_order
     SET status = 'done', closed_at = NOW(), labour_hours = p_hours
   WHERE work_order_id = p_id AND status <> 'cancelled';
  SET p_cost = v_parts + ROUND(p_hours * v_rate, 2);
END ;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;

--
-- Triggers of table `part_usage`
--
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_0900_ai_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'ONLY_FULL_GROUP_BY,STRICT_TRANS_TABLES,NO_ZERO_IN_DATE,NO_ZERO_DATE,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`fleet_admin`@`%`*/ /*!50003 TRIGGER `trg_part_usage_ai` AFTER INSERT ON `part_usage` FOR EACH ROW BEGIN
  UPDATE part SET on_hand = on_hand - CEIL(NEW.quantity) WHERE part_no = NEW.part_no;
  INSERT INTO audit_log (table_name, row_key, action, new_value, changed_by)
  VALUES ('part_usage', NEW.usage_id, 'I', JSON_OBJECT('part_no', NEW.part_no, 'qty', NEW.quantity), CURRENT_USER());
END */;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;

--
-- Current Database: `fleet`
--

USE `fleet`;

--
-- Final view structure for view `v_open_work`
--

/*!50001 DROP VIEW IF EXISTS `v_open_work`*/;
/*!50001 SET @saved_cs_client          = @@character_set_client */;
/*!50001 SET @saved_cs_results         = @@character_set_results */;
/*!50001 SET @saved_col_connection     = @@collation_connection */;
/*!50001 SET character_set_client      = utf8mb4 */;
/*!50001 SET character_set_results     = utf8mb4 */;
/*!50001 SET collation_connection      = utf8mb4_0900_ai_ci */;
/*!50001 CREATE ALGORITHM=UNDEFINED */
/*!50013 DEFINER=`fleet_admin`@`%` SQL SECURITY DEFINER */
/*!50001 VIEW `v_open_work` AS select `w`.`work_order_id` AS `work_order_id`,`v`.`plate` AS `plate`,`d`.`name` AS `depot`,`w`.`status` AS `status`,(to_days(now()) - to_days(`w`.`opened_at`)) AS `days_open` from ((`work_order` `w` join `vehicle` `v` on((`v`.`vehicle_id` = `w`.`vehicle_id`))) join `depot` `d` on((`d`.`depot_id` = `v`.`depot_id`))) where (`w`.`status` in ('open','waiting_parts')) */;
/*!50001 SET character_set_client      = @saved_cs_client */;
/*!50001 SET character_set_results     = @saved_cs_results */;
/*!50001 SET collation_connection      = @saved_col_connection */;
/*!40103 SET TIME_ZONE=@OLD_TIME_ZONE */;

/*!40101 SET SQL_MODE=@OLD_SQL_MODE */;
/*!40014 SET FOREIGN_KEY_CHECKS=@OLD_FOREIGN_KEY_CHECKS */;
/*!40014 SET UNIQUE_CHECKS=@OLD_UNIQUE_CHECKS */;
/*!40101 SET CHARACTER_SET_CLIENT=@OLD_CHARACTER_SET_CLIENT */;
/*!40101 SET CHARACTER_SET_RESULTS=@OLD_CHARACTER_SET_RESULTS */;
/*!40101 SET COLLATION_CONNECTION=@OLD_COLLATION_CONNECTION */;
/*!40111 SET SQL_NOTES=@OLD_SQL_NOTES */;

-- Dump completed on 2025-02-12  2:15:07
