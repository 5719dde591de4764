-- Found by the fuzzer: a name with a letter above 127 after a label
SELECT a FROM t name: félashback, sample;
