-- "=>" written together in T-SQL, where it is no operator.
SELECT a FROM d JOIN i ON d.Id = i.Id WHERE d.Price => i.Price;
