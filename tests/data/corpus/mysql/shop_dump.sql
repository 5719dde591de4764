-- Dump of the shop database: tables, data, a trigger and two routines, as a dump tool writes them
--
-- Host: localhost    Database: shop
-- ------------------------------------------------------

/*!40101 SET @OLD_CHARACTER_SET_CLIENT=@@CHARACTER_SET_CLIENT */;
/*!40101 SET NAMES utf8mb4 */;
/*!40103 SET @OLD_TIME_ZONE=@@TIME_ZONE */;
/*!40103 SET TIME_ZONE='+00:00' */;
/*!40014 SET @OLD_UNIQUE_CHECKS=@@UNIQUE_CHECKS, UNIQUE_CHECKS=0 */;
/*!40101 SET @OLD_SQL_MODE=@@SQL_MODE, SQL_MODE='NO_AUTO_VALUE_ON_ZERO' */;

--
-- Table structure for table `customer`
--

DROP TABLE IF EXISTS `customer`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!50503 SET character_set_client = utf8mb4 */;
CREATE TABLE `customer` (
  `customer_id` int unsigned NOT NULL AUTO_INCREMENT,
  `name` varchar(100) NOT NULL,
  `e``mail` varchar(255) DEFAULT NULL COMMENT 'back quote doubled in the name',
  `created_at` timestamp NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP,
  PRIMARY KEY (`customer_id`),
  UNIQUE KEY `uq_customer_mail` (`e``mail`)
) ENGINE=InnoDB AUTO_INCREMENT=4 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_0900_ai_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

--
-- Dumping data for table `customer`
--

LOCK TABLES `customer` WRITE;
/*!40000 ALTER TABLE `customer` DISABLE KEYS */;
INSERT INTO `customer` VALUES (1,'O\'Brien','ob@example.com','2024-01-02 10:00:00'),(2,'Back\\slash \"quoted\"','bs@example.com','2024-01-03 11:30:00'),(3,'Line\nbreak\ttab \Z','lb@example.com','2024-02-01 08:15:00');
/*!40000 ALTER TABLE `customer` ENABLE KEYS */;
UNLOCK TABLES;

--
-- Table structure for table `orders`
--

DROP TABLE IF EXISTS `orders`;
CREATE TABLE `orders` (
  `order_id` bigint NOT NULL AUTO_INCREMENT,
  `customer_id` int unsigned NOT NULL,
  `total` decimal(10,2) NOT NULL DEFAULT '0.00',
  `status` enum('new','paid','shipped') NOT NULL DEFAULT 'new',
  `flags` bit(8) DEFAULT b'00000001',
  `token` binary(4) DEFAULT 0x0A0B0C0D,
  PRIMARY KEY (`order_id`),
  KEY `fk_orders_customer` (`customer_id`),
  CONSTRAINT `fk_orders_customer` FOREIGN KEY (`customer_id`) REFERENCES `customer` (`customer_id`) ON DELETE CASCADE ON UPDATE CASCADE
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

LOCK TABLES `orders` WRITE;
/*!40000 ALTER TABLE `orders` DISABLE KEYS */;
INSERT INTO `orders` VALUES (10,1,19.90,'paid',b'00000011',X'0F0E0D0C'),(11,2,5.00,'new',b'00000001',0x01020304);
/*!40000 ALTER TABLE `orders` ENABLE KEYS */;
UNLOCK TABLES;

/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET sql_mode              = 'STRICT_TRANS_TABLES' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER `orders_bi` BEFORE INSERT ON `orders` FOR EACH ROW BEGIN
  IF NEW.total < 0 THEN
    SET NEW.total = 0;
  END IF;
END */;;
DELIMITER ;

--
-- Dumping routines for database 'shop'
--
/*!50003 DROP PROCEDURE IF EXISTS `close_order` */;
DELIMITER ;;
CREATE DEFINER=`root`@`localhost` PROCEDURE `close_order`(IN p_order BIGINT, OUT p_done TINYINT)
    MODIFIES SQL DATA
BEGIN
  DECLARE v_status VARCHAR(10) DEFAULT 'new';
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    ROLLBACK;
    SET p_done = 0;
  END;
  START TRANSACTION;
  SELECT `status` INTO v_status FROM `orders` WHERE `order_id` = p_order FOR UPDATE;
  IF v_status = 'paid' THEN
    UPDATE `orders` SET `status` = 'shipped' WHERE `order_id` = p_order;
  END IF;
  COMMIT;
  SET p_done = 1;
END ;;
DELIMITER ;
/*!50003 DROP FUNCTION IF EXISTS `customer_label` */;
DELIMITER ;;
CREATE DEFINER=`root`@`localhost` FUNCTION `customer_label`(p_id INT) RETURNS varchar(120) CHARSET utf8mb4
    READS SQL DATA
    DETERMINISTIC
BEGIN
  DECLARE v_name VARCHAR(100);
  SELECT `name` INTO v_name FROM `customer` WHERE `customer_id` = p_id;
  RETURN CONCAT('#', p_id, ': ', IFNULL(v_name, '(none)'));
END ;;
DELIMITER ;

/*!40103 SET TIME_ZONE=@OLD_TIME_ZONE */;
/*!40101 SET SQL_MODE=@OLD_SQL_MODE */;
/*!40014 SET UNIQUE_CHECKS=@OLD_UNIQUE_CHECKS */;

-- Dump completed
