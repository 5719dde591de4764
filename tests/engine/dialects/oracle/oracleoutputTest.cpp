// Oracle scripts written out: SQL*Plus lines as they stand (letter case, "-" continuations, "@"
// scripts), in compact mode too; the "/" line right under its unit; and pairs that Oracle reads
// as two tokens but that must stay together (1f, 0xFF, t@dblink, nq'[...]').
#include <gtest/gtest.h>

#include <string>

#include "core/kxfmtopt.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "tools/fmtoptscope.h"

using namespace zant;

namespace {

std::string format(const char* sql, TOutputFmt fmt = ofSql) {
    TQuorinParser parser(DbVOracle);
    parser.SqlText.SetText(FromUtf8(sql));
    EXPECT_EQ(parser.ppv4(fmt), 0) << ToUtf8(parser.GetErrorMessages());
    std::string out;
    for (char c : ToUtf8(parser.GetFormattedSqlText().Text()))
        if (c != '\r') out += c;
    return out;
}

TEST(OracleOutput, SqlplusLinesAreWrittenAsTheyStand) {
    zant::testing::FmtOptScope scope;
    const char* script =
        "prompt Loading the tables, it's slow\n"
        "@@create_tables.sql\n"
        "whenever sqlerror exit -\n"
        "   failure\n"
        "rem the end;\n"
        "select a from t;\n";
    EXPECT_EQ(format(script),
              "prompt Loading the tables, it's slow\n"
              "@@create_tables.sql\n"
              "whenever sqlerror exit -\n"
              "   failure\n"
              "rem the end;\n"
              "SELECT a\n"
              "FROM   t;\n");
    // Compact mode runs statements on, but a SQL*Plus line keeps its lines, and the line after
    // a "--" comment is never joined to it.
    gFmtOpt->SetCompactMode(cpmugly);
    const char* commented = "-- install\nset define off\nselect a\nfrom t;\n";
    const std::string sql = format(commented);
    EXPECT_NE(sql.find("set define off\n"), std::string::npos) << sql;
    const std::string rtf = format(commented, ofrtf);
    EXPECT_NE(rtf.find("-- install\n\\line"), std::string::npos) << rtf;
}

TEST(OracleOutput, SlashLineStandsUnderItsUnit) {
    zant::testing::FmtOptScope scope;
    EXPECT_EQ(format("BEGIN\n  NULL;\nEND;\n/\nselect 1 from dual\n/\n"),
              "BEGIN\n    NULL;\nEND;\n/\nSELECT 1\nFROM   dual\n/\n");
}

TEST(OracleOutput, PairsThatMustStayTogether) {
    zant::testing::FmtOptScope scope;
    EXPECT_EQ(format("select 1f, 2.5d, 0xFF, nq'[it's]' from t@remote_db;\n"),
              "SELECT 1f,\n       2.5d,\n       0xFF,\n       nq'[it's]'\nFROM   t@remote_db;\n");
}

}  // namespace
