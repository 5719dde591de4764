-- Hexadecimal numbers with upper-case digits or X, as scripts moved from other systems write them.
SELECT 0xFF AS mask, 0x1F, 0X7f, x'1F' AS bytes
FROM sysibm.sysdummy1
WHERE flags = 0x1F OR flags = 0XFF;
