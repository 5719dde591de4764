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
    struct Case {
        TOutputFmt fmt;
        std::u16string escaped;
    };
    const Case cases[] = {
        {ofCsharp, u"a\\\\b\\\"c$d'e\\r\\nf\\rg\\nh"},
        {ofjava, u"a\\\\b\\\"c$d'e\\r\\nf\\rg\\nh"},
        {ofvc, u"a\\\\b\\\"c$d'e\\r\\nf\\rg\\nh"},
        {ofphp, u"a\\\\b\\\"c\\$d'e\\r\\nf\\rg\\nh"},
        {ofvb, u"a\\\\b\"\"c$d'e\" & vbCrLf & \"f\" & vbCr & \"g\" & vbLf & \"h"},
        {ofvbsbd, u"a\\\\b\"\"c$d'e\" & vbCrLf & \"f\" & vbCr & \"g\" & vbLf & \"h"},
        {ofpascal, u"a\\b\"c$d''e'#13#10'f'#13'g'#10'h"},
        {ofproc, text},
        {ofSql, text},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToUtf8(HostEscapeText(text, c.fmt, true)), ToUtf8(c.escaped)) << int(c.fmt);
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
    // line break adds no line, blank lines are wrapped like others.
    EXPECT_EQ(ToUtf8(p4_tolang(u"a\rb\n\r\n", ofjava, u"sql", 1, sstUnknown)),
              "String sql1 = \"\"\r\n+ \"a \"\r\n+ \"b \"\r\n+ \"\";\r\n");
    EXPECT_EQ(p4_tolang(u"", ofCsharp, u"sql", 0, sstUnknown), u"");
    // Templates are options: %varname% and %linebreak% are filled in.
    gFmtOpt->SetphpFirstLineStr(u"//%varname%%linebreak%$%varname% = '';%linebreak%");
    EXPECT_EQ(ToUtf8(p4_tolang(u"x", ofphp, u"v", 0, sstUnknown)),
              "//v\r\n$v = '';\r\n$v .= \"x\" ;\r\n");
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

WideString roundTrip(const std::u16string& sql, TOutputFmt fmt) {
    TQuorinParser parser(DbVMssql);
    parser.SqlText.SetText(sql);
    return fromCode(toCode(parser, fmt), fmt);
}

TEST(HostCode, RoundTripKeepsStringLiterals) {
    zant::testing::FmtOptScope scope;
    // Quotes, backslashes, double quotes, dollars, tabs and a line break inside literals: one
    // line of code per literal, and the SQL comes back as it was.
    const std::u16string sqls[] = {
        u"SELECT 'it''s \\ \"q\" $x\t' AS [a\"b], \"c\"\"d\" FROM v$t WHERE n = '\\n'",
        u"SELECT 'line 1\r\nline 2', 'a\\\\b' FROM t",
        u"SELECT '#13#10', 'vbCrLf', '\" & vbCrLf & \"', 'chr(9)' FROM t",
    };
    for (const auto& sql : sqls)
        for (TOutputFmt fmt : kLanguages)
            EXPECT_EQ(ToUtf8(roundTrip(sql, fmt)), ToUtf8(sql)) << int(fmt) << " " << ToUtf8(sql);
}

TEST(HostCode, RoundTripOfLinesAndComments) {
    zant::testing::FmtOptScope scope;
    // A comment holding "; cannot end the literal, and the line after a "--" comment is never
    // pulled into it. Templates add a blank at each line end.
    const std::u16string sql = u"SELECT 1 -- c \";\r\nFROM t /* \"x\" */";
    const std::u16string crlfJoin = u"SELECT 1 -- c \"; \r\nFROM t /* \"x\" */";
    const std::u16string commentBreak = u"SELECT 1 -- c \";\r\n FROM t /* \"x\" */";
    struct Case {
        TOutputFmt fmt;
        std::u16string back;
    };
    const Case cases[] = {
        {ofCsharp, crlfJoin},
        {ofCsharpsbd, crlfJoin},
        {ofvb, u"SELECT 1  \r\n-- c \"; \r\nFROM t /* \"x\" */"},
        {ofvbsbd, crlfJoin},
        {ofjava, commentBreak},
        {ofjavasbf, commentBreak},
        {ofvc, commentBreak},
        {ofpascal, commentBreak},
        {ofphp, commentBreak},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToUtf8(roundTrip(sql, c.fmt)), ToUtf8(c.back)) << int(c.fmt);
}

}  // namespace
