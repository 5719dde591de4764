-- A wrapped select list and a long IN list under LineWidth 40:
-- lines are filled, and a comma never starts a line.
select id,name,street,city,region,postal_code,country,phone,fax,email from dbo.suppliers where country in ('Germany','France','Italy','Spain','Portugal','Belgium');
