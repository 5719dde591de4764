// The one formatting call with host-language formats: a script the tokenizer reports errors in
// is still written as code, every token escaped for its literal.
#include <gtest/gtest.h>

#include "converter/sqlformat.h"
#include "facade/parserfactory.h"
#include "facade/langconverter.h"
#include "platform/widestring.h"
#include "platform/widestringlist.h"

namespace zant {
namespace {

TEST(FormatSqlTextHostCode, ScriptWithTokenizerErrorIsCode) {
    // An unterminated literal holding the quotes of every language runs to the end of the
    // script, its last line break included.
    TWideStringList script;
    script.SetText(u"SELECT 1\nSELECT 'a\"b\\c''d$e");
    const WideString expected = u"SELECT 1\r\nSELECT 'a\"b\\c''d$e\r\n";
    const TKxLangConverter back(nullptr);
    struct Case {
        TOutputFmt format;
        WideString (TKxLangConverter::*reverse)(const WideString&) const;
    };
    const Case cases[] = {
        {ofCsharp, &TKxLangConverter::DoFromCSharp}, {ofjava, &TKxLangConverter::DoFromJava},
        {ofphp, &TKxLangConverter::DoFromPhp},       {ofvb, &TKxLangConverter::DoFromVb},
        {ofpascal, &TKxLangConverter::DoFromPascal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.format));
        const TFormatResult result = FormatSqlText(script, DbVMssql, c.format);
        EXPECT_GT(result.ErrorCount, 0);
        EXPECT_EQ(ToUtf8((back.*c.reverse)(result.Lines.Text())), ToUtf8(expected));
    }
}

TEST(FormatSqlTextHostCode, ScriptTheFacadeCannotSplitIsCode) {
    // A dialect whose statements cannot be split (a build without its lexer): the script as one
    // piece of code.
    TWideStringList script;
    script.SetText(u"SELECT 'a\"b' FROM dual\n-- \"c\"");
    const TKxFrontEnd saved = TKxParserFactory::FrontEnd(DbVAccess);
    TKxParserFactory::RegisterFrontEnd(DbVAccess, TKxFrontEnd{});
    const TFormatResult result = FormatSqlText(script, DbVAccess, ofCsharp);
    TKxParserFactory::RegisterFrontEnd(DbVAccess, saved);
    EXPECT_GT(result.ErrorCount, 0);
    EXPECT_EQ(ToUtf8(TKxLangConverter(nullptr).DoFromCSharp(result.Lines.Text())),
              "SELECT 'a\"b' FROM dual \r\n-- \"c\"");
}

}  // namespace
}  // namespace zant
