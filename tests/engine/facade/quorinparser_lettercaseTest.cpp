// Letter case over a whole script: a name the script defines is written one way wherever it
// stands, words the grammar reads as keywords take the keyword case, alias words stay names.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/kxfmtopt.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "platform/widestringlist.h"
#include "tools/fmtoptscope.h"

using namespace zant;

namespace {

std::string format(TDbVendor vendor, const std::string& sql) {
    TQuorinParser p(vendor);
    TWideStringList lines;
    lines.SetText(FromUtf8(sql));
    p.SetSqlText(lines);
    EXPECT_GE(p.ppv4(ofSql), 0);
    std::string out;
    for (char c : ToUtf8(p.GetFormattedSqlText().Text()))
        if (c != '\r') out += c;
    return out;
}

struct Case {
    const char* id;
    TDbVendor vendor;
    std::function<void()> options;
    const char* sql;
    std::vector<const char*> present;
    std::vector<const char*> absent;
};

/// Each case formatted under its options: the texts it must hold and those it must not.
void expectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        zant::testing::FmtOptScope scope;
        gFmtOpt->InitDefaultConfig();
        c.options();
        const std::string out = format(c.vendor, c.sql);
        for (const char* text : c.present) EXPECT_NE(out.find(text), std::string::npos) << out;
        for (const char* text : c.absent) EXPECT_EQ(out.find(text), std::string::npos) << out;
    }
}

void noOptions() {}
void upperNames() { gFmtOpt->Setcase_identifier(coUppercase); }

