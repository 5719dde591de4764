// MySQL layout end to end: the golden scripts under data/golden/mysql, formatted with the default
// options, give their expected files, and each expected file is its own output; routines under
// the options of their head and body.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "core/kxfmtopt.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "tools/fmtoptscope.h"

using namespace zant;

namespace {

std::string readGolden(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// The script formatted by a MySQL facade; LF line ends, one final line end.
std::string formattedScript(const std::string& sql) {
    TQuorinParser p(DbVMysql);
    TWideStringList lines;
    lines.SetText(FromUtf8(sql));
    p.SetSqlText(lines);
    p.ppv4(ofSql);
    std::string out;
    for (char c : ToUtf8(p.GetFormattedSqlText().Text()))
        if (c != '\r') out += c;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out + "\n";
}

TEST(MySQLLayout, GoldenScripts) {
    zant::testing::FmtOptScope options;
    const std::filesystem::path folder = std::filesystem::path(ZANT_TEST_DATA) / "golden" / "mysql";
    int cases = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".sql") continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::filesystem::path expectedPath = entry.path();
        expectedPath.replace_extension(".expected");
        const std::string expected = readGolden(expectedPath);
        EXPECT_EQ(formattedScript(readGolden(entry.path())), expected);
        EXPECT_EQ(formattedScript(expected), expected);
        ++cases;
    }
    EXPECT_GE(cases, 4);
}

}  // namespace

namespace {

/// One routine formatted under the given options; LF line ends, no final line end.
std::string formattedRoutine(const std::string& sql) {
    std::string out = formattedScript(sql);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

// The options of the routine head and body, on one small procedure or trigger each.
TEST(MySQLLayout, RoutineOptions) {
    struct Case {
        const char* name;
        std::function<void(TKxFmtOpt&)> set;
        const char* sql;
        const char* expected;
    };
    const Case cases[] = {
        // Stacked parameters with leading commas outside the list: the types in one column,
        // each comma one column left of the names.
        {"leading-commas",
         [](TKxFmtOpt& o) {
             o.SetParameters_LinefeedsComma_option(lfBeforeComma);
             o.SetcommaInsideList(false);
         },
         "CREATE PROCEDURE p(IN a INT, INOUT bcd VARCHAR(10), OUT e DATE) SELECT 1;",
         "CREATE PROCEDURE p(IN a      INT\n"
         "                  ,INOUT bcd VARCHAR(10)\n"
         "                  ,OUT e     DATE)\n"
         "  SELECT 1;"},
        // A blank line between the statements of a procedure body, none after the last.
        {"procedure-blank-lines", [](TKxFmtOpt&) {},
         "CREATE PROCEDURE p() BEGIN SET a = 1; SET b = 2; SET c = 3; END;",
         "CREATE PROCEDURE p()\nBEGIN\n  SET a = 1;\n\n  SET b = 2;\n\n  SET c = 3;\nEND;"},
        {"procedure-without-blank-lines",
         [](TKxFmtOpt& o) { o.SetInsertBlankLineInBatchSqls(false); },
         "CREATE PROCEDURE p() BEGIN SET a = 1; SET b = 2; END;",
         "CREATE PROCEDURE p()\nBEGIN\n  SET a = 1;\n  SET b = 2;\nEND;"},
        // A trigger body gets none; its end label stands on a line of its own.
        {"trigger-body", [](TKxFmtOpt&) {},
         "CREATE TRIGGER t BEFORE INSERT ON x FOR EACH ROW lbl: BEGIN SET NEW.a = 1; SET NEW.b = "
         "2; "
         "END lbl;",
         "CREATE TRIGGER t BEFORE INSERT\nON x\nFOR EACH ROW\nlbl:\nBEGIN\n  SET NEW.a = 1;\n"
         "  SET NEW.b = 2;\nEND\nlbl;"},
        // ELSEIF, ELSE and END start lines at the IF; a nested loop body steps right again.
        {"nested-compound", [](TKxFmtOpt& o) { o.SetInsertBlankLineInBatchSqls(false); },
         "CREATE PROCEDURE p() BEGIN IF a > 1 THEN REPEAT l: LOOP LEAVE l; END LOOP l; UNTIL b "
         "END REPEAT; ELSEIF a = 1 THEN SET b = 1; ELSE WHILE c DO SET c = c - 1; END WHILE; END "
         "IF; END;",
         "CREATE PROCEDURE p()\nBEGIN\n"
         "  IF a > 1 THEN\n"
         "    REPEAT\n"
         "      l:\n"
         "      LOOP\n"
         "        LEAVE l;\n"
         "      END LOOP l;\n"
         "    UNTIL b\n"
         "    END REPEAT;\n"
         "  ELSEIF a = 1 THEN\n"
         "    SET b = 1;\n"
         "  ELSE\n"
         "    WHILE c DO\n"
         "      SET c = c - 1;\n"
         "    END WHILE;\n"
         "  END IF;\n"
         "END;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zant::testing::FmtOptScope options;
        c.set(*gFmtOpt);
        EXPECT_EQ(formattedRoutine(c.sql), c.expected);
    }
}

}  // namespace
