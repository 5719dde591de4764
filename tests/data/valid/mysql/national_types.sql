-- Customer names kept in the national character set, written with every spelling of the
-- national and fixed-length character types.
CREATE TABLE customer_names (
  customer_id INT UNSIGNED NOT NULL,
  given_name  NATIONAL VARCHAR(60) NOT NULL,
  family_name national varchar(80) CHARACTER SET utf8 COLLATE utf8_unicode_ci,
  initials    NATIONAL CHAR(3),
  title       NATIONAL CHAR,
  country     CHARACTER(2) NOT NULL DEFAULT 'DE',
  region_code NATIONAL CHARACTER(4),
  nickname    NATIONAL CHARACTER VARYING(30),
  alias_code  NCHAR(6) BINARY,
  PRIMARY KEY (customer_id)
);

ALTER TABLE customer_names ADD COLUMN display_name NATIONAL VARCHAR(150) AFTER family_name;

DELIMITER $$
CREATE FUNCTION full_name(p_given NATIONAL VARCHAR(60), p_family NATIONAL VARCHAR(80))
  RETURNS NATIONAL VARCHAR(150)
  DETERMINISTIC
BEGIN
  DECLARE v_name NATIONAL VARCHAR(150);
  SET v_name = CONCAT(p_given, ' ', p_family);
  RETURN v_name;
END$$
DELIMITER ;

SELECT customer_id, full_name(given_name, family_name) AS name
FROM customer_names
WHERE country = 'AT';