TEST(LetterCase, OneNameOneSpelling) {
    const std::vector<Case> cases = {
        // The definition is a name, not a call: under the default options the name stays as
        // written at CREATE, END and DROP.
        {"oracle.create-drop",
         DbVOracle,
         noOptions,
         "create procedure ProcOne is begin null; end ProcOne;\n/\ndrop procedure ProcOne;\n",
         {"CREATE PROCEDURE ProcOne\n", "END ProcOne;", "DROP PROCEDURE ProcOne;"},
         {"Procone"}},
        // Under an identifier case every occurrence follows it, calls included.
        {"oracle.upper-everywhere",
         DbVOracle,
         upperNames,
         "create procedure ProcOne is begin null; end ProcOne;\n/\nbegin ProcOne; procone(); "
         "end;\n/\ndrop procedure ProcOne;\n",
         {"PROCEDURE PROCONE\n", "END PROCONE;", "    PROCONE;", "PROCONE();",
          "DROP PROCEDURE PROCONE;"},
         {"ProcOne", "Procone"}},
        {"oracle.package-members",
         DbVOracle,
         upperNames,
         "create package body p as\n"
         "  function get_sal(a number) return number is begin return 1; end get_sal;\n"
         "  procedure hire is begin null; end;\n"
         "begin\n  hire;\n  x := Get_sal(1);\nend p;\n/\n",
         {"FUNCTION GET_SAL(", "END GET_SAL;", "  HIRE;", "x := GET_SAL(1);"},
         {"Get_sal", "Hire", "get_sal"}},
        // A type the script declares is one name as a data type and as its constructor.
        {"oracle.type",
         DbVOracle,
         noOptions,
         "declare\n  type t_nt is table of number;\n  l t_nt := t_nt();\nbegin\n  null;\nend;\n/\n",
         {"TYPE t_nt\n", "l t_nt := t_nt();"},
         {"T_NT", "T_nt"}},
        // A type body names its type, though the type's heading is not in the script.
        {"oracle.type-body", DbVOracle, noOptions,
         "create or replace type body money_t as static function zero return money_t is "
         "begin return money_t(0); end zero; end;\n/\n",
         {"TYPE BODY money_t AS", "RETURN money_t\n", "RETURN money_t(0);"},
         {"MONEY_T", "Money_t"}},
        // An element of a declared collection is read as a call; it is the variable's name.
        {"oracle.collection-element", DbVOracle, noOptions,
         "declare\n  l_ids t_ids;\nbegin\n  x := l_ids(1);\n  y := systimestamp;\nend;\n/\n",
         {"x := l_ids(1);", "y := SYSTIMESTAMP;"},
         {"L_ids"}},
        // Not a type declaration: the data type keeps the data type case.
        {"db2.set-data-type",
         DbVDB2,
         noOptions,
         "alter table t alter column c set data type varchar(80);\ncreate table u (c "
         "varchar(5));\n",
         {"SET DATA TYPE VARCHAR(80)", "c VARCHAR(5)"},
         {"varchar"}},
        {"mssql.exec",
         DbVMssql,
         upperNames,
         "create procedure dbo.ProcOne @a int as begin select 1 end\ngo\nexec dbo.ProcOne 1\n"
         "go\ndrop procedure dbo.ProcOne\ngo\n",
         {"PROCEDURE DBO.PROCONE", "EXEC DBO.PROCONE", "DROP PROCEDURE DBO.PROCONE"},
         {"ProcOne", "Procone"}},
        // The SQL inside an EXEC string spells the script's routines as the script does,
        // also where the string comes before the definition.
        {"mssql.exec-string",
         DbVMssql,
         noOptions,
         "exec('exec dbo.ProcOne 1')\ngo\ncreate procedure dbo.ProcOne @a int as begin "
         "select 1 end\ngo\nexec('exec dbo.ProcOne 2')\ngo\n",
         {"EXEC('EXEC dbo.ProcOne", "PROCEDURE dbo.ProcOne"},
         {"Procone"}},
        {"mssql.exec-string-upper",
         DbVMssql,
         upperNames,
         "create procedure dbo.ProcOne @a int as begin select 1 end\ngo\n"
         "exec('exec dbo.ProcOne 2')\ngo\n",
         {"EXEC('EXEC DBO.PROCONE", "PROCEDURE DBO.PROCONE"},
         {"ProcOne", "Procone"}},
        // The string's own routines and the script's are both names there.
        {"mssql.exec-string-both",
         DbVMssql,
         upperNames,
         "create procedure dbo.ProcOne @a int as begin select 1 end\ngo\n"
         "exec('create procedure dbo.Inner as exec dbo.ProcOne 1; exec dbo.Inner')\ngo\n",
         {"PROCEDURE DBO.INNER", "EXEC DBO.PROCONE", "EXEC DBO.INNER'"},
         {"ProcOne", "Procone", "dbo.Inner"}},
        // A call of a routine the script defines in a statement that cannot be read still
        // takes the name's case, so a broken statement changes nothing around it.
        {"mysql.call",
         DbVMysql,
         noOptions,
         "create procedure ProcOne(in a int)\nbegin\n  select a;\nend;\ncall ProcOne(1);\n"
         "drop procedure ProcOne;\n",
         {"PROCEDURE ProcOne(", "CALL ProcOne(1);", "DROP PROCEDURE ProcOne;"},
         {"Procone"}},
        {"mssql.label-readtext-type", DbVMssql, noOptions,
         "create type dbo.MyType as table (id int)\ngo\n"
         "create procedure dbo.p @t dbo.MyType readonly as\nbegin\n  lbl:\n  select 1\n"
         "  goto lbl\n  readtext t.c @ptr 0 10\nend\ngo\n",
         {"@t dbo.MyType READONLY", "lbl:", "GOTO lbl", "READTEXT t.c"},
         {"MYTYPE", "LBL", "T.c"}},
        // A statement the grammar refuses is laid out by the fallback formatter; its words
        // keep what the script's reading learnt of them: the label is a name, REPLACE a keyword.
        {"db2.fallback-label", DbVDB2, noOptions,
         "create procedure p()\nlanguage sql\nbegin\n  lbl: loop\n    leave lbl;\n"
         "  end loop lbl;\n  return;\nend@\n",
         {"lbl:", "LEAVE lbl;", "END LOOP lbl;"},
         {"LBL"}},
        // The words of a DB2 routine the grammar refuses take the keyword case as they do in
        // one it reads: the heading's REPLACE, the data types, the handler's condition and the
        // item of GET DIAGNOSTICS; a declared condition stays a name.
        {"db2.fallback-keywords", DbVDB2, noOptions,
         "create or replace procedure p(in a smallint, out n integer)\nlanguage sql\nbegin\n"
         "  declare overflow condition for sqlstate '22003';\n"
         "  declare exit handler for sqlexception begin rollback; end;\n"
         "  declare continue handler for overflow set n = 0;\n"
         "  get diagnostics n = row_count;\nend@\n",
         {"CREATE OR REPLACE PROCEDURE", "SMALLINT,", "OUT n INTEGER)", "FOR SQLEXCEPTION",
          "FOR overflow", "n = ROW_COUNT;"},
         {"replace", "smallint", "integer", "sqlexception", "row_count", "OVERFLOW"}},
        // The same in MySQL, where the label is read as one word with its colon.
        {"mysql.fallback-label", DbVMysql, noOptions,
         "DELIMITER $$\ncreate procedure p(in a int)\nbegin\n  read_loop: loop\n"
         "    if a > 1 then\n      begin\n        leave read_loop;\n      end;\n    end if;\n"
         "  end loop;\nend$$\nDELIMITER ;\n",
         {"read_loop:", "LEAVE read_loop;", "\nEND$$\n"},
         {"READ_LOOP"}},
        {"oracle.fallback-replace", DbVOracle, noOptions,
         "create or replace editionable procedure p is begin null; end;\n/\n",
         {"CREATE OR REPLACE"},
         {"replace"}},
        // A function the script does not define keeps the function-name case.
        {"oracle.other-function",
         DbVOracle,
         noOptions,
         "select nvl(a, 1) from t;\n",
         {"Nvl(a, 1)"},
         {}},
    };
    expectCases(cases);
}

