-- CREATE DATABASE with IF NOT EXISTS, a character set and a collation: the statement's words
-- on one line, its options as the user wrote them.
create database if not exists shop character set utf8mb4 collate utf8mb4_unicode_ci;
CREATE DATABASE archive;
create database reports collate latin1_bin;
