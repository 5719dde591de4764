-- Clean-up: dropped tables, views and indexes, truncation, text updates and the statements kept
-- as their tokens.
drop table staging.OrderImport, staging.CustomerImport
drop view dbo.v_orders, dbo.v_customers
drop index ix_orders_date on dbo.Orders, dbo.Customers.ix_customers_name
drop index ix_orders_total on dbo.Orders with (online = on, maxdop = 4)
truncate table staging.OrderLog
updatetext dbo.Notes.Body @ptr 0 null 'prefix: '
dbcc checkdb (Operations) with no_infomsgs
update statistics dbo.Orders with fullscan
