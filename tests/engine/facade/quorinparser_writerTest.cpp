// The writers of a formatting run in their formats: HTML with its outer element and escapes, RTF
// with its head and tail, host-language code per statement, and the keep-layout formats.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/kxfmtopt.h"
#include "core/kxbasetype_text.h"
#include "core/kxhighlighterattributes.h"
#include "facade/langconverter.h"
#include "facade/parserfactory.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "tools/fmtoptscope.h"

using namespace zant;

namespace {

/// The script written in `fmt` by a SQL Server facade (FormattedSqlText as one text).
std::string write(const std::string& script, TOutputFmt fmt) {
    TQuorinParser parser(DbVMssql);
    TWideStringList lines;
    lines.SetText(FromUtf8(script));
    parser.SetSqlText(lines);
    parser.ppv4(fmt);
    return ToUtf8(parser.GetFormattedSqlText().Text());
}

std::size_t countOf(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(Writers, HtmlOuterElementPerFamily) {
    zant::testing::FmtOptScope scope;
    gFmtOpt->SetHighlightingFontsize(10);
    struct Case {
        const char* id;
        TOutputFmt fmt;
        const char* head;
        const char* tail;
    };
    const Case cases[] = {
        {"html-1.span", ofhtml, "<div><span style=\"font-family: Courier New; font-size: 10pt;\">\r\n",
         "</span></div>\r\n"},
        {"html-1.span-keep", ofhtmlkeeplayout,
         "<div><span style=\"font-family: Courier New; font-size: 10pt;\">\r\n", "</span></div>\r\n"},
        {"html-1.font", ofhtml2, "<font face=\"Courier New\" size=\"2\">\r\n", "</font>\r\n"},
        {"html-1.font-keep", ofhtmlkeeplayout2modifycase, "<font face=\"Courier New\" size=\"2\">\r\n",
         "</font>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string out = write("checkpoint;\ncheckpoint", c.fmt);
        EXPECT_EQ(out.substr(0, std::string(c.head).size()), c.head) << out;
        ASSERT_GE(out.size(), std::string(c.tail).size());
        EXPECT_EQ(out.substr(out.size() - std::string(c.tail).size()), c.tail) << out;
        // Every line break of the body is CR LF and "<br/>".
        EXPECT_EQ(countOf(out, "\r\n<br/>"), countOf(out, "\r\n") - 2) << out;
    }
}

TEST(Writers, HtmlEscapesEveryToken) {
    zant::testing::FmtOptScope scope;
    const std::string out =
        write("select 'a&b \"c\" <d> e' -- x--y <script>\nfrom t", ofhtmlkeeplayout);
    EXPECT_NE(out.find("'a&#38;b&nbsp;&quot;c&quot;&nbsp;&#60;d"), std::string::npos) << out;
    EXPECT_NE(out.find("&#45;&#45;"), std::string::npos) << out;
    EXPECT_EQ(out.find("<script>"), std::string::npos) << out;
    EXPECT_NE(out.find("&lt;script&gt;"), std::string::npos) << out;
    // The keep-layout form keeps the letter case and the line break of the source.
    EXPECT_NE(out.find(">select<"), std::string::npos) << out;
    EXPECT_NE(out.find("\r\n<br/>"), std::string::npos) << out;
}

TEST(Writers, RtfHeadOnceAndTailOnce) {
    zant::testing::FmtOptScope scope;
    const std::string out = write("checkpoint;\ncheckpoint;\ncheckpoint a <> b", ofrtf);
    EXPECT_EQ(out.rfind("{\\rtf1\\ansi\\ansicpg0\\deff0\\deflang0\\deflangfe0{\\fonttbl", 0), 0u) << out;
    EXPECT_EQ(countOf(out, "{\\rtf1"), 1u) << out;
    EXPECT_EQ(countOf(out, "\\pard\\fi0\\li0\\ql\\ri0\\sb0\\sa0\\itap0"), 1u) << out;
    // The colour table has one entry per highlighting element.
    EXPECT_EQ(countOf(out, "\\red"), gFmtOpt->HighlighterAttributes.size()) << out;
    EXPECT_EQ(out.substr(out.size() - 3), "}\r\n") << out;
    // Runs start with the attribute header of their element; the operator is kept.
    const std::string keyword = gFmtOpt->HighlighterAttributes[sfkStandardkeyword]->GetRTFStart(ofrtf);
    EXPECT_NE(out.find(keyword + "CHECKPOINT"), std::string::npos) << out;
    EXPECT_NE(out.find("<>"), std::string::npos) << out;
    EXPECT_EQ(countOf(out, "\r\n\\line "), 4u) << out;
}

TEST(Writers, ScriptsWithoutStatementsAreEscapedForTheirFormat) {
    // A script of comments alone has no statement to write token by token: it is written as it
    // stands, but its markup is escaped and it is framed as the format frames a script.
    zant::testing::FmtOptScope scope;
    const std::string script = "-- <script>alert(\"{x}\\\")</script> & more\r\n/* second */";
    EXPECT_EQ(write(script, ofSql), script + "\r\n");

    for (TOutputFmt fmt : {ofhtml, ofhtml2, ofhtmlkeeplayout}) {
        SCOPED_TRACE(static_cast<int>(fmt));
        const std::string html = write(script, fmt);
        EXPECT_EQ(html.find("<script>"), std::string::npos) << html;
        EXPECT_NE(html.find("&lt;script&gt;alert(&quot;{x}\\&quot;)&lt;/script&gt;&nbsp;&#38;&nbsp;more"),
                  std::string::npos)
            << html;
        EXPECT_NE(html.find("\r\n<br/>/*"), std::string::npos) << html;
        EXPECT_EQ(html.rfind(fmt == ofhtml2 ? "<font" : "<div>", 0), 0u) << html;
    }

    const std::string rtf = write(script, ofrtf);
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u) << rtf;
    EXPECT_NE(rtf.find("alert(\"\\{x\\}\\\\\")"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("more\r\n\\line /* second */}"), std::string::npos) << rtf;

    // Host-language code: the script is one statement's text, escaped inside the literal.
    const std::string csharp = write(script, ofCsharp);
    EXPECT_NE(csharp.find("alert(\\\"{x}\\\\\\\")"), std::string::npos) << csharp;
    EXPECT_EQ(csharp.find("alert(\"{x}"), std::string::npos) << csharp;
    // Java joins the lines of the built SQL with a blank: the comment's line ends inside it.
    const std::string java = write(script, ofjava);
    EXPECT_NE(java.find("\\n/* second */"), std::string::npos) << java;

    // A script the facade cannot split at all (a build without the dialect's lexer) is written
    // the same way.
    const TKxFrontEnd saved = TKxParserFactory::FrontEnd(DbVAccess);
    TKxParserFactory::RegisterFrontEnd(DbVAccess, TKxFrontEnd{});
    TQuorinParser parser(DbVAccess);
    TKxParserFactory::RegisterFrontEnd(DbVAccess, saved);
    parser.SqlText.SetText(u"select '<b>' from dual");
    EXPECT_LT(parser.ppv4(ofhtml), 0);
    const std::string failed = ToUtf8(parser.GetFormattedSqlText().Text());
    EXPECT_NE(failed.find("'&lt;b&gt;'"), std::string::npos) << failed;
    EXPECT_EQ(failed.find("<b>"), std::string::npos) << failed;
}

// The head ends with the control word \itap0: what follows it must not read as part of that
// word (\itap0123 is \itap0 with the parameter 0123, the "123" lost from the text).
TEST(Writers, RtfTextAfterTheHeadEndsItsControlWord) {
    zant::testing::FmtOptScope scope;
    const auto afterHead = [](const std::string& rtf) {
        const std::size_t at = rtf.find("\\itap0");
        return at == std::string::npos ? std::string() : rtf.substr(at + 6);
    };
    // A script that cannot be read is written as it stands (what the converter writes then).
    for (TOutputFmt fmt : {ofrtf, ofrtfkeeplayout}) {
        SCOPED_TRACE(static_cast<int>(fmt));
        TQuorinParser parser(DbVMssql);
        parser.SqlText.SetText(u"123 'x");
        parser.p4_outputverbatimscript(fmt);
        const std::string rest = afterHead(ToUtf8(parser.GetFormattedSqlText().Text()));
        ASSERT_FALSE(rest.empty());
        EXPECT_TRUE(rest[0] == ' ' || rest[0] == '\\') << rest;
        EXPECT_NE(rest.find(" 123 'x"), std::string::npos) << rest;
    }
    // A line number's margin of plain blanks keeps both its blanks.
    gFmtOpt->Setlinenumber_enabled(true);
    gFmtOpt->Setlinenumber_leftmargin(2);
    const std::string number =
        gFmtOpt->HighlighterAttributes[sfkNumber]->GetRTFStart(ofrtfkeeplayout) + "1";
    const std::string rest = afterHead(write("checkpoint", ofrtfkeeplayout));
    EXPECT_EQ(rest.rfind("   " + number, 0), 0u) << rest;
}

// A script written as it stands shows its text as it stands: which tab stands inside a token
// is not known there, so every tab stays one, and control characters are written as HTML and
// RTF allow them (pictures in HTML, \uN? in RTF).
TEST(Writers, VerbatimScriptsKeepTabsAndControlCharacters) {
    zant::testing::FmtOptScope scope;
    const struct {
        TOutputFmt fmt;
        const char* expected;
    } cases[] = {
        {ofhtml, "--&nbsp;a&#9;b\u2408c\r\n<br/>&#9;x"},
        {ofhtmlkeeplayout, "--&nbsp;a&#9;b\u2408c\r\n<br/>&#9;x"},
        {ofrtf, "-- a\\tab b\\u8?c\r\n\\line \\tab x}"},
        {ofrtfkeeplayout, "-- a\\tab b\\u8?c\r\n\\line \\tab x}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fmt));
        TQuorinParser parser(DbVMssql);
        parser.SqlText.SetText(u"-- a\tb\bc\r\n\tx");
        parser.p4_outputverbatimscript(c.fmt);
        const std::string text = ToUtf8(parser.GetFormattedSqlText().Text());
        EXPECT_NE(text.find(c.expected), std::string::npos) << text;
    }
}

// A bracketed or quoted name may hold a line break: it shows as one in HTML and RTF.
TEST(Writers, LineBreaksInsideNamesAreShown) {
    zant::testing::FmtOptScope scope;
    const std::string script = "select * from [tbl3\nGO] where \"a\nb\" = 1";
    for (TOutputFmt fmt : {ofhtml, ofhtmlkeeplayout}) {
        SCOPED_TRACE(static_cast<int>(fmt));
        const std::string html = write(script, fmt);
        EXPECT_NE(html.find("[tbl3\r\n<br/>GO]"), std::string::npos) << html;
        EXPECT_NE(html.find("&quot;a\r\n<br/>b&quot;"), std::string::npos) << html;
    }
    for (TOutputFmt fmt : {ofrtf, ofrtfkeeplayout}) {
        SCOPED_TRACE(static_cast<int>(fmt));
        const std::string rtf = write(script, fmt);
        const std::string name = gFmtOpt->HighlighterAttributes[sfkIdentifer]->GetRTFStart(fmt);
        EXPECT_NE(rtf.find("[tbl3\r\n\\line " + name + "GO]"), std::string::npos) << rtf;
        EXPECT_NE(rtf.find("\"a\r\n\\line " + name + "b\""), std::string::npos) << rtf;
    }
}

TEST(Writers, HostLanguageCodePerStatement) {
    zant::testing::FmtOptScope scope;
    TQuorinParser parser(DbVMssql);
    parser.SqlText.SetText(u"SELECT *\nFROM t");
    EXPECT_EQ(ToUtf8(parser.ToCSharp(u"varname1")),
              "String varname1 = \"\";\r\n"
              "varname1 = varname1 +\"SELECT * \"+\"\\n\";\r\n"
              "varname1 = varname1 +\"FROM t\";\r\n");

    // Two statements: names sql and sql1; CR LF CR LF follows the first statement's code,
    // which ends with its own line break. A comment holding "; cannot end the literal.
    parser.SqlText.SetText(u"checkpoint;\ncheckpoint -- done\";");
    EXPECT_EQ(ToUtf8(parser.ToCSharp(u"sql")),
              "String sql = \"\";\r\n"
              "sql = sql +\"checkpoint;\";\r\n"
              "\r\n\r\n"
              "String sql1 = \"\";\r\n"
              "sql1 = sql1 +\"checkpoint -- done\\\";\";\r\n");
    EXPECT_EQ(ToUtf8(parser.ToProCobol()),
              "EXEC SQL \r\ncheckpoint;\r\nEND-EXEC.\r\n\r\n\r\n"
              "EXEC SQL \r\ncheckpoint -- done\";\r\nEND-EXEC.\r\n");
    // Host-language code is never numbered.
    gFmtOpt->Setlinenumber_enabled(true);
    EXPECT_EQ(ToUtf8(parser.ToProc()),
              "EXEC SQL checkpoint;\r\n\r\n\r\nEXEC SQL checkpoint -- done\";\r\n");
}

// A statement written as it stood (it did not parse) writes a long comment with its source
// indentation: that text is escaped for the literal like every other token, so its quotes do not
// end the literal and the code converts back to the comment as it stood.
TEST(Writers, HostLanguageCodeEscapesLongCommentsOfVerbatimStatements) {
    zant::testing::FmtOptScope scope;
    const std::string script = "select from where /* it's\n      \"x\" \\ $y */ order";
    for (TOutputFmt fmt : {ofpascal, ofCsharp, ofvb, ofjava, ofphp}) {
        SCOPED_TRACE(static_cast<int>(fmt));
        const WideString code = FromUtf8(write(script, fmt));
        const TKxLangConverter back(nullptr);
        const WideString sql = fmt == ofpascal ? back.DoFromPascal(code)
                               : fmt == ofvb   ? back.DoFromVb(code)
                                               : back.DoFromCSharp(code);
        // The template ends each line of code with a blank inside the literal.
        EXPECT_NE(ToUtf8(sql).find("/* it's \r\n      \"x\" \\ $y */"), std::string::npos)
            << ToUtf8(code) << "\n" << ToUtf8(sql);
    }
}

TEST(Writers, CaseOnlyTextKeepsTheLayout) {
    zant::testing::FmtOptScope scope;
    TQuorinParser parser(DbVMssql);
    parser.SqlText.SetText(u"-- head\n\nselect  a,\n   b from t\n\ncheckpoint");
    EXPECT_EQ(ToUtf8(parser.ToTextModifyCaseOnly()),
              "-- head\r\n\r\nSELECT  a,\r\n   b FROM t\r\n\r\nCHECKPOINT\r\n");
}

// Control characters are kept where they stand, in a statement laid out by the fallback too
// (which takes a backspace for a blank); a NUL in a "--" comment stays in the comment.
TEST(Writers, ControlCharactersAreKept) {
    zant::testing::FmtOptScope scope;
    const std::string nul(1, '\0');
    const struct {
        std::string script;
        std::string kept;
    } cases[] = {
        {"SELECT a\bb FROM t;\n", "a\bb"},
        {"SELECT a\b FROM t;\n", "a\b"},
        {std::string("SELECT a\x01\x02") + "b FROM t;\n", std::string("a\x01\x02") + "b"},
        {"SELECT 1; -- x" + nul + nul + "y\nSELECT 2;\n", "-- x" + nul + nul + "y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const std::string out = write(c.script, ofSql);
        EXPECT_NE(out.find(c.kept), std::string::npos) << out;
    }
}

}  // namespace

namespace {

TEST(Writers, LineNumbersInTheFormatsMarkup) {
    zant::testing::FmtOptScope scope;
    gFmtOpt->Setlinenumber_enabled(true);
    gFmtOpt->Setlinenumber_leftmargin(0);
    gFmtOpt->Setlinenumber_rightmargin(1);
    const TKxHighlighterAttributes& number = *gFmtOpt->HighlighterAttributes[sfkNumber];

    // HTML: the first line and every line starting with "<br/>" carry the line's number.
    const std::string html = write("checkpoint;\ncheckpoint", ofhtml);
    const std::string label = number.GetHtmlStart(ofhtml) + "1" + number.GetHtmlEnd(ofhtml);
    EXPECT_NE(html.find("\r\n" + label + "&nbsp;<"), std::string::npos) << html;
    const std::string third = number.GetHtmlStart(ofhtml) + "3" + number.GetHtmlEnd(ofhtml);
    EXPECT_NE(html.find("\r\n<br/>" + third + "&nbsp;<"), std::string::npos) << html;

    // RTF: the head carries none; the first line after the paragraph marker is number 1.
    const std::string rtf = write("checkpoint;\ncheckpoint", ofrtf);
    EXPECT_EQ(rtf.find(number.GetRTFStart(ofrtf) + "1"),
              rtf.find("\\itap0") + 6 + getspaces(0, ofrtf).size())
        << rtf;
    EXPECT_NE(rtf.find("\r\n\\line " + number.GetRTFStart(ofrtf) + "3"), std::string::npos) << rtf;
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u) << rtf;

    // SQL: every line.
    EXPECT_EQ(write("checkpoint;\ncheckpoint", ofSql), "1 CHECKPOINT;\r\n2 \r\n3 CHECKPOINT\r\n");
}

}  // namespace

// A statement the grammar refuses goes to the fallback formatter; where its layout, read back,
// would hold other tokens (a literal over several lines that the layout read apart), the
// statement is written as it stood, and every literal keeps its text.
TEST(Writers, FallbackLayoutNeverChangesALiteral) {
    struct Case {
        const char* id;
        TDbVendor vendor;
        const char* sql;
        const char* literal;
    };
    const Case cases[] = {
        {"mdx-unbalanced-quotes", DbVMdx,
         "UPDATE CUBE [Planning]\n"
         "SET ([Measures].[Plan Amount], [Date\"https://r.example.org/c?id=\" + [Cost Center].[Cost "
         "Center].CurrentMember.Properties(\"Key\")',\n"
         "TYPE = 'URL', CAPTION = 'Cost + [Cost Center].[Cost Center].CurrentMember.Properties(\"Key\")',\n"
         "TYPE = 'URL', CAPTION = 'Cost center report';\n\n"
         "CREATE CELL CALCnce] > 1000000, 1000000, CalculationPassValue([Measures].[Variance], -1, "
         "RELATIVE))',\n"
         "CONDITION = '[Measures].[Variance] > 0', SOLVE_ORDER\n",
         "';\n\nCREATE CELL CALCnce] > 1000000, 1000000, CalculationPassValue([Measures].[Variance], "
         "-1, RELATIVE))'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TQuorinParser parser(c.vendor);
        TWideStringList lines;
        lines.SetText(FromUtf8(c.sql));
        parser.SetSqlText(lines);
        parser.ppv4(ofSql);
        std::string out;
        for (char ch : ToUtf8(parser.GetFormattedSqlText().Text()))
            if (ch != '\r') out += ch;
        EXPECT_NE(out.find(c.literal), std::string::npos) << out;
        EXPECT_EQ(ToUtf8(parser.GetErrorMessages()).find("pp check"), std::string::npos)
            << ToUtf8(parser.GetErrorMessages());
    }
}
