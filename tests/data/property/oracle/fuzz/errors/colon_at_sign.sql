-- Found by the fuzzer: an "@" after ":" or another operator character begins a token of its own
-- (the "@" of a database link or a script); ":@" was one operator, and ":@ew" written ":@ ew".
CREATE OR REPLACE TRIGGER invoices_bi
BEFORE INSERT ON invoices
FOR EACH ROW
BEGIN
  SELECT credit_limit INTO v_limit FROM customers WHERE customer_id = :@ew.customer_id;
END invoices_bi;
/
SELECT a FROM t WHERE c = :@ew.customer_id AND d =@ew;
