-- MySQL dump 10.13
/*!40101 SET @OLD_CHARACTER_SET_CLIENT=@@CHARACTER_SET_CLIENT */;
/*!40101 SET NAMES utf8mb4 */;
DROP TABLE IF EXISTS `orders`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
CREATE TABLE `orders` (
  `id` int(11) NOT NULL AUTO_INCREMENT,
  `customer_id` int(11) NOT NULL,
  `status` enum('new','paid','shipped') NOT NULL DEFAULT 'new',
  `note` varchar(255) DEFAULT NULL COMMENT 'free text, may hold \'quotes\'',
  `created_at` timestamp NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP,
  PRIMARY KEY (`id`),
  KEY `idx_cust` (`customer_id`),
  CONSTRAINT `fk_cust` FOREIGN KEY (`customer_id`) REFERENCES `customers` (`id`) ON DELETE CASCADE
) ENGINE=InnoDB AUTO_INCREMENT=4 DEFAULT CHARSET=utf8mb4;
LOCK TABLES `orders` WRITE;
/*!40000 ALTER TABLE `orders` DISABLE KEYS */;
INSERT INTO `orders` VALUES (1,7,'new','line1\nline2','2024-01-02 03:04:05'),(2,8,'paid',NULL,'2024-01-03 00:00:00'),(3,9,'shipped','a\\b','2024-02-01 10:00:00');
/*!40000 ALTER TABLE `orders` ENABLE KEYS */;
UNLOCK TABLES;
DELIMITER ;;
CREATE DEFINER=`root`@`localhost` PROCEDURE `close_old`(IN p_days INT)
BEGIN
  DECLARE done INT DEFAULT 0;
  UPDATE orders SET status='shipped' WHERE created_at < NOW() - INTERVAL p_days DAY AND status<>'shipped';
  SELECT ROW_COUNT() AS changed;
END ;;
DELIMITER ;
# final comment
SELECT o.id, c.name FROM orders o LEFT JOIN customers c ON c.id=o.customer_id WHERE o.note LIKE '%\_%' LIMIT 10 OFFSET 5;
