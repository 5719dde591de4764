// Keywords the database does not reserve, used as names in PL/SQL units and in the SQL inside
// them: parameters, variables, record fields, labels, columns and tables. Each unit parses with
// no entry, is bound by its own class, and the word is written in the identifier case wherever
// it stands; reserved words stay refused.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/dialects/oracle/plsqlunitfixture.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "platform/widestringlist.h"
#include "tools/fmtoptscope.h"

using namespace zant;
using namespace zant::plsqltest;

namespace {

using zant::plsqltest::Formatted;
using zant::plsqltest::formatOracle;

// Every "WW" becomes the word.
std::string withWord(const std::string& pattern, const std::string& word) {
    return std::regex_replace(pattern, std::regex("WW"), word);
}

// A procedure that takes the word as a parameter, a record field, a column and a table name.
const char* const kProcedure =
    "create or replace procedure p_WW(WW in varchar2) is\n"
    "  type r_t is record (WW number, x number);\n"
    "  v r_t;\n"
    "begin\n"
    "  v.WW := 1;\n"
    "  select WW into v.WW from WW where WW = p_WW.WW;\n"
    "  update WW set WW = 1 where WW = 2;\n"
    "  insert into WW (WW) values (1);\n"
    "  delete from WW t where t.WW = v.WW;\n"
    "end;\n"
    "/\n";

// A block that declares the word as a variable, assigns it and labels a statement with it.
const char* const kBlock =
    "declare\n"
    "  WW number := 1;\n"
    "begin\n"
    "  WW := WW + 1;\n"
    "  <<WW>>\n"
    "  null;\n"
    "end;\n"
    "/\n";

// An object type whose attribute, and a function whose parameter and local variable, carry the
// word, with a method beside the attribute.
const char* const kObjectType =
    "create or replace type t_WW as object (\n"
    "  WW number,\n"
    "  member function f_WW(WW in number) return number\n"
    ");\n"
    "/\n";

// A package whose record field, variable and function parameter carry the word.
const char* const kPackage =
    "create or replace package pk_WW as\n"
    "  type r_t is record (WW varchar2(10));\n"
    "  WW number;\n"
    "  function f(WW in number) return r_t;\n"
    "end pk_WW;\n"
    "/\n";

// SQL statements outside PL/SQL, each with the word as a table and a column name.
const char* const kSqlStatements[] = {
    "create table WW (WW number, x number);\n",
    "select WW, t.WW from WW t where WW = 1 order by WW;\n",
    "update WW set WW = WW + 1 where WW > 0;\n",
    "insert into WW (WW, x) values (1, 2);\n",
};

// How often the word stands in the text as a whole word spelled exactly `spelling`.
int occurrences(const std::string& text, const std::string& spelling) {
    const std::regex word("\\b" + spelling + "\\b");
    return static_cast<int>(std::distance(
        std::sregex_iterator(text.begin(), text.end(), word), std::sregex_iterator()));
}

const std::vector<std::string> kWords = {
    "comment", "year",      "day",      "month",  "language", "self",   "name",
    "value",   "result",    "length",   "position", "data",   "key",    "session",
    "mode",    "schema",    "action",   "hour",   "global",   "statistics", "blob",
    "lob",     "final",     "under",    "range",  "each",     "instead", "nested",
    "segment", "timezone_hour", "ddl", "analyze", "before",   "after",  "result_cache",
    // Words that also start a statement, a method or a phrase of their own.
    "commit",  "rollback",  "savepoint", "merge", "forall",   "raise",  "member",
    "map",     "static",    "constructor", "bulk", "returning", "reverse", "save",
    "compound", "pls_integer", "binary_integer", "cast", "xmlagg", "type"};

TEST(PlsqlNames, NonReservedKeywordsAreNames) {
    zant::testing::FmtOptScope opts;
    for (const std::string& lower : kWords) {
        std::string upper = lower;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (const std::string& word : {lower, upper}) {
            std::vector<const char*> patterns = {kProcedure, kBlock, kObjectType, kPackage};
            patterns.insert(patterns.end(), std::begin(kSqlStatements), std::end(kSqlStatements));
            for (const char* pattern : patterns) {
                const std::string sql = withWord(pattern, word);
                SCOPED_TRACE(sql);
                PlsqlUnit unit(sql);
                EXPECT_EQ(unit.result, 0);
                EXPECT_TRUE(unit.bound());
                const Formatted run = formatOracle(sql);
                EXPECT_EQ(run.errors, "");
                // With keywords in upper case and names as written, the lower-case word comes
                // out in upper case only where the pattern itself has it as a keyword (TYPE
                // r_t IS, MEMBER FUNCTION): it is a name wherever the word stands for one.
                if (word == lower) {
                    const int asKeyword = occurrences(pattern, lower);
                    EXPECT_EQ(occurrences(run.text, upper), asKeyword) << run.text;
                    EXPECT_EQ(occurrences(run.text, lower), occurrences(sql, lower) - asKeyword)
                        << run.text;
                }
            }
        }
    }
}

// The words that stand for a value keep the keyword case, and reserved words stay refused.
TEST(PlsqlNames, ValueWordsAndReservedWords) {
    zant::testing::FmtOptScope opts;
    const Formatted values = formatOracle(
        "begin\n  select sysdate, level, comment into a, b, c from t where rownum < 2;\n"
        "  x := sysdate;\nend;\n/\n");
    EXPECT_EQ(values.errors, "");
    EXPECT_EQ(occurrences(values.text, "SYSDATE"), 2) << values.text;
    for (const char* word : {"LEVEL", "ROWNUM"})
        EXPECT_EQ(occurrences(values.text, word), 1) << word << "\n" << values.text;
    EXPECT_EQ(occurrences(values.text, "comment"), 1) << values.text;

    for (const char* word :
         {"select", "from", "begin", "table", "procedure", "cursor", "insert", "update"}) {
        const std::string sql = withWord("create procedure p(WW in number) is begin null; end;\n/\n",
                                         word);
        SCOPED_TRACE(sql);
        EXPECT_NE(formatOracle(sql).errors, "");
    }
}

// The words that are names above still start their own forms, beside the same words used as
// names: each fragment stands in the layout as given, keywords in upper case, names as written.
TEST(PlsqlNames, WordsStillStartTheirForms) {
    zant::testing::FmtOptScope opts;
    struct Case {
        const char* sql;
        std::vector<const char*> fragments;
    };
    const Case cases[] = {
        {"create or replace procedure post(commit in boolean, merge in number,\n"
         "                                 returning out number) is\n"
         "  type ids_t is table of number index by pls_integer;\n"
         "  type entry_t is record (map varchar2(10), bulk number, save date);\n"
         "  raise     number := 0;\n"
         "  forall    number := 1;\n"
         "  rollback  binary_integer;\n"
         "  savepoint varchar2(30);\n"
         "  reverse   number;\n"
         "  ids ids_t;\n"
         "  e entry_t;\n"
         "begin\n"
         "  raise := raise + merge;\n"
         "  merge(1);\n"
         "  e.map := 'a';\n"
         "  if commit then\n"
         "    commit;\n"
         "  else\n"
         "    rollback;\n"
         "  end if;\n"
         "  savepoint sp1;\n"
         "  rollback to savepoint sp1;\n"
         "  merge into entries d using src s on (d.id = s.id)\n"
         "    when matched then update set d.bulk = s.bulk;\n"
         "  forall i in 1 .. ids.count save exceptions\n"
         "    insert into entries (map) values (ids(i));\n"
         "  for i in reverse 1 .. forall loop\n"
         "    reverse := i;\n"
         "  end loop;\n"
         "  fetch c bulk collect into ids limit 10;\n"
         "  delete from entries where id = 1 returning save into returning;\n"
         "  if raise > 0 then\n"
         "    raise no_data_found;\n"
         "  end if;\n"
         "  raise;\n"
         "end post;\n"
         "/\n",
         {"(commit    IN BOOLEAN,", "merge     IN NUMBER,", "INDEX BY PLS_INTEGER;",
          "map VARCHAR2(10),", "raise     NUMBER := 0;", "rollback  BINARY_INTEGER;",
          "raise := raise + merge;", "merge(1);", "e.map := 'a';", "IF commit THEN",
          "COMMIT;", "ROLLBACK;", "SAVEPOINT sp1;", "ROLLBACK TO SAVEPOINT sp1;",
          "MERGE INTO entries d", "FORALL i IN 1 .. ids.count SAVE EXCEPTIONS",
          "FOR i IN REVERSE 1 .. forall LOOP", "reverse := i;",
          "FETCH c BULK COLLECT INTO ids LIMIT 10;", "RETURNING save INTO returning;",
          "RAISE no_data_found;", "RAISE;"}},
        {"create or replace type money_t as object (\n"
         "  map number,\n"
         "  static varchar2(3),\n"
         "  constructor number,\n"
         "  constructor function money_t(map number) return self as result,\n"
         "  map member function amount return number,\n"
         "  static function zero return money_t\n"
         ");\n"
         "/\n",
         {"map         NUMBER,", "static      VARCHAR2(3),", "constructor NUMBER,",
          "CONSTRUCTOR FUNCTION money_t(map NUMBER)", "MAP MEMBER FUNCTION amount",
          "STATIC FUNCTION zero"}},
        {"create or replace trigger trg_audit\n"
         "for update of compound on audit_log\n"
         "compound trigger\n"
         "  compound number := 0;\n"
         "  before each row is\n"
         "  begin\n"
         "    :new.compound := compound;\n"
         "  end before each row;\n"
         "end trg_audit;\n"
         "/\n",
         {"FOR UPDATE OF compound ON audit_log", "COMPOUND TRIGGER", "compound NUMBER := 0;",
          ":new.compound := compound;"}},
        {"select cast(amount as number) as cast, xmlagg(xmlelement(\"e\", xmlagg)) xmlagg\n"
         "from ledger where cast > 0 group by xmlagg;\n",
         {"Cast(amount AS NUMBER)", "AS cast,", "Xmlagg(Xmlelement(\"e\", xmlagg)) xmlagg",
          "WHERE  cast > 0", "GROUP  BY xmlagg;"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        PlsqlUnit unit(c.sql);
        EXPECT_EQ(unit.result, 0);
        EXPECT_TRUE(unit.bound());
        const Formatted run = formatOracle(c.sql);
        EXPECT_EQ(run.errors, "");
        for (const char* fragment : c.fragments)
            EXPECT_NE(run.text.find(fragment), std::string::npos) << fragment << "\n" << run.text;
    }
}

}  // namespace
