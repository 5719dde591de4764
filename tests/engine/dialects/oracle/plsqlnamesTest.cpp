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
    "segment", "timezone_hour", "ddl", "analyze", "before",   "after",  "result_cache"};

TEST(PlsqlNames, NonReservedKeywordsAreNames) {
    zant::testing::FmtOptScope opts;
    for (const std::string& lower : kWords) {
        std::string upper = lower;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (const std::string& word : {lower, upper}) {
            for (const char* pattern : {kProcedure, kBlock}) {
                const std::string sql = withWord(pattern, word);
                SCOPED_TRACE(sql);
                PlsqlUnit unit(sql);
                EXPECT_EQ(unit.result, 0);
                EXPECT_TRUE(unit.bound());
                const Formatted run = formatOracle(sql);
                EXPECT_EQ(run.errors, "");
                // With keywords in upper case and names as written, the lower-case word never
                // comes out in upper case: it is a name wherever it stands.
                if (word == lower) {
                    EXPECT_EQ(occurrences(run.text, upper), 0) << run.text;
                    EXPECT_EQ(occurrences(run.text, lower), occurrences(sql, lower)) << run.text;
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

    for (const char* word : {"select", "from", "begin", "table", "procedure", "cursor"}) {
        const std::string sql = withWord("create procedure p(WW in number) is begin null; end;\n/\n",
                                         word);
        SCOPED_TRACE(sql);
        EXPECT_NE(formatOracle(sql).errors, "");
    }
}

}  // namespace
