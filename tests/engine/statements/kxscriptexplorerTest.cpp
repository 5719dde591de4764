// The script explorer over parsed SQL Server scripts: the object report, the tree's made-up
// parents, duplicates, letter case and sorting, statements that did not parse, and the XML.
#include "statements/kxscriptexplorer.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "parsedquery.h"

namespace zant {
namespace {

using testing::Parsed;

/// The report of a script, with CR LF shown as "|".
struct Explored {
    Parsed parsed;
    TKxScriptExplorer explorer;
    explicit Explored(const std::string& sql, TDbVendor vendor = DbVMssql) : parsed(sql, vendor) {
        explorer.SetSqlStatements(&parsed.parser.GetSqlStatements());
        explorer.AnalyzeScript();
        explorer.FlattenDBList();
    }
    std::string report() {
        std::string text = ToUtf8(explorer.getObjectInfoInList());
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text.compare(i, 2, "\r\n") == 0) {
                out += '|';
                ++i;
            } else {
                out += text[i];
            }
        }
        return out;
    }
};

/// One script and the report it gives.
struct ReportCase {
    const char* id;
    const char* sql;
    const char* report;
};

/// Each script gives its report, all in one dialect.
void expectReports(TDbVendor vendor, std::initializer_list<ReportCase> cases) {
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.id);
        Explored e(c.sql, vendor);
        EXPECT_EQ(e.report(), c.report);
    }
}

TEST(ScriptExplorerTest, Reports) {
    expectReports(DbVMssql, {
        {"report-1.nothing", "select 1", "Tables:||Fields:|"},
        // No qualifier: the made-up server, database and schema stay out of the report.
        {"report-1.plain", "select a from t", "Tables:|t|Fields:|t.a|"},
        {"report-1.qualified", "select t.a from srv.db.sch.t",
         "Tables:|srv.db.sch.t|Fields:|srv.db.sch.t.a|server:|srv|database:|srv.db|schema:|"
         "srv.db.sch|"},
        {"report-1.alias", "select x.c, x.d from dbo.t as x",
         "Tables:|dbo.t|Fields:|dbo.t.c|dbo.t.d|schema:|dbo|"},
        // One table named twice (any letter case) is one object with the first spelling; the
        // same for a column. Sorting ignores case.
        {"report-2.twice", "select B, a from Zeta; select b from alpha; select A from zeta",
         "Tables:|alpha|Zeta|Fields:|alpha.b|Zeta.a|Zeta.B|"},
        // One name for objects of two kinds in one schema: an object of each kind.
        {"report-2.kinds", "create view t as select a from T\ngo\ncreate function dbo.t () "
         "returns int as begin return 1 end\ngo\ncreate view dbo.T as select 1 as x",
         "Tables:|T|Fields:|T.a|schema:|dbo|Functions:|dbo.t|view:|t|dbo.T|"},
        // Sorted by prefix first: no prefix, then the prefixes in order.
        {"report-2.prefixes", "select 1 from z.t, a.t, t, a.b",
         "Tables:|t|a.b|a.t|z.t|Fields:|schema:|a|z|"},
        {"report-3.functions", "select dbo.f(a), getdate() from t",
         "Tables:|t|Fields:|t.a|schema:|dbo|Functions:|getdate|dbo.f|"},
        // A WITH entry's name is no table of the database; its query's tables are.
        {"report-3.cte", "with c (k) as (select k from base) select k from c",
         "Tables:|base|Fields:|base.k|"},
        {"report-3.cte-join", "with c as (select id from base) select x.v from c join dbo.x x on x.id = c.id",
         "Tables:|base|dbo.x|Fields:|base.id|dbo.x.id|dbo.x.v|schema:|dbo|"},
        // Statements that change tables: targets, their columns and the tables they read.
        {"report-3.dml",
         "insert into dbo.t2 (a) select x from src; update t3 set q = 1 where r = 2; "
         "delete from t4 where z in (select z from t5)",
         "Tables:|src|t3|t4|t5|dbo.t2|Fields:|src.x|t3.q|t3.r|t4.z|t5.z|dbo.t2.a|schema:|dbo|"},
        // BULK INSERT names its target.
        {"report-3.bulk-insert", "bulk insert dbo.Orders from 'o.csv' with (fieldterminator = ',')",
         "Tables:|dbo.Orders|Fields:|schema:|dbo|"},
        // The query of a WITH entry qualifies columns by the names of its WITH clause, its own
        // name too: neither a recursive entry nor an earlier one is a column of a table.
        {"report-3.cte-recursive",
         "with c as (select id, parent from dbo.tree union all select t.id, t.parent "
         "from dbo.tree t join c on t.parent = c.id) select id from c",
         "Tables:|dbo.tree|Fields:|dbo.tree.id|dbo.tree.parent|schema:|dbo|"},
        {"report-3.cte-earlier",
         "with a as (select id from dbo.t), b as (select a.id from dbo.x, a) select id from b",
         "Tables:|dbo.t|dbo.x|Fields:|dbo.t.id|schema:|dbo|"},
        {"report-3.merge",
         "merge into tgt t using srcm m on t.id = m.id when matched then update set t.v = m.v",
         "Tables:|srcm|tgt|Fields:|srcm.id|srcm.v|tgt.id|tgt.v|"},
        // A statement the grammar refuses names nothing; the others are reported.
        {"report-4.broken", "select a from t1\ngo\nselect from where\ngo\nselect b from t2",
         "Tables:|t1|t2|Fields:|t1.a|t2.b|"},
        // A statement without its own class (THROW so far) names nothing; CREATE TABLE does.
        {"report-4.shell", "create table t (a int)\ngo\nthrow 50001, 'x', 1",
         "Tables:|t|Fields:|t.a|"},
        // EXEC names its procedure, and the objects of the SQL its one string argument holds.
        {"report-4.exec", "exec p 1\ngo\nexec sp_executesql N'select b from dbo.t2'",
         "Tables:|dbo.t2|Fields:|dbo.t2.b|schema:|dbo|Functions:|p|sp_executesql|"},
        // Dropped tables and views, and the table of TRUNCATE, are named.
        {"report-4.drop", "drop table dbo.a, b\ngo\ndrop view v1\ngo\ntruncate table c",
         "Tables:|b|c|dbo.a|Fields:|schema:|dbo|view:|v1|"},
    });
}

