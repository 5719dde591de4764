# Schema of the library database: tables, indexes, a view, grants and seed data
CREATE DATABASE IF NOT EXISTS library DEFAULT CHARACTER SET utf8mb4;
USE library;

SET @@session.sql_mode := 'ANSI_QUOTES,STRICT_ALL_TABLES';
SET @batch = 0, @started := NOW();

CREATE TABLE IF NOT EXISTS author (
    author_id   INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY,
    full_name   VARCHAR(200) NOT NULL,
    born        DATE NULL,          -- may be unknown
    "country"   CHAR(2) NOT NULL DEFAULT 'GB' # ISO code
) ENGINE = InnoDB;

CREATE TABLE book (
    book_id     INT UNSIGNED NOT NULL AUTO_INCREMENT,
    author_id   INT UNSIGNED NOT NULL,
    title       VARCHAR(300) NOT NULL,
    "isbn ""13"""  CHAR(13),
    price       DECIMAL(8, 2) UNSIGNED ZEROFILL,
    weight      FLOAT(7,3) DEFAULT 1.5e-3,
    PRIMARY KEY (book_id),
    INDEX ix_book_title (title(40)),
    FULLTEXT KEY ft_book_title (title),
    CONSTRAINT fk_book_author FOREIGN KEY (author_id)
        REFERENCES author (author_id) ON DELETE RESTRICT ON UPDATE CASCADE
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE book ADD COLUMN pages SMALLINT NULL AFTER title, ADD INDEX ix_book_pages (pages);
CREATE UNIQUE INDEX ux_author_name ON author (full_name, born);

CREATE OR REPLACE ALGORITHM=MERGE VIEW v_books AS
SELECT b.book_id, b.title, a.full_name AS author, b.price * 1.2 AS gross
FROM book AS b
    STRAIGHT_JOIN author a USE INDEX (PRIMARY) ON a.author_id = b.author_id
WHERE b.price IS NOT NULL
  AND b.title NOT LIKE '%\_draft%' ESCAPE '\\'
ORDER BY b.title;

GRANT SELECT, INSERT, UPDATE ON library.* TO 'clerk'@'%';
GRANT SELECT ON library.v_books TO 'reader'@'localhost';

INSERT INTO author (full_name, born, country) VALUES ('Ann O\'Neil', '1970-05-01', 'IE'), ("Jo \"JJ\" Smith", NULL, 'US')
ON DUPLICATE KEY UPDATE born = VALUES(born);

INSERT INTO book (author_id, title, price)
SELECT a.author_id, CONCAT(a.full_name, ' \\ collected'), 9.99
FROM author a WHERE a.country IN ('IE', 'US');

UPDATE book SET price = price - 1, weight = weight / 2 WHERE book_id BETWEEN 1 AND 10 LIMIT 5;
DELETE FROM book WHERE title = '' OR price <=> NULL;

SELECT SQL_CALC_FOUND_ROWS HIGH_PRIORITY b.title, CAST(b.price AS DECIMAL(10,2)) AS p,
       CONVERT(b.title USING utf8mb4) AS t, b.price DIV 2, b.pages MOD 3, @row := @row + 1 AS n
FROM book b FORCE INDEX FOR ORDER BY (ix_book_title)
WHERE b.pages < > 0 AND b.price >= .5 AND b.weight != 1e5
GROUP BY b.title WITH ROLLUP
LIMIT 10 OFFSET 20;

SELECT FOUND_ROWS();
SHOW CREATE TABLE book;
DROP VIEW IF EXISTS v_old_books;
DROP TABLE IF EXISTS tmp_import;
TRUNCATE TABLE author;
