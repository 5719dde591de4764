// Host-language code output: escaping per language, wrapping with the templates and the
// Pro*C and COBOL frames, and the round trip SQL -> code -> SQL through the reverse converter.
#include <gtest/gtest.h>

#include <string>

#include "core/kxfmtopt.h"
#include "facade/langconverter.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "tools/fmtoptscope.h"

using namespace zant;

namespace {

TEST(HostCode, EscapeTextPerLanguage) {
    const std::u16string text = u"a\\b\"c$d'e\r\nf\rg\nh";
    // Characters that end a C# or VB literal or line, and VB's curly double quotes.
    const std::u16string special = u"\u201Cq\u201D\u2028\u2029\u0085";
    struct Case {
        TOutputFmt fmt;
        std::u16string escaped;
        std::u16string escapedSpecial;
    };
    const Case cases[] = {
        {ofCsharp, u"a\\\\b\\\"c$d'e\\r\\nf\\rg\\nh",
         u"\u201Cq\u201D\\u2028\\u2029\\u0085"},
        {ofCsharpsbd, u"a\\\\b\\\"c$d'e\\r\\nf\\rg\\nh",
         u"\u201Cq\u201D\\u2028\\u2029\\u0085"},
        {ofjava, u"a\\\\b\\\"c$d'e\\r\\nf\\rg\\nh", special},
        {ofvc, u"a\\\\b\\\"c$d'e\\r\\nf\\rg\\nh", special},
        {ofphp, u"a\\\\b\\\"c\\$d'e\\r\\nf\\rg\\nh", special},
        // A VB literal has no escape character: the backslash stays single.
        {ofvb, u"a\\b\"\"c$d'e\" & vbCrLf & \"f\" & vbCr & \"g\" & vbLf & \"h",
         u"\" & ChrW(8220) & \"q\" & ChrW(8221) & \"\" & ChrW(8232) & \"\" & ChrW(8233) & "
         u"\"\u0085"},
        {ofvbsbd, u"a\\b\"\"c$d'e\" & vbCrLf & \"f\" & vbCr & \"g\" & vbLf & \"h",
         u"\" & ChrW(8220) & \"q\" & ChrW(8221) & \"\" & ChrW(8232) & \"\" & ChrW(8233) & "
         u"\"\u0085"},
        {ofpascal, u"a\\b\"c$d''e'#13#10'f'#13'g'#10'h", special},
        {ofproc, text, special},
        {ofSql, text, special},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToUtf8(HostEscapeText(text, c.fmt, true)), ToUtf8(c.escaped)) << int(c.fmt);
        EXPECT_EQ(ToUtf8(HostEscapeText(special, c.fmt, true)), ToUtf8(c.escapedSpecial))
            << int(c.fmt);
    }
    // Without line-break escapes the line breaks stay.
    EXPECT_EQ(HostEscapeText(u"a\r\nb", ofCsharp, false), u"a\r\nb");
}

TEST(HostCode, WrapWithTemplates) {
    zant::testing::FmtOptScope scope;
    EXPECT_EQ(ToUtf8(p4_tolang(u"SELECT *\r\nFROM t", ofCsharp, u"varname1", 0, sstUnknown)),
              "String varname1 = \"\";\r\n"
              "varname1 = varname1 +\"SELECT * \"+\"\\n\";\r\n"
              "varname1 = varname1 +\"FROM t\";\r\n");
    // The second statement's name carries its index; a lone CR or LF ends a line too, a final
    // line break adds no line, blank lines are wrapped like others. Java's template joins the
    // lines without a line break, so each line after the first opens with one.
    EXPECT_EQ(ToUtf8(p4_tolang(u"a\rb\n\r\n", ofjava, u"sql", 1, sstUnknown)),
              "String sql1 = \"\"\r\n+ \"a \"\r\n+ \"\\nb \"\r\n+ \"\\n\";\r\n");
    EXPECT_EQ(ToUtf8(p4_tolang(u"a\r\nb", ofpascal, u"s", 0, sstUnknown)),
              "s := ''\r\n+'a '\r\n+''#13#10'b';\r\n");
    EXPECT_EQ(p4_tolang(u"", ofCsharp, u"sql", 0, sstUnknown), u"");
    // Templates are options: %varname% and %linebreak% are filled in. A template that puts a
    // line break between the lines itself gets no second one.
    gFmtOpt->SetphpFirstLineStr(u"//%varname%%linebreak%$%varname% = '';%linebreak%");
    gFmtOpt->SetphpLastCharOfEachLine(u"\\n\";");
    EXPECT_EQ(ToUtf8(p4_tolang(u"x\r\ny", ofphp, u"v", 0, sstUnknown)),
              "//v\r\n$v = '';\r\n$v .= \"x\\n\";\r\n$v .= \"y\" ;\r\n");
    EXPECT_EQ(p4_tolang(u"x\r\ny", ofhtml, u"v", 0, sstUnknown), u"x\r\ny");
}

