-- Weekly housekeeping of the warehouse database, run as  db2 -tvf clp_housekeeping.sql
-- The command-line processor's commands (EXPORT, LOAD, BACKUP, ...) stand between SQL
-- statements; their paths and options are text of the command, not SQL.
CONNECT TO whse USER etl;

EXPORT TO /exports/weekly/orders.del OF DEL MODIFIED BY COLDEL| SELECT * FROM sales.orders WHERE order_date >= CURRENT DATE - 7 DAYS;
export to /exports/weekly/customers.ixf of ixf messages /tmp/exp_cust.msg select cust_id, name from sales.customers;

LOAD FROM /data/in/emp.del OF DEL INSERT INTO hr.employee;
load from /data/in/dept.del of del messages /var/log/db2/dept.msg replace into hr.department nonrecoverable;
IMPORT FROM /data/in/rates.csv OF DEL COMMITCOUNT 1000 INSERT_UPDATE INTO fin.rates;

RUNSTATS ON TABLE hr.employee WITH DISTRIBUTION AND DETAILED INDEXES ALL;
REORG TABLE hr.employee INPLACE ALLOW WRITE ACCESS;
REORGCHK UPDATE STATISTICS ON TABLE ALL;

UPDATE COMMAND OPTIONS USING C OFF;
DELETE FROM fin.rates WHERE valid_to < CURRENT DATE - 2 YEARS;
COMMIT;

CONNECT RESET;
BACKUP DATABASE whse TO /backups/db2 COMPRESS;
RESTORE DATABASE whse FROM /backups/db2 TAKEN AT 20240101120000 INTO whse_copy;
