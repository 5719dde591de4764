-- Nightly clean-up of the order tables: multi-table DELETE over joins, and a table rebuilt
-- with ALTER IGNORE TABLE so that duplicate keys are dropped.
DELETE o
FROM orders o
  JOIN customers c ON c.id = o.customer_id
WHERE c.closed_at IS NOT NULL
  AND o.placed_at < '2020-01-01';

DELETE o, l
FROM orders AS o
  INNER JOIN order_lines AS l ON l.order_id = o.id
  LEFT JOIN invoices i ON i.order_id = o.id
WHERE i.id IS NULL AND o.status = 'cancelled';

delete from order_lines
using order_lines left join orders on orders.id = order_lines.order_id
where orders.id is null;

Delete From sessions, logins
Using sessions Join logins On logins.session_id = sessions.id, users
Where users.id = logins.user_id And users.disabled = 1;

ALTER IGNORE TABLE customers ADD UNIQUE uq_email (email);

alter ignore table order_lines add index ix_order (order_id);