// The clauses of DELETE and UPDATE that only some dialects have name their columns too.
TEST(ScriptExplorerTest, DialectClausesOfDeleteAndUpdate) {
    expectReports(DbVMysql, {
        {"dml-1.mysql-delete-order", "DELETE FROM t WHERE a = 1 ORDER BY b LIMIT 5;",
         "Tables:|t|Fields:|t.a|t.b|"},
        {"dml-1.mysql-delete-using",
         "DELETE FROM t1, t2 USING t1 JOIN t2 ON t1.id = t2.id WHERE t2.y = 3;",
         "Tables:|t1|t2|Fields:|t1.id|t2.id|t2.y|"},
        {"dml-1.mysql-update-order", "UPDATE t SET a = 1 WHERE b = 2 ORDER BY c LIMIT 3;",
         "Tables:|t|Fields:|t.a|t.b|t.c|"},
    });
    expectReports(DbVDB2, {
        {"dml-2.db2-delete-include",
         "DELETE FROM emp INCLUDE (oldsal INT) WHERE empno = 1 WITH CS;",
         "Tables:|emp|Fields:|emp.empno|"},
    });
    expectReports(DbVAccess, {
        {"dml-3.access-targets", "DELETE o.amount FROM orders AS o WHERE o.d < 1;",
         "Tables:|orders|Fields:|orders.amount|orders.d|"},
    });
}

