// Tokenizing and lexical zones: blanks and line breaks before each token, comments, literals,
// bracketed and quoted names, no-format zones and SQL held in a T-SQL literal.
#include "tessel_fixture.h"

using namespace zant;
using namespace zant::testing_fallback;

namespace {

struct Raw {
    std::string text;
    int32_t blanks;
    int32_t lineBreaks;
};

// The token arrays exactly as the tokenizing pass leaves them.
std::vector<Raw> Tokenized(const std::string& source) {
    TTessel t;
    t.synchronizeFormatOptions(TTesselSettings());
    t.tokenizer = std::make_unique<TStringTokenizer>(source, tokenSeparatorArray());
    t.initTokenArray();
    std::vector<Raw> out;
    for (int32_t p = 1; p <= t.tokenCount; ++p)
        out.push_back({t.tokenText[p], t.precedingBlanks[p], t.precedingLineBreaks[p]});
    EXPECT_TRUE(t.tokenText[t.tokenCount + 1].empty());
    EXPECT_TRUE(t.tokenText[0].empty());
    return out;
}

TEST(TesselTokenArrays, BlanksAndLineBreaksBecomeCounts) {
    struct Case {
        const char* id;
        std::string text;
        std::vector<Raw> expected;
    };
    const Case cases[] = {
        {"tokens-1.equals", "a  =  b", {{"a", 0, 0}, {"=", 2, 0}, {"b", 2, 0}}},
        {"tokens-1.crlf", "a\r\nb", {{"a", 0, 0}, {"b", 0, 1}}},
        {"tokens-1.blank-then-break", "a  \n b", {{"a", 0, 0}, {"b", 1, 1}}},
        // A form feed counts as a blank; a backspace is text of the script and stays a token,
        // as a tab does.
        {"tokens-1.form-feed", "a\f\bb", {{"a", 0, 0}, {"\b", 1, 0}, {"b", 0, 0}}},
        {"tokens-1.word-then-delimiter", "ab;", {{"ab", 0, 0}, {";", 0, 0}}},
        {"tokens-1.tab-stays", "a\tb", {{"a", 0, 0}, {"\t", 0, 0}, {"b", 0, 0}}},
        {"tokens-1.utf8",
         "\xC3\xA9t\xC3\xA9 = 1",
         {{"\xC3\xA9t\xC3\xA9", 0, 0}, {"=", 1, 0}, {"1", 1, 0}}},
    };
    for (const Case& c : cases) {
        const std::vector<Raw> actual = Tokenized(c.text);
        ASSERT_EQ(actual.size(), c.expected.size()) << c.id;
        for (std::size_t k = 0; k < actual.size(); ++k) {
            EXPECT_EQ(actual[k].text, c.expected[k].text) << c.id << " token " << k;
            EXPECT_EQ(actual[k].blanks, c.expected[k].blanks) << c.id << " token " << k;
            EXPECT_EQ(actual[k].lineBreaks, c.expected[k].lineBreaks) << c.id << " token " << k;
        }
    }
}

TEST(TesselZones, Comments) {
    auto t = Analyse("a --- x y\nb /* c\n d */ e // f\ng");
    EXPECT_EQ(Texts(*t), (std::vector<std::string>{"a", "---", "x", "y", "b", "/*", "c", "d", "*/",
                                                   "e", "//", "f", "g"}))
        << Dump(*t);
    const int32_t dashes = Find(*t, "---");
    EXPECT_TRUE(t->lineCommentStart[dashes] && t->protectedToken[dashes]);
    EXPECT_TRUE(t->lineCommentEnd[Find(*t, "y")]);
    EXPECT_FALSE(t->protectedToken[Find(*t, "b")]) << "the next line is code again";
    EXPECT_TRUE(t->blockCommentStart[Find(*t, "/*")]);
    EXPECT_TRUE(t->inBlockComment[Find(*t, "d")]);
    EXPECT_TRUE(t->blockCommentEnd[Find(*t, "*/")]);
    EXPECT_FALSE(t->protectedToken[Find(*t, "e")]);
    EXPECT_TRUE(t->lineCommentStart[Find(*t, "//")]);
    EXPECT_FALSE(t->protectedToken[Find(*t, "g")]);
    EXPECT_TRUE(t->hasComment);
}

TEST(TesselZones, UnterminatedZonesEndAtTheLastToken) {
    struct Case {
        const char* id;
        const char* text;
        TDbVendor vendor;
        const std::vector<bool> TTessel::*endMark;
    };
    const Case cases[] = {
        {"end-1.block-comment", "a /* b c", DbVMssql, &TTessel::blockCommentEnd},
        {"end-1.literal", "a 'b c", DbVMssql, &TTessel::literalEnd},
        {"end-1.bracket-name", "a [b c", DbVMssql, &TTessel::bracketNameEnd},
        {"end-1.quoted-name", "a \"b c", DbVOracle, &TTessel::quotedNameEnd},
    };
    for (const Case& c : cases) {
        auto t = Analyse(c.text, c.vendor);
        const int32_t last = Positions(*t).back();
        EXPECT_TRUE(((*t).*(c.endMark))[last]) << c.id << "\n" << Dump(*t);
        EXPECT_TRUE(t->protectedToken[last]) << c.id;
        std::string joined;
        for (int32_t p : Positions(*t)) joined += t->precedingWhitespace[p] + t->tokenText[p];
        EXPECT_EQ(joined, c.text) << c.id << ": no character may be lost";
    }
}

TEST(TesselZones, LiteralsAreCopiedByteForByte) {
    struct Case {
        const char* id;
        std::string text;
        TDbVendor vendor;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"literal-1.doubled-quote", "x = 'it''s' + y", DbVMssql, {"x", "=", "'it''s'", "+", "y"}},
        {"literal-1.crlf-inside", "x = 'a\r\nb'", DbVMssql, {"x", "=", "'a\r\nb'"}},
        {"literal-1.lf-inside", "x = 'a\nb'", DbVMssql, {"x", "=", "'a\nb'"}},
        {"literal-1.tabs-and-form-feeds", "'a\t b\f  c'", DbVMssql, {"'a\t b\f  c'"}},
        {"literal-1.blank-run",
         "'a" + std::string(250, ' ') + "b'",
         DbVMssql,
         {"'a" + std::string(250, ' ') + "b'"}},
        {"literal-1.quote-after-break", "'a'\n'b'", DbVMssql, {"'a'", "'b'"}},
        {"literal-1.backslash-quote", "x = 'a\\'b'", DbVMysql, {"x", "=", "'a\\'b'"}},
        {"literal-1.comment-marks-inside", "'--x /* y'", DbVOracle, {"'--x /* y'"}},
        {"literal-1.oracle-q",
         "x := q'[it's]' || y",
         DbVOracle,
         {"x", ":=", "q", "'[it's]'", "||", "y"}},
        {"literal-1.oracle-q-brace", "q'{a'b}'", DbVOracle, {"q", "'{a'b}'"}},
    };
    for (const Case& c : cases) {
        auto t = Analyse(c.text, c.vendor);
        EXPECT_EQ(Texts(*t), c.expected) << c.id << "\n" << Dump(*t);
        for (int32_t p : Positions(*t)) {
            if (t->tokenText[p].front() == '\'' && t->tokenText[p].size() > 1) {
                EXPECT_TRUE(t->literalStart[p] && t->literalEnd[p] && t->protectedToken[p]) << c.id;
            }
        }
    }
}

