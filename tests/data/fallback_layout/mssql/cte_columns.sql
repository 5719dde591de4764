-- a CTE's column list stays on its name's line; its query's bracket breaks around it
WITH totals(customer_id, amount) AS (SELECT customer_id, SUM(amount) FROM orders GROUP BY customer_id)
SELECT c.name, t.amount FROM customers c JOIN totals t ON t.customer_id = c.id
WHERE t.amount IS NOT DISTINCT FROM c.credit_limit;