TEST(HostCode, EmbeddedSqlFrames) {
    EXPECT_EQ(ToUtf8(p4_tolang(u"BEGIN\r\n  NULL;\r\nEND;", ofproc, u"v", 0, sstplsql_block)),
              "EXEC SQL EXECUTE \r\nBEGIN\r\n  NULL;\r\nEND;\r\nEND-EXEC;\r\n");
    EXPECT_EQ(ToUtf8(p4_tolang(u"INSERT INTO t\r\nVALUES (1)", ofproc, u"v", 0, sstUnknown)),
              "EXEC SQL INSERT INTO t\r\nVALUES (1)\r\n");
    EXPECT_EQ(ToUtf8(p4_tolang(u"DELETE FROM t", ofprocobol, u"v", 2, sstUnknown)),
              "EXEC SQL \r\nDELETE FROM t\r\nEND-EXEC.\r\n");
}

TEST(HostCode, VarnameOptionComesBack) {
    zant::testing::FmtOptScope scope;
    gFmtOpt->SetOutputVarname(u"keep");
    TQuorinParser parser(DbVMssql);
    parser.SqlText.SetText(u"SELECT 1");
    EXPECT_EQ(ToUtf8(parser.ToCSharp(u"sql")), "String sql = \"\";\r\nsql = sql +\"SELECT 1\";\r\n");
    EXPECT_EQ(gFmtOpt->OutputVarname, u"keep");
}

TEST(HostCode, OlderWriterWritesCodeToo) {
    // The writer over the live statements of a parse run escapes and wraps each statement as
    // the formatting run does: host-language code keeps the statement's layout.
    zant::testing::FmtOptScope scope;
    TQuorinParser parser(DbVMssql);
    parser.SqlText.SetText(u"select 'a\"b\\c' from t");
    ASSERT_GE(parser.Parse(), 0);
    parser.p3_doppv3(ofCsharp);
    parser.p3_outputformatsql(ofCsharp);
    EXPECT_EQ(ToUtf8(parser.GetFormattedSqlText().Text()),
              "String varname1 = \"\";\r\n"
              "varname1 = varname1 +\"select 'a\\\"b\\\\c' from t\";\r\n");
}

enum class Back { CSharp, Java, Php, Pascal, Vb };

WideString toCode(TQuorinParser& p, TOutputFmt fmt) {
    switch (fmt) {
        case ofCsharp: return p.ToCSharp(u"s");
        case ofCsharpsbd: return p.ToCSharpStringBuilder(u"s");
        case ofvb: return p.ToVb(u"s");
        case ofvbsbd: return p.ToVbStringBuilder(u"s");
        case ofjava: return p.ToJava(u"s");
        case ofjavasbf: return p.ToJavaStringBuffer(u"s");
        case ofvc: return p.ToVc(u"s");
        case ofpascal: return p.ToPascal(u"s");
        default: return p.ToPhp(u"s");
    }
}

WideString fromCode(const WideString& code, TOutputFmt fmt) {
    TKxLangConverter c(nullptr);
    switch (fmt) {
        case ofvb:
        case ofvbsbd: return c.DoFromVb(code);
        case ofpascal: return c.DoFromPascal(code);
        case ofjava:
        case ofjavasbf: return c.DoFromJava(code);
        case ofphp: return c.DoFromPhp(code);
        default: return c.DoFromCSharp(code);
    }
}

constexpr TOutputFmt kLanguages[] = {ofCsharp, ofCsharpsbd, ofvb,     ofvbsbd, ofjava,
                                     ofjavasbf, ofvc,       ofpascal, ofphp};

WideString roundTrip(const std::u16string& sql, TOutputFmt fmt, int* errors = nullptr) {
    TQuorinParser parser(DbVMssql);
    parser.SqlText.SetText(sql);
    const WideString code = toCode(parser, fmt);
    if (errors != nullptr) *errors = parser.GetErrorCount();
    return fromCode(code, fmt);
}