TEST(TesselZones, BracketedAndQuotedNames) {
    struct Case {
        const char* id;
        const char* text;
        TDbVendor vendor;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // A "[" inside a name is text of it: the name ends at its first "]", as the lexers read
        // it, and a "--" after it begins a comment.
        {"name-1.bracket-inside",
         "select [a [b] c] from t",
         DbVMssql,
         {"select", "[a [b]", "c", "]", "from", "t"}},
        {"name-1.bracket-inside-access", "f([x.[y], c]", DbVAccess, {"f", "(", "[x.[y]", ",", "c", "]"}},
        {"name-1.generic-brackets",
         "select [a b] from t",
         DbVGeneric,
         {"select", "[a b]", "from", "t"}},
        {"name-1.oracle-bracket-is-plain", "a[1]", DbVOracle, {"a", "[", "1", "]"}},
        {"name-1.double-quote",
         "select \"a  b\" from t",
         DbVOracle,
         {"select", "\"a  b\"", "from", "t"}},
        {"name-1.back-quote",
         "select `a b`.c from t",
         DbVMysql,
         {"select", "`a b`.c", "from", "t"}},
        {"name-1.mixed-quotes", "\"a`", DbVMysql, {"\"a`"}},
        {"name-1.qualified",
         "select [dbo].[t].a from dbo.[u]",
         DbVMssql,
         {"select", "[dbo].[t].a", "from", "dbo.[u]"}},
        {"name-1.blank-before-dot", "[a] .b", DbVMssql, {"[a]", ".b"}},
        {"name-1.dot-at-end", "[a].", DbVMssql, {"[a]."}},
        {"name-1.line-break-inside", "[a\r\nb]", DbVMssql, {"[a\r\nb]"}},
        // A SQL Server brace literal is one name, as the lexer reads it; in MDX braces make a set.
        {"name-2.brace-function", "select {fn concat(a,  b)} from t", DbVMssql,
         {"select", "{fn concat(a,  b)}", "from", "t"}},
        {"name-2.brace-date", "x = {d '2024-01-01'}, y", DbVMssql,
         {"x", "=", "{d '2024-01-01'}", ",", "y"}},
        {"name-2.brace-names", "select {[a].[b], [c]} on 0", DbVGeneric,
         {"select", "{[a].[b], [c]}", "on", "0"}},
        {"name-2.doubled-brace", "{a}}b} c", DbVMssql, {"{a}}b}", "c"}},
        {"name-2.mdx-set", "{[a], [b]}", DbVMdx, {"{", "[a]", ",", "[b]", "}"}},
    };
    for (const Case& c : cases) {
        auto t = Analyse(c.text, c.vendor);
        EXPECT_EQ(Texts(*t), c.expected) << c.id << "\n" << Dump(*t);
    }
    // Counted, the inner "[" kept the name open up to the "]" inside the comment, and the rest
    // of the comment was laid out as code.
    auto access = Analyse("f([x.[y], c;\r\n--l],\"d\")", DbVAccess);
    EXPECT_TRUE(access->lineCommentStart[Find(*access, "--")]) << Dump(*access);
    auto t = Analyse("select [a b] from t");
    const int32_t name = Find(*t, "[a b]");
    EXPECT_TRUE(t->protectedToken[name]);
    EXPECT_TRUE(t->bracketNameStart[name] && t->bracketNameEnd[name]);
}

