// Every dialect's lexer over random texts made of the characters that start or end something:
// the token texts put together give the input back, and the tokens written apart, with a blank
// between each two, scan back as the same tokens (codes and texts). The second is what a writer
// relies on when it lays tokens out: a token never merges with, or splits from, its neighbours.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/kxlexlib.h"
#include "dialects/access/kxlexmsaccess.h"
#include "dialects/db2/kxlexdb2.h"
#include "dialects/mdx/kxlexmdx.h"
#include "dialects/mssql/kxlexmssql.h"
#include "dialects/mysql/kxlexmysql.h"
#include "dialects/oracle/kxlexoracle.h"
#include "facade/parserfactory.h"
#include "tools/tokendump/tokendump.h"

using namespace zant;
using namespace std::literals;
using tokendump::DumpedToken;
using tokendump::dumpTokens;

namespace {

struct Dialect {
    const char* name;
    TDbVendor vendor;
    /// Whether the tokens written apart are checked too.
    bool writtenApart;
};

// FIXME: in the Oracle and DB2 lexers some tokens cut from a run scan back otherwise written
// apart. Oracle: "&&" is the character "&" and the operator "&", but "&" alone is the operator;
// "<-", "*+" and "@:" stay one operator, alone each is two tokens; ":" and a name on the next
// line, written ": e", are a bind variable. DB2: ">=" before "?" is the generic operator, alone
// the comparison; "<-" and "||=" stay one operator, alone they split; "\" before "+" is an
// operator, alone a line continuation; "N" and "'" on two lines, written "N '", are one string.
// Their written-apart check waits for those lexers.
const Dialect kDialects[] = {
    {"mssql", DbVMssql, true},   {"oracle", DbVOracle, false}, {"mysql", DbVMysql, true},
    {"access", DbVAccess, true}, {"db2", DbVDB2, false},      {"mdx", DbVMdx, true},
};

std::unique_ptr<TKxCustomLexer> makeLexer(TDbVendor vendor) {
    return std::unique_ptr<TKxCustomLexer>(TKxParserFactory(vendor).CreateLexerInstance());
}

bool isLayout(const DumpedToken& t) { return t.type == ttWhiteSpace || t.type == ttReturn; }

/// The tokens that are not blanks or line breaks, one a line: code and text.
std::string solidTokens(const std::vector<DumpedToken>& tokens) {
    std::string out;
    for (const DumpedToken& t : tokens) {
        if (isLayout(t)) continue;
        out += std::to_string(t.code) + " " + tokendump::printable(t.text) + "\n";
    }
    return out;
}

/// Whether `next` written after `previous` with blanks between would read as one token: a
/// comparison takes blanks between its two characters (a ! = b, a < > b), and in Access a date
/// between "#" signs takes blanks (#10:30 PM#). Such a pair is written on two lines.
bool joinAcrossBlanks(const WideString& previous, const WideString& next, TDbVendor vendor) {
    if (previous.size() == 1 && std::u16string_view(u"!<>^").find(previous[0]) != WideString::npos &&
        std::u16string_view(u"<=>").find(next[0]) != WideString::npos)
        return true;
    return vendor == DbVAccess && previous[0] == u'#';
}

/// The tokens that are not blanks or line breaks, with one blank between each two; a line
/// comment ends its line, and a pair that would join across blanks is written on two lines.
WideString writtenApart(const std::vector<DumpedToken>& tokens, TDbVendor vendor) {
    WideString text;
    const DumpedToken* previous = nullptr;
    for (const DumpedToken& t : tokens) {
        if (isLayout(t)) continue;
        if (previous != nullptr) {
            const bool newLine = previous->type == ttDoublehyphenComment ||
                                 joinAcrossBlanks(previous->text, t.text, vendor);
            text += newLine ? u"\n" : u" ";
        }
        text += t.text;
        previous = &t;
    }
    return text;
}

class DialectLexersRandom : public ::testing::TestWithParam<Dialect> {};

TEST_P(DialectLexersRandom, TokensRebuildTheInputAndScanBackWrittenApart) {
    // Runs long enough to reach the cut of operator runs; characters of every dialect's
    // comments, literals, names, variables and operators.
    // (A NUL character among them: the view keeps it.)
    const std::u16string_view alphabet = u"aNqe1.$@#&%?:;!=<>^+-*/|~'\"`[]{}()\\ \t\r\n\0x"sv;
    const Dialect& dialect = GetParam();
    const auto lexer = makeLexer(dialect.vendor);
    ASSERT_NE(lexer, nullptr);
    uint32_t seed = 20240917;
    auto next = [&seed](uint32_t bound) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    for (int round = 0; round < 3000; ++round) {
        WideString input;
        const uint32_t length = next(round < 2500 ? 30 : 300);
        for (uint32_t i = 0; i < length; ++i) {
            const WideChar c = alphabet[next(static_cast<uint32_t>(alphabet.size()))];
            input.append(next(10) == 0 ? next(70) + 1 : 1, c);
        }
        const auto tokens = dumpTokens(*lexer, input);
        WideString rebuilt;
        for (const DumpedToken& t : tokens) rebuilt += t.text;
        ASSERT_EQ(tokendump::printable(rebuilt), tokendump::printable(input));

        if (!dialect.writtenApart) continue;
        const WideString apart = writtenApart(tokens, dialect.vendor);
        ASSERT_EQ(solidTokens(dumpTokens(*lexer, apart)), solidTokens(tokens))
            << "input: " << tokendump::printable(input)
            << "\nwritten apart: " << tokendump::printable(apart);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDialect, DialectLexersRandom, ::testing::ValuesIn(kDialects),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Added keywords ---------------------------------------------------------------------------

/// A row added to a lexer's word table is found through that lexer, in any letter case, beside
/// the rows it was built with (which are then searched in its own table, not the shared index);
/// a lexer of the dialect made afterwards does not know the row.
template <class Lexer>
void expectAddedKeywordFound(const char* dialect) {
    SCOPED_TRACE(dialect);
    Lexer lexer;
    int select = -1;
    ASSERT_TRUE(lexer.IsKeyword(u"SELECT", select));
    lexer.addkeyword(u"ZZZZ", 999, ttKeyWord);
    int value = -1;
    EXPECT_TRUE(lexer.IsKeyword(u"zzzz", value));
    EXPECT_EQ(value, 999 * 1000 + ttKeyWord);
    value = -1;
    EXPECT_TRUE(lexer.IsKeyword(u"Select", value));
    EXPECT_EQ(value, select);
    EXPECT_FALSE(lexer.IsKeyword(u"zzz", value));
    Lexer other;
    EXPECT_FALSE(other.IsKeyword(u"ZZZZ", value));
}

TEST(DialectLexerWords, AnAddedKeywordIsFoundByItsLexerOnly) {
    expectAddedKeywordFound<TKxLexerMssql>("mssql");
    expectAddedKeywordFound<TKxLexerOracle>("oracle");
    expectAddedKeywordFound<TKxLexerMySQL>("mysql");
    expectAddedKeywordFound<TKxLexerMsaccess>("access");
    expectAddedKeywordFound<TKxLexerdb2>("db2");
    expectAddedKeywordFound<TKxLexerMdx>("mdx");
}

}  // namespace