TEST(LetterCase, ContextKeywordsAndAliases) {
    const std::vector<Case> cases = {
        {"plsql.body-words",
         DbVOracle,
         noOptions,
         "create package body p as\n"
         "  function f(a in out nocopy number) return number deterministic result_cache is\n"
         "    pragma autonomous_transaction;\n"
         "    type t_va is varray(3) of number;\n"
         "    l t_va;\n"
         "  begin\n"
         "    fetch c bulk collect into l limit 500;\n"
         "    forall i in indices of l save exceptions delete from t where id = l(i);\n"
         "    if 1 member of l then null; end if;\n"
         "    execute immediate q returning into a;\n"
         "    return 1;\n"
         "  end f;\n"
         "  function g return t_va pipelined is begin pipe row(1); return; end g;\n"
         "end p;\n/\n",
         {"IN OUT NOCOPY NUMBER", "DETERMINISTIC RESULT_CACHE", "PRAGMA AUTONOMOUS_TRANSACTION;",
          "IS VARRAY(3)", "BULK COLLECT INTO l LIMIT 500;",
          "FORALL i IN INDICES OF l SAVE EXCEPTIONS", "1 MEMBER OF l", "RETURNING INTO a;",
          "PIPELINED", "PIPE ROW(1);"},
         {}},
        {"plsql.select-into",
         DbVOracle,
         noOptions,
         "begin\n  select a bulk collect into v from t;\nend;\n/\n",
         {"BULK", "COLLECT INTO v"},
         {"bulk", "collect"}},
        {"plsql.cursor-words",
         DbVOracle,
         noOptions,
         "create or replace type t_ids as table of number;\n/\n"
         "declare\n  type rc is ref cursor;\n  cursor c is select 1 from dual;\nbegin\n"
         "  if c%isopen or sql%rowcount > 0 then null; end if;\n"
         "  for j in 1 .. sql%bulk_exceptions.count loop\n"
         "    log(sql%bulk_exceptions(j).error_index);\n  end loop;\nend;\n/\n",
         {"CREATE OR REPLACE TYPE t_ids", "IS REF CURSOR;", "c%ISOPEN\n", "OR SQL%ROWCOUNT > 0",
          "SQL%BULK_EXCEPTIONS.count", "SQL%BULK_EXCEPTIONS(j)"},
         {"replace", "ref", "isopen", "rowcount", "bulk_exceptions", "Bulk_exceptions"}},
        {"oracle.analytic-words",
         DbVOracle,
         noOptions,
         "select max(sal) keep (dense_rank first order by d) over (partition by x), "
         "sum(a) over (order by d rows between unbounded preceding and current row), "
         "listagg(n, ',') within group (order by n), first_value(a ignore nulls) over (order "
         "by d) from t;\n",
         {"KEEP (DENSE_RANK FIRST ORDER BY d)", "OVER (", "ROWS BETWEEN UNBOUNDED PRECEDING AND",
          "CURRENT ROW", "WITHIN GROUP (", "First_value(a IGNORE NULLS)"},
         {"keep", "over", "dense_rank", "first", "unbounded", "preceding", "within", "ignore",
          "nulls"}},
        {"oracle.datetime-words",
         DbVOracle,
         noOptions,
         "select extract(year from d), d + interval '1' day, systimestamp at time zone 'UTC', "
         "cast(d as timestamp with local time zone) from t as of timestamp d order by 1 nulls "
         "last;\ndeclare x interval day(3) to second(2); y timestamp with time zone;\nbegin\n"
         "  y := y at time zone 'UTC';\nend;\n/\n",
         {"Extract(YEAR FROM d)", "INTERVAL '1' DAY", "AT TIME ZONE 'UTC'",
          "TIMESTAMP WITH LOCAL TIME ZONE", "AS OF TIMESTAMP d", "NULLS LAST",
          "INTERVAL DAY(3) TO SECOND(2)", "TIMESTAMP WITH TIME ZONE;"},
         {"year", "interval", "day", "zone", "nulls", "last", "second"}},
        {"mssql.alias-top", DbVMssql, noOptions, "select 1 as top\n", {"AS top"}, {"TOP"}},
        {"mssql.max-and-hints", DbVMssql, noOptions,
         "declare @t nvarchar(max);\nselect a from t with (nolock, index(ix_a)) join u (readpast) "
         "on u.id = t.id\n",
         {"NVARCHAR(MAX)", "WITH (NOLOCK, INDEX(ix_a))", "u (READPAST)"},
         {"max", "nolock", "readpast"}},
        // Built-in functions take one case, whether the lexer reads the name as a keyword or
        // not; a keyword that is not called keeps the keyword case.
        {"mysql.builtins", DbVMysql, noOptions,
         "select group_concat(a), date_add(b, interval 1 day), cast(c as char), "
         "convert(d, char), count(*), left(e, 2) from t;\n",
         {"Group_concat(a)", "Date_add(b", "Cast(c AS CHAR)", "Convert(d, CHAR)", "Count(*)",
          "Left(e, 2)"},
         {"COUNT", "CONVERT", "LEFT("}},
        // TRUE and FALSE are reserved words of MySQL: keyword case wherever they stand.
        {"mysql.true-false", DbVMysql, noOptions,
         "create procedure p()\nbegin\n  declare done int default false;\n"
         "  declare continue handler for not found set done = true;\n"
         "  update t set a = true where b = false or c is not true;\nend;\n",
         {"DEFAULT FALSE;", "SET done = TRUE;", "a = TRUE", "b = FALSE", "IS NOT TRUE"},
         {"true", "false"}},
        // A SET keeps its tokens as written, but its calls take the function case all the same.
        {"mysql.set-calls", DbVMysql, noOptions,
         "create procedure p(in a varchar(10))\nbegin\n  declare v int;\n"
         "  set v = round(length(a) * 0.5, 0) + if(a is null, 0, 1), a = left(a, 3);\n"
         "  select round(v, 0), left(a, 1) from t;\nend;\nset @x = `my fn`(1) + (1);\n",
         {"SET v = Round(Length(a) * 0.5, 0) + If(a IS NULL, 0, 1),", "a = Left(a, 3);",
          "SELECT Round(v, 0)", "Left(a, 1)", "`my fn`(1) + (1)"},
         {"round", "length", "LEFT"}},
        {"oracle.builtins", DbVOracle, noOptions,
         "select avg(a), to_char(sysdate), sys_context('a', 'b'), count(*), max(b), sum(c) "
         "from t;\n",
         {"Avg(a)", "To_char(SYSDATE)", "Sys_context(", "Count(*)", "Max(b)", "Sum(c)"}, {}},
        {"db2.builtins", DbVDB2, noOptions, "select count(*), cast(a as int), char(b) from t;\n",
         {"Count(*)", "Cast(a AS INT)", "Char(b)"}, {"COUNT", "CAST"}},
        // The words of a window are keywords wherever the lexer reads them as names.
        {"mssql.window-words", DbVMssql, noOptions,
         "select sum(x) over (partition by a order by b rows between unbounded preceding and "
         "current row) s, lag(x) over (order by b range between 1 preceding and 1 following) l "
         "from t\n",
         {"PARTITION BY a", "ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW",
          "RANGE BETWEEN 1 PRECEDING AND 1 FOLLOWING"},
         {"partition", "rows", "row)", "range", "following"}},
        {"oracle.window-words", DbVOracle, noOptions,
         "select sum(x) over (partition by a order by b rows between unbounded preceding and "
         "current row) s from t;\n",
         {"OVER (", "ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW"},
         {"over", "unbounded", "preceding"}},
        {"db2.query-words",
         DbVDB2,
         noOptions,
         "select a from t order by a desc nulls last fetch first 10 rows only;\n",
         {"a DESC NULLS LAST", "FETCH FIRST 10 ROWS ONLY;"},
         {}},
        {"db2.merge",
         DbVDB2,
         noOptions,
         "merge into t using s on t.id = s.id when matched then update set a = s.a "
         "else ignore;\n",
         {"MERGE INTO t", "WHEN MATCHED THEN", "ELSE IGNORE;"},
         {}},
        // Operands, declared names and conditions stay names though the words are keywords.
        {"db2.sqlpl",
         DbVDB2,
         noOptions,
         "create trigger trg no cascade before insert on t referencing new as n for each row "
         "begin atomic set n.changes = changes + 1; end\n@\n"
         "create procedure p()\nbegin not atomic\n"
         "  declare overflow condition for sqlstate '22003';\n"
         "  declare continue handler for sqlstate '22012', overflow set x = 1;\n"
         "  signal overflow;\nend\n@\n",
         {"NO CASCADE BEFORE", "BEGIN ATOMIC", "n.changes = changes + 1", "BEGIN NOT ATOMIC",
          "DECLARE overflow CONDITION", "'22012', overflow", "SIGNAL overflow;"},
         {"CHANGES", "OVERFLOW"}},
        // Columns named like those words stay names where a name is due.
        {"db2.column-names",
         DbVDB2,
         noOptions,
         "select name, first as last from t order by name desc;\n"
         "alter table emp alter column name set not null;\n"
         "select a from t group by rollup (a, b);\n",
         {"SELECT name,", "first AS last", "BY name DESC;", "ALTER COLUMN name SET", "ROLLUP ("},
         {"NAME", "FIRST", "LAST"}},
    };
    expectCases(cases);
}