TEST(ScriptExplorerTest, AliasesAndPseudoTablesNameTheirTables) {
    // UPDATE or DELETE whose target is an alias of a FROM table, at the top or nested in a
    // routine or a block: the alias is no table and the columns set through it are the table's.
    // INSERTED and DELETED in a trigger stand for the trigger's table, named or through an alias.
    const char* const orders =
        "Tables:|dbo.Orders|dbo.X|Fields:|dbo.Orders.Id|dbo.Orders.Qty|dbo.X.Id|schema:|dbo|";
    expectReports(DbVMssql, {
        {"alias.update-top", "update o set Qty = 1 from dbo.Orders o join dbo.X i on i.Id = o.Id",
         orders},
        {"alias.update-procedure",
         "create procedure p as update o set Qty = 1 from dbo.Orders o join dbo.X i on i.Id = o.Id",
         "Tables:|dbo.Orders|dbo.X|Fields:|dbo.Orders.Id|dbo.Orders.Qty|dbo.X.Id|schema:|dbo|"
         "Functions:|p|"},
        {"alias.update-if-block",
         "create procedure p as begin if @a = 1 begin update o set Qty = 1 from dbo.Orders o "
         "join dbo.X i on i.Id = o.Id end end",
         "Tables:|dbo.Orders|dbo.X|Fields:|dbo.Orders.Id|dbo.Orders.Qty|dbo.X.Id|schema:|dbo|"
         "Functions:|p|"},
        {"alias.delete-top", "delete o from dbo.Orders o join dbo.X i on i.Id = o.Id",
         "Tables:|dbo.Orders|dbo.X|Fields:|dbo.Orders.Id|dbo.X.Id|schema:|dbo|"},
        {"alias.delete-procedure",
         "create procedure p as delete o from dbo.Orders o join dbo.X i on i.Id = o.Id",
         "Tables:|dbo.Orders|dbo.X|Fields:|dbo.Orders.Id|dbo.X.Id|schema:|dbo|Functions:|p|"},
        // A table of another statement that shares the alias's name stays a table.
        {"alias.other-statement",
         "create procedure p as begin update o set Qty = 1 from dbo.Orders o; "
         "select b from o end",
         "Tables:|o|dbo.Orders|Fields:|o.b|dbo.Orders.Qty|schema:|dbo|Functions:|p|"},
        {"trigger.named",
         "create trigger tr on dbo.Orders after update as select inserted.Qty, deleted.Price "
         "from inserted join deleted on inserted.Id = deleted.Id",
         "Tables:|dbo.Orders|Fields:|dbo.Orders.Id|dbo.Orders.Price|dbo.Orders.Qty|schema:|dbo|"
         "Triggers:|tr|"},
        {"trigger.aliased",
         "create trigger tr on dbo.Orders after insert as begin if exists (select 1 from "
         "inserted i where i.Qty < 0) rollback; insert into dbo.Audit (q) select d.Price "
         "from deleted d end",
         "Tables:|dbo.Audit|dbo.Orders|Fields:|dbo.Audit.q|dbo.Orders.Price|dbo.Orders.Qty|"
         "schema:|dbo|Triggers:|tr|"},
        {"trigger.alter", "alter trigger tr on T after update as select i.c from inserted i",
         "Tables:|T|Fields:|T.c|Triggers:|tr|"},
        // Outside a trigger the words stand for no table.
        {"trigger.outside", "create procedure p as select inserted.a from inserted",
         "Tables:||Fields:|Functions:|p|"},
    });
}

TEST(ScriptExplorerTest, OracleTriggerRowsNameTheTriggeredTable) {
    // :new and :old, and the names REFERENCING gives them, qualify columns of the table the
    // trigger fires on; they are no columns themselves.
    expectReports(DbVOracle, {
        {"new-old",
         "CREATE OR REPLACE TRIGGER trg BEFORE UPDATE ON scott.emp FOR EACH ROW\nBEGIN\n"
         "  IF :new.sal > :old.sal THEN\n"
         "    INSERT INTO audit_t (id, amount) VALUES (:new.empno, :new.sal - :old.sal);\n"
         "  END IF;\nEND;\n/\n",
         "Tables:|audit_t|scott.emp|Fields:|audit_t.amount|audit_t.id|scott.emp.empno|"
         "scott.emp.sal|schema:|scott|Triggers:|trg|"},
        {"referencing",
         "CREATE OR REPLACE TRIGGER trg BEFORE UPDATE ON emp REFERENCING NEW AS n OLD AS o "
         "FOR EACH ROW\nBEGIN\n  :n.sal := :O.sal + 1;\n"
         "  INSERT INTO audit_t (id) VALUES (:n.empno);\nEND;\n/\n",
         "Tables:|audit_t|emp|Fields:|audit_t.id|emp.empno|emp.sal|Triggers:|trg|"},
    });
}

