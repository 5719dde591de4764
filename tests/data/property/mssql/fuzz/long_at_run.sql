-- Found by the fuzzer: a long run of @ after an operator
SELECT a FROM t WHERE b = 1 &@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@ ;
