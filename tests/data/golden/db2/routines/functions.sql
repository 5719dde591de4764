-- Functions bound by their statement class: the parameter types lined up, the RETURNS clause and
-- each option on a line of its own (PREDICATES with its WHEN part and its two clauses on lines of
-- their own), a BEGIN ATOMIC body indented; a RETURN body on a line of its own.
-- <ScriptOptions statementTerminator="@"/>
CREATE FUNCTION sales.open_orders (p_customer INTEGER, p_since DATE)
  RETURNS TABLE (order_id BIGINT, amount DECIMAL(15,2), created DATE)
  LANGUAGE SQL READS SQL DATA NO EXTERNAL ACTION NOT DETERMINISTIC
BEGIN ATOMIC
  SELECT o.order_id, o.amount, DATE(o.created_at) FROM sales.orders o
   WHERE o.customer_id = p_customer AND o.created_at >= p_since;
END@

CREATE FUNCTION sales.rate_of (CHAR(3)) RETURNS DECIMAL(5,2) SOURCE sales.base_rate (CHAR(3))@

CREATE FUNCTION sales.geo_distance (p_a DOUBLE, p_b DOUBLE, p_limit DOUBLE)
  RETURNS DOUBLE EXTERNAL NAME 'geolib!distance' LANGUAGE C PARAMETER STYLE SQL
  DETERMINISTIC NO SQL FENCED NOT THREADSAFE SCRATCHPAD 100 FINAL CALL ALLOW PARALLEL
  PREDICATES (WHEN > EXPRESSION AS dist_limit
              FILTER USING sales.near_filter(p_a, p_b, dist_limit)
              SEARCH BY EXACT INDEX EXTENSION grid_index
                WHEN KEY (p_a) USE near_points (p_b, dist_limit))@

CREATE FUNCTION sales.net_amount (p_gross DECIMAL(15,2), p_rate DECIMAL(5,2))
  RETURNS DECIMAL(15,2) LANGUAGE SQL DETERMINISTIC NO EXTERNAL ACTION CONTAINS SQL
  RETURN p_gross / (1 + p_rate / 100)@