TEST(ScriptExplorerTest, OracleMergeSourceIsATable) {
    // The source of MERGE, named or a sub-query, is a table read from: its alias qualifies the
    // columns of the ON condition and of both clauses, and neither its name nor its alias is a
    // column of the target.
    expectReports(DbVOracle, {
        {"merge.named",
         "MERGE INTO customers c USING staging s ON (c.id = s.id) WHEN MATCHED THEN UPDATE SET "
         "c.name = s.name WHEN NOT MATCHED THEN INSERT (id) VALUES (s.id);",
         "Tables:|customers|staging|Fields:|customers.id|customers.name|staging.id|"
         "staging.name|"},
        {"merge.unaliased",
         "MERGE INTO customers USING hr.staging ON (customers.id = staging.id) WHEN NOT MATCHED "
         "THEN INSERT (id) VALUES (staging.id);",
         "Tables:|customers|hr.staging|Fields:|customers.id|hr.staging.id|schema:|hr|"},
        {"merge.subquery",
         "MERGE INTO customers c USING (SELECT id, name FROM staging WHERE load_id = 1) s "
         "ON (c.id = s.id) WHEN MATCHED THEN UPDATE SET c.name = s.name;",
         "Tables:|customers|staging|Fields:|customers.id|customers.name|staging.id|"
         "staging.load_id|staging.name|"},
    });
}

TEST(ScriptExplorerTest, OracleCommentOnNamesItsTableAndColumn) {
    // COMMENT ON TABLE names its table; COMMENT ON COLUMN its table and column, with the schema
    // when one is written.
    expectReports(DbVOracle, {
        {"comment.table", "comment on table emp2 is 'x';", "Tables:|emp2|Fields:|"},
        {"comment.schema-table", "comment on table hr.emp3 is 'x';",
         "Tables:|hr.emp3|Fields:|schema:|hr|"},
        {"comment.column", "comment on column emp.sal is 'y';", "Tables:|emp|Fields:|emp.sal|"},
        {"comment.schema-column", "comment on column hr.emp4.sal is 'y';",
         "Tables:|hr.emp4|Fields:|hr.emp4.sal|schema:|hr|"},
        {"comment.operator", "comment on operator op1 is 'z';", "Tables:||Fields:|"},
    });
}

TEST(ScriptExplorerTest, TableVariablesListTheirColumns) {
    expectReports(DbVMssql, {
        // The declared columns, and the names a computed column reads; not the constraints'
        // repeats, nor a scalar variable declared beside it.
        {"declare.columns",
         "declare @n int = 1, @t as table ([Id] int not null primary key, Nm nvarchar(5) "
         "default 'a', Twice as [Id] * 2, unique (Nm))",
         "Tables:|@t|Fields:|@t.[Id]|@t.Nm|@t.Twice|"},
        {"declare.in-procedure",
         "create procedure p as begin declare @t table (a int, b int); select t.a from @t t end",
         "Tables:|@t|Fields:|@t.a|@t.b|Functions:|p|"},
        // Columns used without a qualifier fall to the variable as they fall to a table.
        {"use.unqualified",
         "insert into @t (a) select x from src\ngo\nselect b from @t\ngo\nupdate @t set c = 1",
         "Tables:|@t|src|Fields:|@t.a|@t.b|@t.c|src.x|"},
    });
}

TEST(ScriptExplorerTest, Db2VariablesAndParametersAreNoColumns) {
    // A name alone that the routine or an enclosing BEGIN block declares is its variable or
    // parameter, in any letter case; a block's variables end with the block, and a qualified
    // name is a column whatever its last part.
    expectReports(DbVDB2, {
        {"procedure",
         "CREATE PROCEDURE p (IN p_in INT, OUT p_out INT)\nLANGUAGE SQL\nBEGIN\n"
         "  DECLARE v INT;\n  DECLARE w, x INT DEFAULT 0;\n  SET v = 1;\n"
         "  SELECT a INTO v FROM t WHERE b = p_in;\n  SET p_out = v;\n"
         "  UPDATE t SET c = v WHERE b = P_IN AND d = X AND t.w = 1;\n"
         "  BEGIN\n    DECLARE z INT;\n    INSERT INTO t2 (e) VALUES (z + w);\n  END;\n"
         "  SELECT g INTO w FROM t4 WHERE h = z;\nEND@\n",
         "Tables:|t|t2|t4|Fields:|t.a|t.b|t.c|t.d|t.w|t2.e|t4.g|t4.h|t4.z|"},
        {"function",
         "CREATE FUNCTION f (k INT) RETURNS INT LANGUAGE SQL BEGIN ATOMIC DECLARE r INT; "
         "SET r = (SELECT x FROM t WHERE y = k); RETURN r; END@",
         "Tables:|t|Fields:|t.x|t.y|"},
        {"block", "BEGIN DECLARE v INT; UPDATE t SET c = v WHERE d = 1; END@",
         "Tables:|t|Fields:|t.c|t.d|"},
        // Outside any routine the same name is a column.
        {"outside", "UPDATE t SET c = v WHERE d = 1@", "Tables:|t|Fields:|t.c|t.d|t.v|"},
    });
}