// Package members, nested subprograms and type body methods have the heading of a stand-alone
// unit: parameters aligned, RETURN and IS on lines of their own; a specification, an object
// type's method included, breaks before RETURN.
TEST(LetterCase, SubprogramHeadingsEverywhere) {
    zant::testing::FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    const std::string spec = format(
        DbVOracle,
        "create package p as\n  function f(a number, bbb in varchar2) return number;\nend p;\n/\n");
    EXPECT_NE(spec.find("  FUNCTION f(a   NUMBER,\n"
                        "             bbb IN VARCHAR2)\n"
                        "  RETURN NUMBER;\n"),
              std::string::npos)
        << spec;
    // An object type's method specification breaks before RETURN too, under its first word.
    const std::string type = format(
        DbVOracle,
        "create type t as object (a number, member function f(x number) return number);\n/\n");
    EXPECT_NE(type.find("  MEMBER FUNCTION f(x NUMBER)\n"
                        "  RETURN NUMBER);\n"),
              std::string::npos)
        << type;
    const std::string block = format(
        DbVOracle,
        "declare\n  function f(a number, bbb in varchar2) return number is begin return 1; end;\n"
        "begin\n  null;\nend;\n/\n");
    EXPECT_NE(block.find("    FUNCTION f(a   NUMBER,\n"
                         "               bbb IN VARCHAR2)\n"
                         "    RETURN NUMBER\n"
                         "    IS\n"),
              std::string::npos)
        << block;
    gFmtOpt->SetBEStyle_Function_FirstParamInNewline(true);
    const std::string first = format(DbVOracle,
                                     "create package body p as\n  procedure q(a number, bbb "
                                     "varchar2) is begin null; end;\nend p;\n/\n");
    EXPECT_NE(first.find("  PROCEDURE q(\n"), std::string::npos) << first;
}

