-- DROP TABLE with CASCADE CONSTRAINTS and PURGE, DROP VIEW with CASCADE CONSTRAINTS, DROP INDEX
-- with FORCE, TRUNCATE TABLE and CREATE DATABASE, all bound by their statements; TRUNCATE ...
-- DROP STORAGE, whose last words the tree does not keep, is laid out by the fallback formatter
-- with every word kept.
drop table hr.emp_archive cascade constraints purge;
DROP TABLE  tmp_load
  PURGE;
drop table stage_orders  cascade   constraints;
drop view hr.v_emp_dept cascade constraints;
drop view v_active;
drop index hr.ix_emp_name force;
drop index ix_orders_date;
truncate table stage_orders;
-- keep the load table small
truncate table stage_lines drop storage;
create database orcl;
