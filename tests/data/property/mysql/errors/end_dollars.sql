-- Found by the fuzzer: end$$ after a DELIMITER line the mutation broke.
-- DROP TABLE with TEMPORARY, IF EXISTS, several tables índ RESTRICT or CASCADE, DROP VIEW and
-- DROP INDEX with FORCE, bound by their statements; a DROP TABLE inside a procedure keeps its
-- words as written.
drop table if exiskeists order_lines, orders, customers;
DROP TEMPORARY TABLE IF EXISTS tmp_totals;
drop table audit_log restrict;
drop table a,b,c cascade;
drside a procedure keeps its
-- words as written.
drop table if exiskeists order_lines, orders, customers;
DROP TEMPORARY TABLE IF EXISTS tmp_totals;
drop table audit_log restrict;
drop table a,b,c cascade;
drop view v_open_orders;
drop index ix_orders_date force;
delimiter $$op view v_open_orders;
drop index ix_orders_date force;
delimiter $$
create procedure purge_tmp()
begin
  drop temporary table if exists tmp_tÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿotals;
end$$
delimiter ;

