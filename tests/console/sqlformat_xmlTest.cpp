// The XML written as it is made (WriteXmlOfSqlText) against the XML built whole (FormatSqlText):
// the same bytes and the same errors, whether the statements' elements were held to the end or,
// past the hold limit, made a second time and written at once.
#include <gtest/gtest.h>

#include <string>

#include "converter/sqlformat.h"
#include "platform/widestring.h"
#include "tools/fmtoptscope.h"

namespace zant {
namespace {

TWideStringList scriptOf(const std::string& text) {
    TWideStringList script;
    script.SetText(FromUtf8(text));
    script.SetLineBreak(TWideStringList::DetectLineBreak(FromUtf8(text)));
    script.SetEndsWithLineBreak(text.empty() || text.back() == '\n' || text.back() == '\r');
    return script;
}

/// The lines of a result as the console writes them.
std::string bytesOf(const TFormatResult& result) {
    const std::string lineBreak = ToUtf8(result.Lines.LineBreak());
    std::string out;
    for (int i = 0; i < result.Lines.Count(); ++i) {
        out += ToUtf8(result.Lines[i]);
        if (i + 1 < result.Lines.Count() || result.Lines.EndsWithLineBreak()) out += lineBreak;
    }
    return out;
}

TEST(WriteXmlOfSqlText, SameBytesAndErrorsAsTheWholeText) {
    zant::testing::FmtOptScope scope;
    // Past the hold limit (1 MiB here): the elements are made again and written one by one.
    std::string many;
    for (int i = 0; i < 2000; ++i)
        many +=
            "SELECT a, b FROM t" + std::to_string(i) + " WHERE c = " + std::to_string(i) + ";\n";
    struct Case {
        const char* id;
        TDbVendor dialect;
        std::string script;
        bool hasError;
    };
    const Case cases[] = {
        {"statements", DbVMssql, "select a from t;\nupdate t set a = 1\ndelete from t\n", false},
        {"crlf-no-last-break", DbVMssql, "select a from t\r\ngo\r\nselect b from u", false},
        // Line ends inside tokens become the script's line end, however they were written.
        {"line-ends-in-tokens", DbVMssql,
         "select 'a\rb', 'c\r\nd' /* x\r\r\ny */, \"<&>\" from t -- ]]>\n", false},
        // An error in the last statement turns the whole text into the error element.
        {"error-last", DbVMssql, "select a from t;\nselect b from u;\nselect from where;\n", true},
        {"error-first", DbVMssql, "select from where;\nselect b from u;\n", true},
        {"unterminated-literal", DbVMssql, "select 'abc from t\n", true},
        {"empty", DbVMssql, "", true},
        {"plsql", DbVOracle,
         "create or replace procedure p is\nbegin\n  null;\nend;\n/\nselect 1 from dual;\n", false},
        {"mysql", DbVMysql, "DELIMITER //\nselect 1//\nDELIMITER ;\nselect 2;\n", false},
        {"held-past-limit", DbVMssql, many, false},
        {"past-limit-then-error", DbVMssql, many + "select from where;\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const TWideStringList script = scriptOf(c.script);
        const TFormatResult whole = FormatSqlText(script, c.dialect, ofxml);
        std::string streamed;
        int pieces = 0;
        const TFormatResult written =
            WriteXmlOfSqlText(script, c.dialect, [&](std::string_view piece) {
                streamed += piece;
                ++pieces;
            });
        EXPECT_EQ(streamed, bytesOf(whole));
        EXPECT_EQ(streamed.find("<SyntaxError>") != std::string::npos, c.hasError) << streamed;
        EXPECT_EQ(written.ErrorCount, whole.ErrorCount);
        EXPECT_EQ(ToUtf8(written.ErrorMessages), ToUtf8(whole.ErrorMessages));
        EXPECT_EQ(written.Lines.Count(), 0);
        // Held to the end, the text goes out in one piece (and the last line end in another);
        // made a second time, one piece a statement.
        if (std::string(c.id) == "held-past-limit") {
            EXPECT_GT(pieces, 2000);
        }
    }
}

}  // namespace
}  // namespace zant
