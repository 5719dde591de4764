# Inventory database: schema, keys, views and clean-up of the old tables.
CREATE DATABASE IF NOT EXISTS inventory CHARACTER SET utf8 COLLATE utf8_general_ci;

DROP TABLE IF EXISTS stock_movement, stock_level;
DROP VIEW v_low_stock;

CREATE TABLE warehouse (
  warehouse_id SMALLINT(5) UNSIGNED NOT NULL AUTO_INCREMENT,
  code         CHAR(4) NOT NULL,
  name         VARCHAR(80) NOT NULL DEFAULT '',
  city         VARCHAR(60) CHARACTER SET utf8 COLLATE utf8_bin NULL,
  opened       DATE,
  PRIMARY KEY (warehouse_id),
  UNIQUE KEY uk_warehouse_code (code)
) ENGINE=InnoDB DEFAULT CHARSET=utf8 COMMENT='physical sites';

CREATE TABLE product (
  product_id   INT(10) UNSIGNED NOT NULL AUTO_INCREMENT,
  sku          VARCHAR(32) NOT NULL,
  title        VARCHAR(200) NOT NULL,
  unit_price   DECIMAL(12,4) UNSIGNED NOT NULL DEFAULT 0.0000,
  weight_kg    FLOAT(7,3) DEFAULT NULL,
  status       ENUM('active', 'retired', 'draft') NOT NULL DEFAULT 'draft',
  tags         SET('fragile', 'cold', 'bulky'),
  description  MEDIUMTEXT,
  picture      MEDIUMBLOB,
  changed_at   TIMESTAMP DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP,
  PRIMARY KEY (product_id),
  UNIQUE INDEX uk_product_sku (sku),
  KEY ix_product_status (status),
  FULLTEXT KEY ft_product_title (title)
) ENGINE=MyISAM AUTO_INCREMENT=1000 DEFAULT CHARSET=utf8 ROW_FORMAT=DYNAMIC;

CREATE TABLE stock_level (
  warehouse_id SMALLINT(5) UNSIGNED NOT NULL,
  product_id   INT(10) UNSIGNED NOT NULL,
  on_hand      INT(11) NOT NULL DEFAULT 0,
  reserved     INT(11) NOT NULL DEFAULT 0,
  reorder_at   MEDIUMINT(8) UNSIGNED ZEROFILL DEFAULT 10,
  PRIMARY KEY (warehouse_id, product_id),
  CONSTRAINT fk_level_warehouse FOREIGN KEY (warehouse_id)
    REFERENCES warehouse (warehouse_id) ON DELETE CASCADE ON UPDATE CASCADE,
  CONSTRAINT fk_level_product FOREIGN KEY (product_id)
    REFERENCES product (product_id) ON DELETE RESTRICT
) ENGINE=InnoDB;

CREATE TABLE stock_movement (
  movement_id  BIGINT(20) UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY,
  warehouse_id SMALLINT(5) UNSIGNED NOT NULL,
  product_id   INT(10) UNSIGNED NOT NULL,
  quantity     INT(11) NOT NULL COMMENT 'negative for issues',
  moved_at     DATETIME NOT NULL,
  note         VARCHAR(255) DEFAULT NULL,
  INDEX ix_movement_product (product_id, moved_at),
  CHECK (quantity <> 0)
) ENGINE=InnoDB;

CREATE TEMPORARY TABLE tmp_import LIKE product;
CREATE TABLE product_2019 AS SELECT * FROM product WHERE YEAR(changed_at) = 2019;

ALTER TABLE product ADD COLUMN barcode VARCHAR(20) NULL AFTER sku,
  ADD INDEX ix_product_barcode (barcode),
  MODIFY title VARCHAR(250) NOT NULL;
ALTER TABLE stock_movement CHANGE note remark VARCHAR(500) NULL, DROP INDEX ix_movement_product;
ALTER TABLE warehouse ALTER COLUMN name SET DEFAULT 'unnamed', RENAME TO site;
ALTER TABLE site ENGINE=InnoDB DEFAULT CHARSET=utf8;

CREATE INDEX ix_level_onhand ON stock_level (on_hand DESC);
CREATE UNIQUE INDEX ux_movement ON stock_movement (warehouse_id, product_id, moved_at);

CREATE OR REPLACE VIEW v_low_stock (warehouse, sku, on_hand) AS
  SELECT w.code, p.sku, l.on_hand
  FROM stock_level l
  INNER JOIN site w ON w.warehouse_id = l.warehouse_id
  INNER JOIN product p ON p.product_id = l.product_id
  WHERE l.on_hand - l.reserved < l.reorder_at
WITH CASCADED CHECK OPTION;

DROP INDEX ix_level_onhand;
DROP TEMPORARY TABLE IF EXISTS tmp_import;
