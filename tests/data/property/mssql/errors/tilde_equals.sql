-- "~=" written together in T-SQL, where it is no operator (as the fuzzer met it).
DECLARE @level int = 0;
SELECT @level = @~=level + 1;