/// Every letter-case option, quoted names too, set to `option`.
void caseEverything(TCaseOption option) {
    TKxFmtOpt& o = *gFmtOpt;
    for (auto set : {&TKxFmtOpt::Setcase_keywords, &TKxFmtOpt::Setcase_identifier,
                     &TKxFmtOpt::Setcase_funcname, &TKxFmtOpt::Setcase_builtinfunc,
                     &TKxFmtOpt::Setcase_datatype, &TKxFmtOpt::Setcase_table_name,
                     &TKxFmtOpt::Setcase_column_name, &TKxFmtOpt::Setcase_alias_name,
                     &TKxFmtOpt::Setcase_column_alias, &TKxFmtOpt::Setcase_quoted_identifier})
        (o.*set)(option);
}
void upperEverything() { caseEverything(coUppercase); }
void lowerEverything() { caseEverything(coLowercase); }

// Quoted names and method names are spelled as written under every case option, in every
// dialect: their letter case is part of what they name.
TEST(LetterCase, QuotedAndMethodNamesKeepTheirSpelling) {
    const char* const oracleDdl =
        "create view \"V\" (\"A1\",\"b2\") as select 1, 2 from dual;\n"
        "create table t (a clob) lob (\"Two\") store as (tablespace x);\n"
        "select f(x).myMethod(1) from dual;\n";
    const char* const tsql =
        "select c.STDistance(d), geography::STGeomFromText('POINT(1 1)', 4326), "
        "h.GetAncestor(1).ToString(), [Col] from t;\n";
    std::vector<Case> cases;
    for (void (*options)() : {upperEverything, lowerEverything, noOptions}) {
        cases.push_back({"oracle", DbVOracle, options, oracleDdl,
                         {"\"V\"\n(\"A1\", \"b2\")", "(\"Two\")", ".myMethod(1)"},
                         {"\"B2\"", "\"TWO\"", "\"two\"", "\"v\""}});
        cases.push_back({"tsql", DbVMssql, options, tsql,
                         {".STDistance(", "::STGeomFromText(", ".GetAncestor(1).ToString()",
                          "[Col]"},
                         {}});
        cases.push_back({"mysql", DbVMysql, options,
                         "select `MyCol` from `Orders` where \"Ab\" = 'Cd';\n",
                         {"`MyCol`", "`Orders`", "\"Ab\"", "'Cd'"},
                         {}});
        cases.push_back({"db2", DbVDB2, options, "select \"MyCol\" from \"Orders\";\n",
                         {"\"MyCol\"", "\"Orders\""}, {}});
    }
    expectCases(cases);
}

}  // namespace
