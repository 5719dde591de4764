// The lexer run time over tables that lexgen built from testrules.lexrules: longest match, the
// lower rule number on a tie, start conditions and their line-start copies, give-back, empty
// matches; the line reader, the push-back limit, the customised word lists and the keyword index.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/kxlexlib.h"
#include "core/kxlexlib_words.h"
#include "platform/streams.h"
#include "platform/widestringlist.h"
#include "tests/lexer/testrulestables.h"

using namespace zant;

namespace {

/// The input form the facade gives a lexer: UTF-16 little-endian, with or without the mark.
std::string utf16Bytes(const std::u16string& text, bool withMark = true) {
    std::string bytes;
    if (withMark) bytes = "\xFF\xFE";
    for (char16_t c : text) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    return bytes;
}

constexpr int kUnmatched = 99;

/// A lexer over the test rules. Rule 4 gives a final "." back and then counts as a number
/// (rule 3); rules 6 and 8 switch between the two start conditions.
class TestLexer : public TKxCustomLexer {
public:
    int yylex() override { return scanWith(testrulesTables); }

protected:
    void yyaction(int n) override {
        switch (n) {
            case 4:
                if (yytext[yyleng] == u'.') {
                    yyless(yyleng - 1);
                    returni(3);
                    return;
                }
                returni(4);
                return;
            case 6:
                start(testrulesTables_conditions::quoted);
                returni(6);
                return;
            case 8:
                start(testrulesTables_conditions::normal);
                returni(8);
                return;
            default:
                returni(n);
        }
    }
    void yyunmatched(WideChar) override { returni(kUnmatched); }
};

struct Token {
    int rule;
    std::u16string text;
    bool operator==(const Token&) const = default;
};

void PrintTo(const Token& t, std::ostream* os) {
    *os << "{" << t.rule << ", \"" << ToUtf8(t.text) << "\"}";
}

/// Scans `input` to its end: each match's rule number and text.
std::vector<Token> scan(TestLexer& lexer, TKxMemoryStream& stream) {
    lexer.setYyinput(&stream);
    lexer.yyclear();
    std::vector<Token> tokens;
    for (int guard = 0; guard < 10000; ++guard) {
        const int rule = lexer.yylex();
        if (rule == 0) break;
        tokens.push_back({rule, lexer.GetyyText()});
    }
    return tokens;
}

std::vector<Token> scan(const std::u16string& input) {
    TestLexer lexer;
    TKxMemoryStream stream(utf16Bytes(input));
    return scan(lexer, stream);
}

struct ScanCase {
    const char* id;
    std::u16string input;
    std::vector<Token> expected;
};

TEST(KxLexLib, ScansByLongestMatchThenLowestRule) {
    const std::vector<ScanCase> cases = {
        {"match-1.longest", u"iffy", {{2, u"iffy"}}},
        {"match-1.tie-lowest-rule", u"if", {{1, u"if"}}},
        {"match-1.sequence",
         u"if x1 12",
         {{1, u"if"}, {5, u" "}, {2, u"x1"}, {5, u" "}, {3, u"12"}}},
        {"match-1.fraction", u"12.5", {{4, u"12.5"}}},
        {"match-1.give-back", u"1..5", {{3, u"1"}, {10, u"."}, {10, u"."}, {3, u"5"}}},
        {"match-1.give-back-at-end", u"7.", {{3, u"7"}, {10, u"."}}},
        {"cond-2.switch", u"a'b c'd", {{2, u"a"}, {6, u"'"}, {7, u"b c"}, {8, u"'"}, {2, u"d"}}},
        {"cond-2.empty-match-is-no-match", u"''", {{6, u"'"}, {8, u"'"}}},
        {"cond-2.blank-tie-in-quoted", u"' '", {{6, u"'"}, {5, u" "}, {8, u"'"}}},
        {"cond-2.rule-of-other-condition", u"'if'", {{6, u"'"}, {7, u"if"}, {8, u"'"}}},
        {"line-3.start-only",
         u"#x\n#y #z",
         {{11, u"#x"}, {9, u"\n"}, {11, u"#y"}, {5, u" "}, {10, u"#"}, {2, u"z"}}},
        {"line-3.after-cr-lf", u"a\r\n#b", {{2, u"a"}, {9, u"\r\n"}, {11, u"#b"}}},
        {"line-3.after-lone-cr", u"a\r#b", {{2, u"a"}, {9, u"\r"}, {10, u"#"}, {2, u"b"}}},
        {"char-4.above-255-is-255", u"\u00e9\u20ac1", {{2, u"\u00e9\u20ac1"}}},
        {"char-4.nul-is-kept",
         std::u16string(u"a\0b", 3),
         {{2, u"a"}, {kUnmatched, std::u16string(1, u'\0')}, {2, u"b"}}},
        {"end-5.empty", u"", {}},
        {"end-5.unterminated-quote", u"'ab", {{6, u"'"}, {7, u"ab"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(scan(c.input), c.expected);
    }
}

TEST(KxLexLib, RejectTakesTheNextMatch) {
    // Rule 1 rejects "if": the same text goes to the next rule on the stack, the word rule.
    class RejectingLexer : public TestLexer {
    protected:
        void yyaction(int n) override {
            if (n == 1) {
                yyreject = true;
                return;
            }
            TestLexer::yyaction(n);
        }
    };
    RejectingLexer lexer;
    TKxMemoryStream stream(utf16Bytes(u"if iff"));
    EXPECT_EQ(scan(lexer, stream), (std::vector<Token>{{2, u"if"}, {5, u" "}, {2, u"iff"}}));
}

TEST(KxLexLib, WritesUtf16) {
    TKxCustomLexer lexer;
    TKxMemoryStream out;
    lexer.yyoutput = &out;
    const std::u16string text(u"a\n\0\u20ac", 4);  // the NUL is not written
    std::copy(text.begin(), text.end(), lexer.yytext.begin() + 1);
    lexer.yyleng = 4;
    lexer.echo();
    lexer.writeln(&out, u"!");
    EXPECT_EQ(out.Bytes(), utf16Bytes(u"a\r\n\u20ac!\r\n", false));
    lexer.writeln(nullptr, u"ignored");
}

TEST(KxLexLib, ClearStartsOverAtTheFirstLine) {
    TestLexer lexer;
    TKxMemoryStream first(utf16Bytes(u"'open"));
    scan(lexer, first);
    // The previous text ended inside a quote; a new text starts in the initial condition.
    TKxMemoryStream second(utf16Bytes(u"#a b"));
    EXPECT_EQ(scan(lexer, second), (std::vector<Token>{{11, u"#a"}, {5, u" "}, {2, u"b"}}));
    EXPECT_EQ(lexer.lineNo, 0);  // the end of the input cleared the counters
}

/// A stream that is not a memory stream, so readln reads it through the stream calls.
class ForwardingStream : public TKxStream {
public:
    explicit ForwardingStream(const std::string& bytes) : inner_(bytes) {}
    int64_t Size() const override { return inner_.Size(); }
    int64_t Position() const override { return inner_.Position(); }
    void SetPosition(int64_t position) override { inner_.SetPosition(position); }
    std::size_t Read(void* buffer, std::size_t count) override {
        return inner_.Read(buffer, count);
    }
    void Write(const void* buffer, std::size_t count) override { inner_.Write(buffer, count); }

private:
    TKxMemoryStream inner_;
};

/// The lines that readln gives for `input`, read from `stream`.
std::vector<std::u16string> readLines(TKxStream& stream) {
    TKxCustomLexer lexer;
    lexer.setYyinput(&stream);
    std::vector<std::u16string> lines;
    while (!lexer.eof(&stream)) {
        WideString line;
        lexer.readln(&stream, line);
        lines.push_back(line);
    }
    return lines;
}

TEST(KxLexLib, ReadsLinesWithTheirLineEnds) {
    struct LineCase {
        const char* id;
        std::string bytes;
        std::vector<std::u16string> lines;
    };
    const std::vector<LineCase> cases = {
        {"line-1.crlf", utf16Bytes(u"a\r\nb"), {u"a\r\n", u"b"}},
        {"line-1.lone-cr", utf16Bytes(u"a\rb"), {u"a\r", u"b"}},
        {"line-1.lf", utf16Bytes(u"a\nb\n"), {u"a\n", u"b\n"}},
        {"line-1.ends-in-cr", utf16Bytes(u"a\r"), {u"a\r"}},
        {"line-1.cr-cr", utf16Bytes(u"\r\r\n"), {u"\r", u"\r\n"}},
        {"line-1.only-mark", utf16Bytes(u""), {u""}},
        {"line-1.no-mark-keeps-first", utf16Bytes(u"ab", false), {u"ab"}},
        {"line-1.no-mark-cr", utf16Bytes(u"\rb", false), {u"\r", u"b"}},
        {"line-1.odd-last-byte", utf16Bytes(u"a") + "x", {u"ax"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        TKxMemoryStream memory(c.bytes);  // read in place
        EXPECT_EQ(readLines(memory), c.lines);
        ForwardingStream other(c.bytes);  // read through the stream calls
        EXPECT_EQ(readLines(other), c.lines);
    }
}

TEST(KxLexLib, CountsLinesColumnsAndOffsets) {
    TKxCustomLexer lexer;
    TKxMemoryStream stream(utf16Bytes(u"ab\r\nc"));
    lexer.setYyinput(&stream);
    lexer.yyclear();
    EXPECT_EQ(lexer.get_char(), u'a');
    EXPECT_EQ(lexer.get_char(), u'b');
    EXPECT_EQ((std::vector<int>{lexer.lineNo, lexer.column, lexer.offset}),
              (std::vector<int>{1, 3, 1}));
    lexer.get_char();
    lexer.get_char();
    EXPECT_EQ(lexer.get_char(), u'c');
    EXPECT_EQ((std::vector<int>{lexer.lineNo, lexer.column, lexer.offset}),
              (std::vector<int>{2, 2, 4}));
    EXPECT_EQ(lexer.get_char(), 0);
    lexer.unget_char(u'c');
    EXPECT_EQ(lexer.offset, 3);
    EXPECT_EQ(lexer.get_char(), u'c');
}

// After each match of a scan the line, column and offset stand right after its text: the scan
// reads ahead and gives back, crosses line ends, and takes a match longer than yytext's first
// room, and none of it may move the count.
TEST(KxLexLib, ScanCountsPositionsByTheMatchedText) {
    const std::vector<std::pair<const char*, std::u16string>> cases = {
        {"words", u"if x1 12"},
        {"line-ends", u"ab\r\ncd\n\nef"},
        {"give-back", u"1..5 7.\nx"},
        {"quoted-over-lines", u"a'b c\nd'e"},
        {"longer-than-yytext", u"x " + std::u16string(5000, u'w') + u"\n" +
                                   std::u16string(3000, u'9') + u" z"},
    };
    for (const auto& [id, input] : cases) {
        SCOPED_TRACE(id);
        TestLexer lexer;
        TKxMemoryStream stream(utf16Bytes(input));
        lexer.setYyinput(&stream);
        lexer.yyclear();
        std::u16string read;
        for (int guard = 0; guard < 100; ++guard) {
            if (lexer.yylex() == 0) break;
            read += lexer.GetyyText();
            const std::size_t lineStart = read.rfind(u'\n') + 1;  // npos + 1 is 0
            const int lines = static_cast<int>(std::count(read.begin(), read.end(), u'\n'));
            ASSERT_EQ((std::vector<int>{lexer.lineNo, lexer.column, lexer.offset}),
                      (std::vector<int>{1 + lines, 1 + static_cast<int>(read.size() - lineStart),
                                        static_cast<int>(read.size()) - 1}))
                << "after " << read.size() << " characters";
        }
        EXPECT_EQ(read, input);
    }
}

// A character given back is read again before the rest of its line, whether or not it is the
// one the line holds there; a line end given back after the next line was begun puts the line
// and column back.
TEST(KxLexLib, GivenBackCharactersComeFirst) {
    TKxCustomLexer lexer;
    TKxMemoryStream stream(utf16Bytes(u"ab\ncd"));
    lexer.setYyinput(&stream);
    lexer.yyclear();
    std::u16string read;
    const auto take = [&](int n) {
        for (int i = 0; i < n; ++i) read.push_back(lexer.get_char());
    };
    take(1);
    lexer.unget_char(u'x');  // not what the line holds
    take(2);
    lexer.unget_char(u'b');  // what it holds
    lexer.unget_char(u'y');
    take(4);
    EXPECT_EQ(read, u"axbyb\nc");
    EXPECT_EQ((std::vector<int>{lexer.lineNo, lexer.column, lexer.offset}),
              (std::vector<int>{2, 2, 3}));
    lexer.unget_char(u'c');
    lexer.unget_char(u'\n');
    EXPECT_EQ((std::vector<int>{lexer.lineNo, lexer.column, lexer.offset}),
              (std::vector<int>{1, 3, 1}));
    read.clear();
    take(4);
    EXPECT_EQ(read, std::u16string(u"\ncd\0", 4));
    EXPECT_EQ((std::vector<int>{lexer.lineNo, lexer.column, lexer.offset}),
              (std::vector<int>{2, 3, 4}));
}

// A scan reads the characters given back before the line, and one match may run from them on
// into the line.
TEST(KxLexLib, ScanReadsGivenBackCharactersFirst) {
    struct GivenCase {
        const char* id;
        std::u16string given;  // given back in reading order, before the first line is read
        std::u16string line;
        std::vector<Token> expected;
    };
    const std::vector<GivenCase> cases = {
        {"joined", u"ab", u"cd x", {{2, u"abcd"}, {5, u" "}, {2, u"x"}}},
        {"apart", u"12", u"if x", {{3, u"12"}, {1, u"if"}, {5, u" "}, {2, u"x"}}},
        {"over-a-line-end", u"a\n", u"b", {{2, u"a"}, {9, u"\n"}, {2, u"b"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        TestLexer lexer;
        TKxMemoryStream stream(utf16Bytes(c.line));
        lexer.setYyinput(&stream);
        lexer.yyclear();
        for (auto it = c.given.rbegin(); it != c.given.rend(); ++it) lexer.unget_char(*it);
        std::vector<Token> tokens;
        for (int guard = 0; guard < 100; ++guard) {
            const int rule = lexer.yylex();
            if (rule == 0) break;
            tokens.push_back({rule, lexer.GetyyText()});
        }
        EXPECT_EQ(tokens, c.expected);
    }
}

TEST(KxLexLib, OnlyTheMarkGivesTheEndAtOnce) {
    TKxCustomLexer lexer;
    TKxMemoryStream stream(utf16Bytes(u""));
    lexer.setYyinput(&stream);
    lexer.yyclear();
    EXPECT_EQ(lexer.get_char(), 0);
    EXPECT_FALSE(lexer.yydefault());
}

// A match may give back any number of characters: a rule that reads far ahead and then fails
// hands everything back, and the scan goes on over it.
TEST(KxLexLib, GivesBackAnyNumberOfCharacters) {
    constexpr int kMany = 1000000;  // above the 655,360 of a fixed buffer
    TKxCustomLexer lexer;
    lexer.yyclear();
    for (int i = 0; i < kMany; ++i) lexer.unget_char(i % 2 == 0 ? u'x' : u'y');
    int read = 0;
    while (lexer.get_char() != 0) ++read;
    EXPECT_EQ(read, kMany);

    // "1." gives its "." back while the rest of a line longer than that waits in the buffer.
    const std::u16string word(kMany + 10, u'a');
    TestLexer scanner;
    TKxMemoryStream stream(utf16Bytes(u"1." + word));
    const auto tokens = scan(scanner, stream);
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[0], (Token{3, u"1"}));
    EXPECT_EQ(tokens[1], (Token{10, u"."}));
    EXPECT_EQ(tokens[2].text.size(), word.size());
}

// The base keeps a character that no rule takes (only NUL can be one) as a token of its own.
TEST(KxLexLib, BaseKeepsAnUnmatchedCharacter) {
    class PlainLexer : public TKxCustomLexer {
    public:
        int yylex() override { return scanWith(testrulesTables); }

    protected:
        void yyaction(int n) override { returni(n); }
    };
    PlainLexer lexer;
    TKxMemoryStream stream(utf16Bytes(std::u16string(u"a\0b", 3)));
    lexer.setYyinput(&stream);
    lexer.yyclear();
    std::vector<Token> tokens;
    for (int code = lexer.yylex(); code != 0; code = lexer.yylex())
        tokens.push_back({code, lexer.GetyyText()});
    EXPECT_EQ(tokens, (std::vector<Token>{{2, u"a"},
                                          {TKxCustomLexer::kUnmatchedCharCode,
                                           std::u16string(1, u'\0')},
                                          {2, u"b"}}));
}

TEST(KxLexLib, RuleNumberAboveTheLimitIsFatal) {
    TKxCustomLexer lexer;
    EXPECT_NO_THROW(lexer.yymark(TKxCustomLexer::kMaxRules));
    EXPECT_NO_THROW(lexer.yymatch(TKxCustomLexer::kMaxRules));
    for (int rule : {TKxCustomLexer::kMaxRules + 1, 0}) {
        SCOPED_TRACE(rule);
        try {
            lexer.yymark(rule);
            FAIL() << "yymark accepted the rule";
        } catch (const EKxLexerFatal& e) {
            EXPECT_STREQ(e.what(), "too many rules");
        }
        EXPECT_THROW(lexer.yymatch(rule), EKxLexerFatal);
    }
}

TEST(KxLexLib, BuffersGrowOnDemand) {
    TKxCustomLexer lexer;
    // A new lexer does not reserve room for the longest match it may ever see.
    EXPECT_LE(lexer.matchStack.size(), 1024u);
    EXPECT_EQ(lexer.yytextCapacity, 2046);
    EXPECT_EQ(lexer.pushBackCapacity, 2046);
    lexer.CheckyyTextBuf(5000);
    EXPECT_EQ(lexer.yytextCapacity, 8184);
    lexer.SetBuf(3000, u'z');
    EXPECT_EQ(lexer.GetBuf(3000), u'z');
}

TEST(KxLexLib, CustomizedWords) {
    TKxCustomLexer lexer;
    EXPECT_FALSE(lexer.IsCustomizedKeyword(u"select"));
    EXPECT_FALSE(lexer.IsCustomizedNonKeyword(u"select"));

    struct WordCase {
        const char* id;
        std::u16string list;
        std::u16string word;
        bool found;
    };
    const std::vector<WordCase> cases = {
        {"kw-1.upper", u"select,,From", u"SELECT", true},
        {"kw-1.empty-piece-skipped", u"select,,From", u"from", true},
        {"kw-1.absent", u"select,,From", u"where", false},
        {"kw-1.blank-not-trimmed", u"a, b", u"b", false},
        {"kw-1.blank-kept", u"a, b", u" b", true},
        {"kw-1.trailing-comma", u"a,", u"a", true},
        {"kw-1.empty-text", u"", u"", false},
        // Found whatever the order of underscores, digits and letters.
        {"kw-2.underscore", u"ab,a1,a_b,A,zz", u"a_b", true},
        {"kw-2.digit", u"ab,a1,a_b,A,zz", u"A1", true},
        {"kw-2.letter", u"ab,a1,a_b,A,zz", u"AB", true},
        {"kw-2.prefix", u"ab,a1,a_b,A,zz", u"a", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        lexer.customizeKeyword(c.list, true);
        EXPECT_EQ(lexer.IsCustomizedKeyword(c.word), c.found);
    }
    // The two lists are separate.
    lexer.customizeKeyword(u"top", false);
    lexer.customizeKeyword(u"select", true);
    EXPECT_TRUE(lexer.IsCustomizedNonKeyword(u"TOP"));
    EXPECT_FALSE(lexer.IsCustomizedKeyword(u"top"));
    EXPECT_EQ(lexer.getCustomizedKeywords()->Count(), 1);
}

// The index finds a word in any case, cut nowhere: a word as long as the longest row, one unit
// longer, non-ASCII letters, and rows longer than the room the lookup folds into on the stack.
TEST(KxLexLib, FoldedWordIndexFindsWordsInAnyCase) {
    struct Row {
        std::u16string_view text;
    };
    const std::u16string longRow(70, u'k');
    const std::vector<Row> rows = {{u"ADD"}, {u"SELECT"}, {u"\u00C9T\u00C9"}, {longRow}};
    const TFoldedWordIndex index(rows);
    const std::vector<Row> shortRows = {{u"ADD"}, {u"SELECT"}};
    const TFoldedWordIndex shortIndex(shortRows);
    struct LookupCase {
        const char* id;
        const TFoldedWordIndex& index;
        std::u16string word;
        int row;
    };
    const std::vector<LookupCase> cases = {
        {"any-case", index, u"sElEcT", 1},
        {"first-row", index, u"add", 0},
        {"non-ascii", index, u"\u00E9t\u00E9", 2},
        {"longer-than-room", index, std::u16string(70, u'K'), 3},
        {"longer-than-every-row", index, std::u16string(71, u'k'), -1},
        {"longest-row-length", shortIndex, u"Select", 1},
        {"one-unit-longer", shortIndex, u"selects", -1},
        {"prefix", shortIndex, u"sel", -1},
        {"empty", shortIndex, u"", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.index.find(c.word), c.row);
    }
}

}  // namespace
