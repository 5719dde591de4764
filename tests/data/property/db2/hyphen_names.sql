-- A minus between names written without blanks, the name after it ending in digits.
SELECT qty-db2, total-tax2 AS net, a-b-c2, col-1
FROM sales
WHERE stock-reserved2 > 0;
