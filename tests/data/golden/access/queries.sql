-- Queries: DISTINCTROW and TOP n PERCENT before the select list, a parenthesised join nested in a
-- LEFT JOIN, HAVING written before GROUP BY, a UNION with ORDER BY, SELECT ... INTO, and the
-- Access tokens kept as written: [names], "names", #dates#, & and !.
select distinctrow top 5 percent c.[Company Name], o.OrderDate from (Patrons c inner join Orders o on c.PatronID = o.PatronID) left join Staff e on o.StaffMemberID = e.StaffMemberID where o.OrderDate >= #1/1/2003# and o.Haulage > 10;
select Country, count(*) as N from Patrons having count(*) > 1 group by Country;
select a & "-" & b as "Full Name", Forms!Main!Code from t union all select c, d from u order by 1;
select a, b into [Backup Table] from t where IIf(IsNull(a), 0, a) > Nz(b, 0);
