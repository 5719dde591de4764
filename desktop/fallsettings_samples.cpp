// The SQL Server scripts the options dialog lays out as its preview, one per page kind, each
// holding the constructs its page's options act on.
#include <QString>

#include "desktop/fallsettings.h"

namespace zant {

namespace {

// One row ties a node to its script. A row without a script of its own shares the CREATE TABLE
// statement.
struct Sample {
    // Compared exactly, so it must be the node's caption in lower case with any spaces kept. An
    // upper-case letter here would make the row unreachable, as SelectSample lower-cases the
    // caption first.
    const char* caption;  ///< lower-cased node caption
    // nullptr stands for kCreateTable, which SampleFor puts in; it does not mean an empty preview.
    const char* sql;
};

// Has no line break at its end, unlike the other scripts; SampleFor adds one when it uses this
// text.
constexpr const char* kCreateTable =
    "CREATE TABLE dbo.customers (customer_name varchar(100), city nvarchar(50), country char(2))";

// Used for nodes without a row below, among them "Databases", "Select", "Alignments" and
// "Linewidth". It strings together several statements so that one text has a join, grouping,
// ordering, column aliases and an INTO clause to lay out.
constexpr const char* kGeneral =
    "select distinct c.customer_id id, c.customer_name as name, o.order_date from customers c "
    "inner join orders o on c.customer_id = o.customer_id and o.status = @status where "
    "c.customer_name like @pattern and o.amount > @minimum; select country, count(*) total from "
    "customers group by country having count(*) > 10; select order_id, amount from orders order by "
    "amount desc, order_id; select customer_id, customer_name into #recent from customers where "
    "created >= '20240101'\n";

// Captions are unique, so the order of rows has no effect. Adjacent literals are joined with
// nothing between them, so each piece must carry its own space at the break or two words run
// together. Line breaks, blank lines and padding inside a script are deliberate input: the
// "blanklines" script holds a run of empty lines, and the "comments" script has a padded query
// between its begin_no_format and end_no_format marks. Scripts are read as Latin-1, so other
// characters would come out wrong.
const Sample kSamples[] = {
    {"case",
     "select order_id, \"Order size\" = case when amount < 100 then 'small' when amount < 1000 "
     "then "
     "'medium' when amount < 10000 then 'large' else 'huge' end from orders order by order_id\n"},
    {"insert",
     "insert into customers (customer_id, customer_name, city, country) values (1, 'Acme', "
     "'Springfield', 'US');\ninsert into @recent select customer_id, customer_name, city from "
     "customers where country = 'US'\n"},
    {"createtable", nullptr},
    {"defaultoptions", nullptr},
    {"cte",
     "with regional (region, total) as (select region, sum(amount) from sales where year = 2024 "
     "group by region), top_regions (region, total) as (select region, total from regional where "
     "total > 100000), region_names (region, name) as (select region_id, region_name from regions) "
     "select n.name, t.total from top_regions t join region_names n on n.region = t.region order "
     "by "
     "t.total desc, n.name;\n"},
    {"declare", "declare @first_name varchar(50), @last_name nvarchar(80)\n"},
    {"execute",
     "exec dbo.usp_update_customer @customer_id = 42, @customer_name = 'Acme', @city = "
     "'Springfield', -- the city of the head office\n@country = 'US', @credit = 1000.00, @result = "
     "@rc output\n"},
    {"parameters",
     "create function dbo.orders_of (@customer_id as int, @from_date as datetime, @status as "
     "varchar(10)) returns table as return select order_id, dbo.order_total(order_id) total from "
     "orders where customer_id = @customer_id and order_date >= @from_date order by order_date "
     "desc\n"},
    {"blanklines",
     "create function dbo.customer_level (@customer_id int)\nreturns varchar(10)\nwith execute as "
     "caller\nas\nbegin\n  declare @total money\n\n  declare @level varchar(10)\n\n  -- sum of the "
     "customer's orders\n  set @total = (select sum(amount) from orders where customer_id = "
     "@customer_id)\n\n  set @level = 'basic'\n  -- the levels by total\n  if @total > 10000\n    "
     "set @level = 'gold'\n  if @total > 100000\n    set @level = 'platinum'\n\n\n\n  return "
     "@level\nend\n"},
    {"indentation",
     "create procedure dbo.check_stock @item_id int as begin if exists (select 1 from stock where "
     "item_id = @item_id and quantity > 0) begin print 'in stock' end else print 'out of stock' "
     "end\ngo\ncreate procedure dbo.list_items as select item_id, item_name from items\ngo\n"},
    {"comments",
     "create procedure dbo.report as\nselect customer_id, customer_name from customers where "
     "country = 'US'\n\n--begin_no_format\nselect   order_id,\n         amount\nfrom     orders\n"
     "--end_no_format\ngo\n"},
    {"whitespaces",
     "create function dbo.big_orders () returns table as begin select order_id from orders where "
     "(amount * 2 + tax) > (select avg(amount) from orders) end CREATE TABLE dbo.customers "
     "(customer_name varchar(100), city nvarchar(50), country char(2))\n"},
    {"update",
     "update o set o.status = 'late', o.checked = getdate() from orders o inner join customers c "
     "on "
     "c.customer_id = o.customer_id where o.due_date < getdate() and c.country = 'US'\n"},
    {"capitalisation",
     "select count(order_id) orders, dbo.order_total(customer_id) as total from orders group by "
     "customer_id;\ncreate table audit (audit_id int not null, note varchar(200) not "
     "null)\nexecute "
     "sp_addextendedproperty @name = N'Description', @value = 'Audit trail'\n"},
    {"expression",
     "select * from orders where ((((amount > 10))) and ((status = 'open')))\nselect * from orders "
     "where status in ('open', 'late') and (region in (1, 2, 3) or not (amount < 10 and priority = "
     "0))\nselect 'Customer ' + customer_name + ' lives in ' + city + ', ' + country + ' and buys "
     "' + product + ' every ' + period as line from customers\n"},
    {"refactor",
     "select customer_id, customer_name from customers\nselect order_id, amount from orders\n"},
    {"subquery",
     "select [srv].[shop].[dbo].[orders].[order_id] from [srv].[shop].[dbo].[orders] where "
     "[srv].[shop].[dbo].[orders].[customer_id] in (select [customer_id] from "
     "[srv].[shop].[dbo].[customers] where [region_id] in (select [region_id] from "
     "[srv].[shop].[dbo].[regions] where [name] = 'North'))\nselect top 1 case when case when not "
     "exists (select 1 from orders o where o.customer_id = c.customer_id) then 0 else 1 end = 1 "
     "then "
     "'buyer' else 'prospect' end kind from customers c\n"},
};

}  // namespace

// For "createtable" the row is found with a null script, and the result is the CREATE TABLE text
// plus a line break. For "cte" the row's own script is returned as it stands. For "select", or an
// empty caption, the loop finds nothing and the general script is returned.
QString SampleFor(const QString& lowerCaption) {
    for (const Sample& s : kSamples) {
        // The comparison respects letter case: "CTE" would miss its row and fall through to the
        // general script, so callers must lower-case the caption.
        if (lowerCaption != QLatin1String(s.caption)) continue;
        // Both conditions test the same pointer, so the line break is added just when the shared
        // statement is used; the scripts in the table already end with one.
        return QString::fromLatin1(s.sql != nullptr ? s.sql : kCreateTable) +
               (s.sql != nullptr ? QString() : QStringLiteral("\n"));
    }
    // The fallback lets a new tree node work without a row here: its page appears with the general
    // script until it gets its own.
    return QString::fromLatin1(kGeneral);
}

}  // namespace zant