TEST(ScriptExplorerTest, PlsqlAndMySqlVariablesAndParametersAreNoColumns) {
    // A name alone that an enclosing subprogram, cursor, block, package body or FOR or FORALL
    // loop declares is its parameter, variable, loop index or record; a collection variable written v(i) is no
    // function. A block's variables end with the block. The report is compared up to its
    // functions, except where they show the collection variable.
    struct Case {
        const char* id;
        TDbVendor vendor;
        const char* sql;
        const char* report;
    };
    const Case cases[] = {
        {"plsql-procedure", DbVOracle,
         "create or replace procedure p(p_emp_id number, p_ids t_ids) is\n  v number;\n"
         "  n constant number := 3;\n  cursor c is select ename from employees;\nbegin\n"
         "  select sal into v from employees where emp_id = P_EMP_ID;\n"
         "  for i in 1..n loop\n    update employees set x = i where emp_id = p_ids(i);\n"
         "  end loop;\n  for r in c loop\n    insert into log_t (name) values (r.ename);\n"
         "  end loop;\n  for q in (select ename from employees) loop\n"
         "    insert into log_t (name) values (q.ename);\n  end loop;\nend;\n/\n",
         "Tables:|employees|log_t|Fields:|employees.emp_id|employees.ename|employees.sal|"
         "employees.x|log_t.name|Functions:|p|"},
        {"plsql-package-and-blocks", DbVOracle,
         "create or replace package body pk is\n  g_rate number := 2;\n"
         "  procedure raise_all(p_dept number) is\n  begin\n"
         "    update emp set sal = sal * g_rate where dept = p_dept;\n  end;\nend pk;\n/\n"
         "declare\n  v_cnt number;\nbegin\n"
         "  select count(1) into v_cnt from emp where dept = V_CNT;\n"
         "  declare\n    w number;\n  begin\n    delete from emp where id = w and x = v_cnt;\n"
         "  end;\n  delete from emp2 where id = w;\nend;\n/\n",
         "Tables:|emp|emp2|Fields:|emp.dept|emp.id|emp.sal|emp.x|emp2.id|emp2.w|"},
        {"plsql-cursor-parameters-forall-and-nested-function", DbVOracle,
         "declare\n  cursor c2(p_min number) is select id from t where id > p_min;\n"
         "  v_ids t_ids;\n  function f(p_x in number) return number is\n  begin\n"
         "    select max(b) into p_x from t3 where k = p_x;\n    return p_x;\n  end f;\n"
         "begin\n  forall i in 1..v_ids.count\n    insert into t2 (id) values (v_ids(i));\n"
         "  for j in reverse 1..3 loop\n    delete from t2 where id = j;\n  end loop;\nend;\n/\n",
         "Tables:|t|t2|t3|Fields:|t.id|t2.id|t3.b|t3.k|"},
        {"mysql-procedure", DbVMysql,
         "CREATE PROCEDURE mp(IN p_in INT, OUT p_out INT)\nBEGIN\n"
         "  DECLARE v, W INT DEFAULT 0;\n  SELECT a INTO v FROM t WHERE b = P_IN AND c = w;\n"
         "  SET p_out = v;\nEND;\n",
         "Tables:|t|Fields:|t.a|t.b|t.c|"},
        {"mysql-cursor-and-loop", DbVMysql,
         "CREATE PROCEDURE p2(x INT)\nBEGIN\n  DECLARE done INT DEFAULT 0;\n"
         "  DECLARE cur CURSOR FOR SELECT id FROM t3 WHERE id > x;\n  WHILE done = 0 DO\n"
         "    UPDATE t4 SET a = x WHERE b = done;\n  END WHILE;\nEND;\n",
         "Tables:|t3|t4|Fields:|t3.id|t4.a|t4.b|"},
        {"mysql-function", DbVMysql,
         "CREATE FUNCTION f(k INT) RETURNS INT\nBEGIN\n  DECLARE r INT;\n"
         "  SELECT x INTO r FROM t WHERE y = k;\n  RETURN r;\nEND;\n",
         "Tables:|t|Fields:|t.x|t.y|"},
        // An INSERT column list names columns even where a parameter has the same name.
        {"insert-columns", DbVOracle,
         "create or replace procedure p(name varchar2, qty number) is\nbegin\n"
         "  insert into log_t (name, qty) values (name, qty);\nend;\n/\n",
         "Tables:|log_t|Fields:|log_t.name|log_t.qty|"},
        // Outside any unit the same names are columns.
        {"outside", DbVOracle, "update employees set x = i where emp_id = p_emp_id;",
         "Tables:|employees|Fields:|employees.emp_id|employees.i|employees.p_emp_id|"
         "employees.x|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Explored e(c.sql, c.vendor);
        std::string report = e.report();
        if (std::string(c.report).find("Functions:") == std::string::npos)
            report = report.substr(0, report.find("Functions:"));
        EXPECT_EQ(report, c.report);
    }
}

TEST(ScriptExplorerTest, OracleRowidSysdateAndSequenceValuesAreNoColumns) {
    Explored e("select id, rowid, sysdate from t where d = SYSDATE and r = ROWID;\n"
               "insert into t (id) values (s1.nextval);",
               DbVOracle);
    std::string report = e.report();
    EXPECT_EQ(report.substr(0, report.find("Sequences:")), "Tables:|t|Fields:|t.d|t.id|t.r|");
    EXPECT_NE(report.find("s1"), std::string::npos);
}

TEST(ScriptExplorerTest, DateTimeValuesAreNoColumns) {
    const struct {
        TDbVendor vendor;
        const char* sql;
    } cases[] = {
        {DbVMssql, "select current_timestamp, a from t where d < CURRENT_TIMESTAMP"},
        {DbVMysql, "select current_timestamp, current_date, a from t where d < LOCALTIMESTAMP;"},
        {DbVOracle, "select current_timestamp, systimestamp, a from t where d < CURRENT_DATE;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        Explored e(c.sql, c.vendor);
        std::string report = e.report();
        EXPECT_EQ(report.substr(0, report.find("Functions:")), "Tables:|t|Fields:|t.a|t.d|");
    }
    // A column of a MySQL table whose default is the time it was written.
    Explored e("CREATE TABLE t (a timestamp NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE "
               "CURRENT_TIMESTAMP, b int);",
               DbVMysql);
    EXPECT_EQ(e.report(), "Tables:|t|Fields:|t.a|t.b|");
}

TEST(ScriptExplorerTest, StatementsParsedTwiceOrFallenBackLeaveNoFreedChild) {
    // A CREATE TABLE or INDEX parsed again without its trailing options, and a routine whose
    // nested statements were freed when it fell back: the report walks only live statements.
    struct Case {
        const char* id;
        TDbVendor vendor;
        const char* sql;
        const char* report;
    };
    const Case cases[] = {
        {"retry.mssql-with", DbVMssql,
         "CREATE TABLE t (a int) ON [PRIMARY] WITH (DATA_COMPRESSION = PAGE)",
         "Tables:|t|Fields:|t.a|"},
        {"retry.mssql-words", DbVMssql, "CREATE TABLE T (A INT) ON [PRIMARY] FOO BAR;",
         "Tables:|T|Fields:|T.A|"},
        {"retry.oracle-nested", DbVOracle,
         "CREATE TABLE t (a NUMBER, b NUMBER, c NUMBER, d NUMBER, e NUMBER, f NUMBER, "
         "g NUMBER, h NUMBER) NESTED TABLE h STORE AS h_tab;",
         "Tables:|t|Fields:|t.a|t.b|t.c|t.d|t.e|t.f|t.g|t.h|"},
        // An index with a clause after its column list: parsed again without it.
        {"retry.mysql-index", DbVMysql, "CREATE INDEX i ON t (a) USING BTREE;", "Tables:||Fields:|"},
        {"retry.db2-index", DbVDB2, "CREATE INDEX i ON t (a) ALLOW REVERSE SCANS@",
         "Tables:||Fields:|"},
        {"retry.access-index", DbVAccess, "CREATE INDEX i ON t (a) WITH DISALLOW NULL;",
         "Tables:||Fields:|"},
        {"fallback.db2-routine", DbVDB2,
         "CREATE PROCEDURE p ()\nLANGUAGE SQL\nBEGIN\n  UPDATE t SET c = 1 WHERE id = 2;\n"
         "  COMMIT;\nEND@\n",
         "Tables:|t|Fields:|t.c|t.id|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Explored e(c.sql, c.vendor);
        EXPECT_EQ(e.report(), c.report);
    }
}

TEST(ScriptExplorerTest, MySqlTrueAndFalseAreValuesNotColumns) {
    Explored e("update t set a = true where b = false; insert into t (c) values (true);",
               DbVMysql);
    EXPECT_EQ(e.report(), "Tables:|t|Fields:|t.a|t.b|t.c|");
}

TEST(ScriptExplorerTest, ObjectsKeepEveryTokenThatNamesThem) {
    Explored e("select a from t; select t.a from T");
    ASSERT_EQ(e.explorer.TableList->Count(), 1);
    TKxDBObject* table = e.explorer.TableList->GetDBObject(0);
    EXPECT_EQ(ToUtf8(table->GetObjectName()), "t");
    // Both FROM names and the qualifier t of t.a.
    EXPECT_EQ(table->TokensInScript->Count(), 3);
    ASSERT_EQ(table->ChildDBObjects->Count(), 1);
    EXPECT_EQ(table->ChildDBObjects->GetDBObject(0)->TokensInScript->Count(), 2);
    // The made-up parents are in the tree, not in the flat lists.
    EXPECT_EQ(e.explorer.ServerList->Count(), 0);
    EXPECT_EQ(e.explorer.DatabaseList->Count(), 0);
    EXPECT_EQ(e.explorer.SchemaList->Count(), 0);
    ASSERT_EQ(e.explorer.TopLevelDBObjectList->Count(), 1);
    EXPECT_EQ(ToUtf8(e.explorer.TopLevelDBObjectList->GetDBObject(0)->GetObjectName()),
              "defaultServer");
}

TEST(ScriptExplorerTest, UseSetsTheDatabaseOfUnqualifiedNames) {
    // The report's names follow the script's qualifiers; the tree puts t under db1.
    Explored e("use db1\ngo\nselect a from t");
    EXPECT_EQ(e.report(), "Tables:|t|Fields:|t.a|database:|db1|");
    ASSERT_EQ(e.explorer.TopLevelDBObjectList->Count(), 1);
    TKxDBObject* server = e.explorer.TopLevelDBObjectList->GetDBObject(0);
    ASSERT_EQ(server->ChildDBObjects->Count(), 1);
    TKxDBObject* database = server->ChildDBObjects->GetDBObject(0);
    EXPECT_EQ(ToUtf8(database->GetObjectName()), "db1");
    ASSERT_EQ(database->ChildDBObjects->Count(), 1);
    TKxDBObject* schema = database->ChildDBObjects->GetDBObject(0);
    EXPECT_EQ(ToUtf8(schema->GetObjectName()), "defaultSchema");
    ASSERT_EQ(schema->ChildDBObjects->Count(), 1);
    EXPECT_EQ(ToUtf8(schema->ChildDBObjects->GetDBObject(0)->GetObjectName()), "t");
}

TEST(ScriptExplorerTest, AnalysingAgainstAddsNothingTwice) {
    Explored e("select a from t");
    e.explorer.AnalyzeScript();
    e.explorer.FlattenDBList();
    EXPECT_EQ(e.report(), "Tables:|t|Fields:|t.a|");
    EXPECT_EQ(e.explorer.TableList->GetDBObject(0)->TokensInScript->Count(), 1);
}

TEST(ScriptExplorerTest, XmlOfTheTree) {
    Explored e("select [a&b] from s.t");
    const std::string xml = ToUtf8(e.explorer.DbObjectXml);
    // A made-up server and database have a name but no tokens; the schema and table named in
    // the script have theirs; names are escaped.
    EXPECT_EQ(xml,
              "<dbobjectlist><servers num=\"1\">\r\n"
              "<server name=\"defaultServer\">\r\n"
              "<database name=\"defaultDatabase\">\r\n"
              "<schema name=\"s\">\r\n"
              "<tokens num=\"1\">\r\n<token text=\"s\" x=\"1\" y=\"19\"/>\r\n</tokens>\r\n"
              "<dbobject name=\"t\" type=\"table\">\r\n"
              "<tokens num=\"1\">\r\n<token text=\"t\" x=\"1\" y=\"21\"/>\r\n</tokens>\r\n"
              "\r\n<field name=\"[a&amp;b]\">\r\n"
              "<tokens num=\"1\">\r\n<token text=\"[a&amp;b]\" x=\"1\" y=\"8\"/>\r\n</tokens>\r\n"
              "</field>\r\n"
              "</dbobject>\r\n</schema>\r\n</database>\r\n</server>\r\n</servers></dbobjectlist>");
}

TEST(ScriptExplorerTest, StatementsFreedOnceReadGiveTheSameTree) {
    // The object report frees each statement once the explorer has read it: the copies of the
    // names it keeps (qualifiers, the database of USE, the names inside a string command) give
    // the tree, the report and the XML of the statements kept; without the XML (objects made
    // for the report alone), the same report.
    const char* scripts[] = {
        "use db1\ngo\nselect a from t\nselect x.b, t.c from srv.db2.s.u x, t",
        "exec ('select a from t1 join s.t2 on t1.k = t2.k')\nexec ('select b from t3')\n"
        "select t1.z from t1",
        "with c as (select a from t) select c.a from c\nupdate t set a = 1 where b = 2",
        "create table s.t (a int, b int)\ncreate index i on s.t (a)\ncreate view v as select a "
        "from s.t\ndrop table s.t",
    };
    for (const char* sql : scripts) {
        Explored kept(sql);
        for (const bool xml : {true, false}) {
            SCOPED_TRACE(std::string(sql) + (xml ? ", with XML" : ", report alone"));
            TQuorinParser parser(DbVMssql);
            TWideStringList lines;
            lines.SetText(FromUtf8(sql));
            parser.SetSqlText(lines);
            TKxScriptExplorer explorer;
            explorer.CopyTokens = true;
            explorer.GenerateXml = xml;
            ASSERT_TRUE(parser.ForEachParsedStatement(
                [&](TCustomSqlStatement& s, const TCustomQuorinParser::TStatementPlace&, bool) {
                    explorer.AnalyzeStmt(&s);
                }));
            // No statement left to read: the XML of the tree alone.
            TKxStatementList none(false);
            explorer.SetSqlStatements(&none);
            explorer.AnalyzeScript();
            explorer.FlattenDBList();
            EXPECT_EQ(ToUtf8(explorer.getObjectInfoInList()),
                      ToUtf8(kept.explorer.getObjectInfoInList()));
            if (xml) {
                EXPECT_EQ(ToUtf8(explorer.DbObjectXml), ToUtf8(kept.explorer.DbObjectXml));
            }
        }
    }
}

TEST(ScriptExplorerTest, NoStatementsNoReportParts) {
    TKxScriptExplorer explorer;
    EXPECT_EQ(explorer.AnalyzeScript(), 0);
    explorer.FlattenDBList();
    EXPECT_EQ(ToUtf8(explorer.getObjectInfoInList()), "Tables:\r\n\r\nFields:\r\n");
}

TEST(ScriptExplorerTest, ManyTablesAndDeepNesting) {
    // Many distinct names and deeply nested queries: no walk per name, no recursion per level.
    std::string many = "select 1 from ";
    for (int i = 0; i < 3000; ++i) many += (i ? ", t" : "t") + std::to_string(i);
    Explored wide(many);
    EXPECT_EQ(wide.explorer.TableList->Count(), 3000);
    std::string deep = "select a from t0";
    for (int i = 1; i < 100; ++i)
        deep = "select a from (" + deep + ") as q" + std::to_string(i);
    Explored nested(deep);
    EXPECT_EQ(nested.report().rfind("Tables:|t0|Fields:|", 0), 0u) << nested.report();
}

}  // namespace
}  // namespace zant
