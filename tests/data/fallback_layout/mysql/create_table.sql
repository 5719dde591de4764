-- a dump's table: its bracket stands one step in from CREATE TABLE, its columns one step further,
-- the table options after it at the bracket's column
DROP TABLE IF EXISTS `audit_log`;
CREATE TABLE `audit_log` (
  `id` int(11) NOT NULL AUTO_INCREMENT,
  `user_id` int(11) NOT NULL,
  `action` varchar(64) NOT NULL DEFAULT '',
  `ts` timestamp NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP,
  PRIMARY KEY (`id`),
  KEY `ix_user` (`user_id`, `ts`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8;
