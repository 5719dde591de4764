-- The operator !< stays one operator.
SELECT a FROM t WHERE b !< 1;