TEST(HostCode, RoundTripGivesBackTheScript) {
    zant::testing::FmtOptScope scope;
    // Each script through the code of every language and back. Every template of the nine
    // languages puts one blank at the end of each line of a statement but its last; nothing
    // else changes. A statement's code ends its variable, and the empty line between two
    // statements' code stands for the line break between them.
    struct Case {
        const char* id;
        std::u16string sql;
        std::u16string back;
        bool errors = false;  // the script is reported as faulty
    };
    const Case cases[] = {
        {"rt-1.two-statements", u"SELECT a\r\nFROM t\r\nSELECT b",
         u"SELECT a \r\nFROM t\r\nSELECT b"},
        {"rt-1.blank-line-between", u"SELECT a;\r\n\r\nSELECT b;", u"SELECT a; \r\n\r\nSELECT b;"},
        {"rt-1.go", u"SELECT 1\r\nGO\r\nSELECT 2", u"SELECT 1\r\nGO\r\nSELECT 2"},
        // Two statements on one line come back on two lines: their code holds them apart.
        {"rt-1.one-line", u"SELECT 1; SELECT 2", u"SELECT 1; \r\nSELECT 2"},
        {"rt-1.indented-lines", u"SELECT a,\r\n       b\r\n  FROM t\r\n WHERE a = 1",
         u"SELECT a, \r\n       b \r\n  FROM t \r\n WHERE a = 1"},
        // Quotes, backslashes, double quotes, dollars, tabs, a line break and the language's own
        // line-break words inside literals and names.
        {"rt-2.literals",
         u"SELECT 'it''s \\ \"q\" $x\t' AS [a\"b], \"c\"\"d\" FROM v$t WHERE n = '\\n'",
         u"SELECT 'it''s \\ \"q\" $x\t' AS [a\"b], \"c\"\"d\" FROM v$t WHERE n = '\\n'"},
        {"rt-2.path", u"SELECT 'C:\\dir\\new', 'a\\\\b'", u"SELECT 'C:\\dir\\new', 'a\\\\b'"},
        {"rt-2.multi-line-literal", u"SELECT 'line 1\r\nline 2'\r\nFROM t",
         u"SELECT 'line 1\r\nline 2' \r\nFROM t"},
        {"rt-2.language-words", u"SELECT '#13#10', 'vbCrLf', '\" & vbCrLf & \"', 'chr(9)' FROM t",
         u"SELECT '#13#10', 'vbCrLf', '\" & vbCrLf & \"', 'chr(9)' FROM t"},
        {"rt-2.line-separators", u"SELECT N'\u201Cq\u201D \u2028 \u2029 \u0085'",
         u"SELECT N'\u201Cq\u201D \u2028 \u2029 \u0085'"},
        // A "--" comment keeps its line, whatever it holds; the line after it stays a line.
        {"rt-3.comments", u"SELECT 1 -- c \";\r\nFROM t /* \"x\" */",
         u"SELECT 1 -- c \"; \r\nFROM t /* \"x\" */"},
        {"rt-3.comment-lines", u"/* a\r\n   b */\r\nSELECT 1 -- \\ \" '\r\nFROM t",
         u"/* a \r\n   b */ \r\nSELECT 1 -- \\ \" ' \r\nFROM t"},
        // Scripts with no statement, or with one that did not parse, are code too.
        {"rt-4.comments-only", u"-- only <a> \"x\" \\ c\r\n/* two\r\nlines */",
         u"-- only <a> \"x\" \\ c \r\n/* two \r\nlines */"},
        {"rt-4.not-parsed", u"SELECT FROM WHERE \"x\\\"\r\nSELECT '\"'",
         u"SELECT FROM WHERE \"x\\\"\r\nSELECT '\"'", true},
        // An unterminated literal runs to the end of the script, its last line break included.
        {"rt-4.tokenizer-error", u"SELECT 1\r\nSELECT 'a\"b\\c", u"SELECT 1\r\nSELECT 'a\"b\\c\r\n",
         true},
    };
    for (const auto& c : cases) {
        for (TOutputFmt fmt : kLanguages) {
            SCOPED_TRACE(std::string(c.id) + " format " + std::to_string(int(fmt)));
            int errors = 0;
            EXPECT_EQ(ToUtf8(roundTrip(c.sql, fmt, &errors)), ToUtf8(c.back));
            EXPECT_EQ(errors > 0, c.errors);
        }
    }
}

}  // namespace
