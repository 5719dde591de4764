-- DROP TABLE with and without CASCADE CONSTRAINTS and TRUNCATE TABLE ... IMMEDIATE, bound by
-- their statements; CASCADE and CONSTRAINTS are not reserved and take the identifier case.
-- DROP VIEW and DROP INDEX start no statement of their own kind in DB2 and are laid out by the
-- fallback formatter.
drop table sales.order_lines_hist;
DROP TABLE sales.orders_stage
   cascade constraints;
truncate table sales.order_lines immediate;
truncate   table work.t1   immediate;
drop view sales.v_open_orders;
drop index sales.ix_orders_date;
