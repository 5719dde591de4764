-- Dump of database `depot`
-- ------------------------------------------------------

/*!40101 SET @OLD_CHARACTER_SET_CLIENT=@@CHARACTER_SET_CLIENT */;
/*!40101 SET NAMES utf8mb4 */;
SET @OLD_FOREIGN_KEY_CHECKS=@@FOREIGN_KEY_CHECKS, FOREIGN_KEY_CHECKS=0;

--
-- Table structure for table `bin`
--

DROP TABLE IF EXISTS `bin`;
CREATE TABLE `bin` (
  `bin_id` int unsigned NOT NULL AUTO_INCREMENT,
  `aisle` char(3) NOT NULL,
  `capacity` decimal(10,2) NOT NULL DEFAULT '0.00',
  `updated_at` timestamp DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP,
  PRIMARY KEY (`bin_id`),
  KEY `idx_bin_aisle` (`aisle`)
) ENGINE=InnoDB AUTO_INCREMENT=41 DEFAULT CHARSET=utf8mb4;

--
-- Dumping data for table `bin`
--

LOCK TABLES `bin` WRITE;
INSERT INTO `bin` VALUES (1,'A01',120.00,'2026-11-30 08:00:00'),(2,'A02',80.50,'2026-11-30 08:00:00');
UNLOCK TABLES;

--
-- Dumping routines for database 'depot'
--

DELIMITER ;;
CREATE DEFINER=`depot`@`localhost` PROCEDURE `bin_fill`(IN p_bin INT UNSIGNED, OUT p_ratio DECIMAL(5,2))
    READS SQL DATA
BEGIN
  DECLARE v_used DECIMAL(10,2) DEFAULT 0;
  SELECT COALESCE(SUM(`quantity`), 0) INTO v_used FROM `bin_content` WHERE `bin_id` = p_bin;
  SELECT v_used / `capacity` * 100 INTO p_ratio FROM `bin` WHERE `bin_id` = p_bin;
END ;;
DELIMITER ;

--
-- Triggers of table `bin`
--

DELIMITER ;;
CREATE TRIGGER `bin_bu` BEFORE UPDATE ON `bin` FOR EACH ROW
BEGIN
  IF NEW.`capacity` < 0 THEN
    SET NEW.`capacity` = OLD.`capacity`;
  END IF;
END ;;
DELIMITER ;

SET FOREIGN_KEY_CHECKS=@OLD_FOREIGN_KEY_CHECKS;
/*!40101 SET CHARACTER_SET_CLIENT=@OLD_CHARACTER_SET_CLIENT */;

-- Dump completed
