// The reverse converter: SQL pulled back out of C#, Java, PHP, Pascal and VB code, the
// forwarders to the facade and the letter-case-only text.
#include <gtest/gtest.h>

#include <string>

#include "core/kxcaserule.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/langconverter.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "tools/fmtoptscope.h"

using namespace zant;

namespace {

enum class Lang { CSharp, Java, Php, Pascal, Vb };

WideString fromLang(Lang lang, const WideString& code) {
    TKxLangConverter c(nullptr);
    switch (lang) {
        case Lang::CSharp: return c.DoFromCSharp(code);
        case Lang::Java: return c.DoFromJava(code);
        case Lang::Php: return c.DoFromPhp(code);
        case Lang::Pascal: return c.DoFromPascal(code);
        case Lang::Vb: return c.DoFromVb(code);
    }
    return {};
}

TEST(LangConverter, ReverseScanners) {
    struct Case {
        Lang lang;
        std::u16string code;
        std::u16string sql;
    };
    const Case cases[] = {
        // C#: "\n" between two literals is CR LF; names and operators are dropped.
        {Lang::CSharp, u"varname1 = \"SELECT * \"+\"\\n\"+\"FROM t\";", u"SELECT * \r\nFROM t"},
        {Lang::CSharp, u"s = \"a\\r\\nb\\rc\\td\";", u"a\r\nb\rc\td"},
        // An escape we do not know keeps its backslash; a backslash at the end is kept.
        {Lang::CSharp, u"s = \"C:\\\\dir\\d\"", u"C:\\dir\\d"},
        {Lang::CSharp, u"\"ab\"\\", u"ab\\"},
        {Lang::Java, u"String s = \"a \\\"b\\\" c\";", u"a \"b\" c"},
        {Lang::Php, u"$s .= \"v\\$session \\\"x\\\"\";", u"v$session \"x\""},
        // Pascal: a doubled apostrophe is one; #13#10 is one line break, #13 or #10 alone one too.
        {Lang::Pascal, u"s := 'it''s' + #13#10 + 'x';", u"it's\r\nx"},
        {Lang::Pascal, u"s := 'a'#13'b'#10'c'#9'd';", u"a\r\nb\r\nc\td"},
        {Lang::Pascal, u"s := 'a'#130'b';", u"ab"},
        {Lang::Pascal, u"s := ''''", u"'"},
        // VB: line-break constants and Chr in any case, the ampersands dropped.
        {Lang::Vb, u"s = \"a\" & vbCrLf & \"b\" & Chr(9) & \"c\"", u"a\r\nb\tc"},
        {Lang::Vb, u"s = \"a\" & VBNEWLINE & \"b\" & chr$(13) & \"c\" & vbLf & \"d\" & vbTab",
         u"a\r\nb\r\nc\r\nd\t"},
        {Lang::Vb, u"s = \"say \"\"hi\"\"\"", u"say \"hi\""},
        // A VB literal has no escape character: backslashes are themselves.
        {Lang::Vb, u"s = \"C:\\\\x\\y\"", u"C:\\\\x\\y"},
        // ChrW and Chr give the character of their code; an empty line of code between two
        // statements' code is a line break, other code lines are not.
        {Lang::Vb,
         u"s = \"a\" & ChrW(8220) & chrw$(65) & Chr(10)\r\n\r\n\r\nt = \"b\"\r\nt = t & \"c\"",
         u"a\u201CA\n\r\nbc"},
        {Lang::CSharp, u"s = \"\\u2028\\u00e9\\u12\";\r\n  \r\ns1 = \"x\";\r\ns1 = s1 + \"y\";",
         u"\u2028\u00e9\\u12\r\nxy"},
        {Lang::Pascal, u"s := 'a';\r\n\r\ns1 := 'b'", u"a\r\nb"},
        // Empty lines before any SQL add nothing.
        {Lang::Java, u"\r\n\r\nString s = \"a\";", u"a"},
        // Inputs of length 0 or 1 give an empty text.
        {Lang::CSharp, u"", u""},
        {Lang::CSharp, u"\\", u""},
        {Lang::Pascal, u"#", u""},
        {Lang::Vb, u"\"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToUtf8(fromLang(c.lang, c.code)), ToUtf8(c.sql)) << ToUtf8(c.code);
}

TEST(LangConverter, DoFromLangTakesItsQuoteAndEscape) {
    TKxLangConverter c(nullptr);
    EXPECT_EQ(ToUtf8(c.DoFromLang(u"x = 'it^'s'^n", u"'", u"^")), "it's\r\n");
}

TEST(LangConverter, ForwardersReachTheFacade) {
    zant::testing::FmtOptScope scope;
    TQuorinParser parser(DbVMssql);
    parser.SqlText.SetText(u"SELECT 1");
    TKxLangConverter c(&parser);
    // ToProc takes no name from us: the name is ignored.
    EXPECT_EQ(ToUtf8(c.ToProc(u"ignored")), "EXEC SQL SELECT 1\r\n");
    EXPECT_EQ(ToUtf8(c.ToProCobol(u"ignored")), "EXEC SQL \r\nSELECT 1\r\nEND-EXEC.\r\n");
    EXPECT_EQ(ToUtf8(c.ToCSharp(u"q")), "String q = \"\";\r\nq = q +\"SELECT 1\";\r\n");
    EXPECT_EQ(ToUtf8(c.ToVb(u"q")), "q = \"\"\r\nq = q & \"SELECT 1\"\r\n");
    EXPECT_EQ(ToUtf8(c.ToPascal(u"q")), "q := ''\r\n+'SELECT 1';\r\n");
}

TEST(LangConverter, TextModifyCaseOnlyStopsAtTheLastSolidToken) {
    zant::testing::FmtOptScope scope;
    const std::u16string sql = u"select a  \r\n\r\n";
    TQuorinParser parser(DbVMssql);
    parser.SqlText.SetText(sql);
    ASSERT_EQ(parser.SQLTextToTokenList(), 0);
    TQuorinParser copy(DbVMssql);
    copy.SqlText.SetText(sql);
    ASSERT_EQ(copy.SQLTextToTokenList(), 0);
    WideString expected;
    for (int i = 0; i < 3; ++i) {
        casemodify(copy.GetSourceTokenList()->GetItem(i));
        expected += copy.GetSourceTokenList()->GetItem(i)->AsText;
    }
    TKxLangConverter c(&parser);
    EXPECT_EQ(ToUtf8(c.ToTextModifyCaseOnly()), ToUtf8(expected));

    TQuorinParser empty(DbVMssql);
    EXPECT_EQ(TKxLangConverter(&empty).ToTextModifyCaseOnly(), u"");
}

}  // namespace