TEST(TesselZones, NoFormatZones) {
    const std::string text =
        "select a\n-- begin_no_format\nselect   b ,c\n-- end_no_format\nselect d";
    auto t = Analyse(text, DbVMssql, [](TTessel& x) { x.noFormatZones = true; });
    const int32_t begin = Find(*t, "--");
    EXPECT_TRUE(t->noFormatZoneStart[begin]) << Dump(*t);
    for (const char* word : {"begin_no_format", "b", ",", "c", "end_no_format"})
        EXPECT_TRUE(t->inNoFormatZone[Find(*t, word)]) << word << "\n" << Dump(*t);
    EXPECT_TRUE(t->noFormatZoneEnd[Find(*t, "end_no_format")]);
    EXPECT_FALSE(t->inNoFormatZone[Find(*t, "d")]);
    EXPECT_FALSE(t->inNoFormatZone[Find(*t, "a")]);

    // Zone tokens keep their own text and blanks: nothing is merged or cut.
    auto kept = Analyse("-- begin_no_format\nORDER   BY a<>b\n-- end_no_format", DbVMssql,
                        [](TTessel& x) { x.noFormatZones = true; });
    EXPECT_EQ(Texts(*kept), (std::vector<std::string>{"--", "begin_no_format", "ORDER", "BY", "a",
                                                      "<", ">", "b", "--", "end_no_format"}))
        << Dump(*kept);
    EXPECT_EQ(kept->precedingWhitespace[Find(*kept, "BY")], "   ");

    auto off = Analyse(text);
    for (int32_t p : Positions(*off)) EXPECT_FALSE(off->inNoFormatZone[p]);
}

// The statement of an EXEC literal stays one protected literal for the analysis: its quotes,
// words and doubled quotes are no tokens of the script.
TEST(TesselZones, StatementInsideTsqlExecLiteral) {
    auto t = Analyse("exec('select a from t where b = ''x''')");
    ASSERT_EQ(Positions(*t).size(), 4u) << Dump(*t);
    const int32_t literal = Positions(*t)[2];
    EXPECT_TRUE(t->protectedToken[literal]);
    EXPECT_TRUE(t->literalStart[literal]);
    EXPECT_FALSE(t->masterKeyword[literal]);
}

TEST(TesselZones, OracleScriptWordsStartALineComment) {
    auto t = Analyse("select 1 from dual;\nREM a note\nselect 2 from dual;", DbVOracle);
    EXPECT_TRUE(t->lineCommentStart[Find(*t, "REM")]) << Dump(*t);
    EXPECT_TRUE(t->protectedToken[Find(*t, "note")]);
    auto mssql = Analyse("select 1\nREM a", DbVMssql);
    EXPECT_FALSE(mssql->inComment[Find(*mssql, "REM")]);
}

}  // namespace

namespace {

// Host strings: only the text between two host quotes is taken as SQL.
TEST(TesselTokenArrays, HostStringMode) {
    auto t = Analyse("sql = \"select a\n from t\"; run(sql);", DbVMssql,
                     [](TTessel& x) { x.hostStringMode = true; });
    EXPECT_EQ(Texts(*t), (std::vector<std::string>{"select", "a", "from", "t"})) << Dump(*t);
    EXPECT_EQ(t->precedingLineBreaks[Find(*t, "from")], 1);
}

}  // namespace
