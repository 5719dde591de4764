// The output check's two roads held against each other: the scan of the output beside the
// script's text may only vouch for an output the read back (the lexer and split over the output)
// accepts too, on the outputs of every test script and on outputs damaged on purpose.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "facade/outputcheck.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"

using namespace zant;

// A namespace of its own: the files of this folder are compiled a few at a time as one unit.
namespace outputcheck_roads {

namespace fs = std::filesystem;

TWideStringList linesOf(const WideString& text) {
    TWideStringList lines;
    lines.SetText(text);
    return lines;
}

/// The dialect of a test script: the first folder of its path that names one.
TDbVendor vendorOf(const fs::path& rel) {
    static const std::pair<const char*, TDbVendor> names[] = {
        {"mssql", DbVMssql}, {"generic", DbVGeneric}, {"oracle", DbVOracle}, {"mysql", DbVMysql},
        {"db2", DbVDB2},     {"access", DbVAccess},   {"mdx", DbVMdx}};
    for (const auto& part : rel)
        for (const auto& [name, vendor] : names)
            if (part == name) return vendor;
    return DbVMssql;
}

bool isBlank(WideChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }
bool isLetter(WideChar c) { return (c | 0x20) >= u'a' && (c | 0x20) <= u'z'; }
bool isOperator(WideChar c) {
    return c != 0 &&
           std::u16string_view(u"!#$%&*+-./:<=>?@^`|").find(c) != std::u16string_view::npos;
}
WideChar otherCase(WideChar c) { return isLetter(c) ? static_cast<WideChar>(c ^ 0x20) : u'x'; }

/// The places of a text where `at(text, k)` holds.
std::vector<std::size_t> placesOf(const WideString& text,
                                  const std::function<bool(const WideString&, std::size_t)>& at) {
    std::vector<std::size_t> places;
    for (std::size_t k = 0; k < text.size(); ++k)
        if (at(text, k)) places.push_back(k);
    return places;
}

/// One kind of damage to an output: the places it can be done at, and how.
struct Damage {
    const char* id;
    std::function<bool(const WideString&, std::size_t)> at;
    std::function<void(WideString&, std::size_t)> apply;
};

const std::vector<Damage>& damages() {
    static const std::vector<Damage> all = {
        // A token dropped: the word that begins here.
        {"token-dropped",
         [](const WideString& s, std::size_t k) {
             return !isBlank(s[k]) && (k == 0 || isBlank(s[k - 1]));
         },
         [](WideString& s, std::size_t k) {
             std::size_t end = k;
             while (end < s.size() && !isBlank(s[end])) ++end;
             s.erase(k, end - k);
         }},
        // The blanks between two words taken out.
        {"words-joined",
         [](const WideString& s, std::size_t k) {
             return k > 0 && s[k] == u' ' && !isBlank(s[k - 1]) && k + 1 < s.size() &&
                    !isBlank(s[k + 1]);
         },
         [](WideString& s, std::size_t k) { s.erase(k, 1); }},
        // A blank put into a word or between two operator characters.
        {"token-split",
         [](const WideString& s, std::size_t k) {
             return k > 0 && ((isLetter(s[k - 1]) && isLetter(s[k])) ||
                              (isOperator(s[k - 1]) && isOperator(s[k])));
         },
         [](WideString& s, std::size_t k) { s.insert(k, 1, u' '); }},
        // A character of a literal or quoted name changed, or its letter case.
        {"literal-changed",
         [](const WideString& s, std::size_t k) {
             return k > 0 &&
                    (s[k - 1] == u'\'' || s[k - 1] == u'[' || s[k - 1] == u'"' ||
                     s[k - 1] == u'`') &&
                    !isBlank(s[k]) && s[k] != s[k - 1];
         },
         [](WideString& s, std::size_t k) { s[k] = otherCase(s[k]); }},
        // A line break inside a string.
        {"string-broken", [](const WideString& s, std::size_t k) { return s[k] == u'\''; },
         [](WideString& s, std::size_t k) { s.insert(k + 1, 1, u'\n'); }},
        // A comment changed just after its opening mark.
        {"comment-changed",
         [](const WideString& s, std::size_t k) {
             return k + 2 < s.size() &&
                    ((s[k] == u'-' && s[k + 1] == u'-') || (s[k] == u'/' && s[k + 1] == u'*'));
         },
         [](WideString& s, std::size_t k) { s.insert(k + 2, 1, u'#'); }},
        // The letter case of a word before a quote changed (N'x' is one string, n'x' in some
        // dialects a name and a string).
        {"case-before-quote",
         [](const WideString& s, std::size_t k) {
             return isLetter(s[k]) && k + 1 < s.size() && s[k + 1] == u'\'' &&
                    (k == 0 || !isLetter(s[k - 1]));
         },
         [](WideString& s, std::size_t k) { s[k] = otherCase(s[k]); }},
        // A line end made a blank (a GO pulled into the line before, a comment running on).
        {"lines-joined", [](const WideString& s, std::size_t k) { return s[k] == u'\n'; },
         [](WideString& s, std::size_t k) { s[k] = u' '; }},
        // A blank made a line end (a word moved to the start of a line).
        {"line-broken", [](const WideString& s, std::size_t k) { return s[k] == u' '; },
         [](WideString& s, std::size_t k) { s[k] = u'\n'; }},
    };
    return all;
}

class OutputCheckRoads : public ::testing::Test {
protected:
    void SetUp() override { gFmtOpt->InitDefaultConfig(); }
    void TearDown() override { gFmtOpt->InitDefaultConfig(); }

    /// Formats the script; false when the run had nothing to check.
    bool format(const TWideStringList& script, TDbVendor vendor,
                const WideString& startDelimiter = WideString()) {
        parser_ = std::make_unique<TQuorinParser>(vendor);
        parser_->MySQLStartDelimiter = startDelimiter;
        parser_->SetSqlText(script);
        parser_->ppv4(ofSql);
        // Lines joined by LF alone: a damage that takes a line end away leaves no CR behind.
        const TWideStringList& lines = parser_->GetFormattedSqlText();
        output_.clear();
        for (int i = 0; i < lines.Count(); ++i) output_ += (i > 0 ? u"\n" : u"") + lines[i];
        return lines.Count() > 0;
    }

    /// The verdicts of the two roads on `written` in place of the output.
    std::pair<bool, bool> roads(const WideString& written) {
        parser_->SetFormattedSqlText(linesOf(written));
        const bool scanned = parser_->outputScansAsInput();
        WideString msg;
        const bool readBack = parser_->ValidatePPTextByReadBack(msg) == 0;
        return {scanned, readBack};
    }

    /// Whether the scan vouches only for outputs the read back accepts, on the output and on
    /// damaged copies of it (each damage at its first, middle and last place). The read back runs
    /// where the scan vouches.
    void expectScanWithinReadBack(const std::string& id) {
        const WideString output = output_;
        std::vector<std::pair<std::string, WideString>> written = {{"as written", output}};
        for (const Damage& d : damages()) {
            const std::vector<std::size_t> places = placesOf(output, d.at);
            if (places.empty()) continue;
            for (std::size_t p : {places.front(), places[places.size() / 2], places.back()}) {
                WideString text = output;
                d.apply(text, p);
                written.emplace_back(std::string(d.id) + " at " + std::to_string(p), text);
            }
        }
        for (const auto& [what, text] : written) {
            parser_->SetFormattedSqlText(linesOf(text));
            if (!parser_->outputScansAsInput()) continue;
            WideString msg;
            EXPECT_EQ(parser_->ValidatePPTextByReadBack(msg), 0)
                << id << ", " << what
                << ": the scan vouched for an output the read back refuses: " << ToUtf8(msg) << "\n"
                << ToUtf8(text);
        }
    }

    std::unique_ptr<TQuorinParser> parser_;
    WideString output_;
};

TEST_F(OutputCheckRoads, TheScanVouchesOnlyForWhatTheReadBackAcceptsOnEveryTestScript) {
    const fs::path root = ZANT_TEST_DATA;
    std::vector<fs::path> scripts;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == ".sql")
            scripts.push_back(entry.path());
    std::sort(scripts.begin(), scripts.end());
    ASSERT_FALSE(scripts.empty());
    // The layouts that move the most: the defaults, compact mode (a "--" comment written as a
    // slash-star one, statements run on in one line), comments taken out, names re-cased.
    const std::pair<const char*, std::function<void()>> optionSets[] = {
        {"defaults", [] {}},
        {"compact", [] { gFmtOpt->SetCompactMode(cpmugly); }},
        {"no-comments", [] { gFmtOpt->Setremove_comment(true); }},
        {"lower",
         [] {
             gFmtOpt->Setcase_keywords(coLowercase);
             gFmtOpt->Setcase_identifier(coUppercase);
         }},
    };
    for (const fs::path& path : scripts) {
        const fs::path rel = fs::relative(path, root);
        TWideStringList script;
        script.LoadFromFile(path);
        for (const auto& [name, set] : optionSets) {
            gFmtOpt->InitDefaultConfig();
            set();
            if (!format(script, vendorOf(rel))) continue;
            expectScanWithinReadBack(rel.generic_string() + " (" + name + ")");
        }
    }
}

TEST_F(OutputCheckRoads, DialectQuirksDamagedAreRefusedByBoth) {
    // Each script formatted, then its output written as is or with one text replaced: what the
    // read back says, and whether the scan vouches (it serves T-SQL, the generic dialect, MDX,
    // Access, DB2 and MySQL).
    struct Case {
        const char* id;
        TDbVendor vendor;
        const char* script;
        const char* from;  ///< nullptr: the output as written
        const char* to;
        bool readBack;
        bool scanned;
        /// MySQL: the delimiter a DELIMITER line above the text set.
        const char* startDelimiter = "";
    };
    const char* const tsql =
        "select [Order Id], N'abc', x=-1, y<>@v, 'it''s' from t /* a /* nested */ b */\n"
        "where z = 1\nGO\nselect 2 -- why\n";
    const char* const mdx =
        "WITH MEMBER [Measures].[x] AS [Measures].[a] * 2, FORMAT_STRING = N'#,0'\n"
        "SELECT {[Measures].[x]} ON 0 FROM [Sales] WHERE ([Date].&[2020]) // why\n;\n"
        "SELECT {[Measures].[x]} ON 0 FROM [Sales] WHERE [Measures].[a] <> 1;;\n";
    const char* const access =
        "select [Order Id], #1/2/2003#, N'x', a ^= b from t\nwhere c = 1 -- why\n";
    // "^" and "=" apart: with blanks between they are one comparison.
    const char* const accessCaret = "select a ^\n= b from t\n";
    // "#a" is a name while no other "#" stands on its line.
    const char* const accessHash = "select #a, b\nfrom t where c = #1/2/2003#\n";
    // DB2: the options comment, an echo line, a line continued by "\\", an integer against a
    // word and brackets against their neighbours in the output (CLOB(1M), CHAR(2)[][5]).
    const char* const db2 =
        "-- <ScriptOptions statementTerminator=\"@\"/>\n"
        "echo Creating the tables\n"
        "create table t (note clob(1 M), codes char(2) [] [ 5 ]);\n"
        "select a, \\\n  b from t;\n";
    const char* const db2Echo = "select echo from t;\n";
    const char* const db2Exponent = "select 1 e5 from t;\n";
    // A name and a string on the next line; written with blanks between, X 'AB', they are one
    // string.
    const char* const db2QuotePrefix = "select x\n'ab' from t;\n";
    // With blanks alone between them "(", "+" and ")" are one outer-join mark.
    const char* const db2OuterJoin = "select a from t, u where t.a = u.b(\n+\n);\n";
    // A comment that ends with the delimiter ends the routine; with blanks after it, it does not.
    const char* const db2Routine = "CREATE PROCEDURE p()\nBEGIN\n  -- x @\n  SET a = 1;\nEND@\n";
    // MySQL: "#" and "--" comments, "-" written against "-", DEFAULT before "." (a name),
    // DELIMITER lines after a comment's line, a delimiter of two tokens, and one that the lexer
    // would cut off a number written against it (a join the scan leaves to the read back).
    const char* const mysql =
        "select `Order Id`, a #b\n, 5--1, y<>@v, default.c, 'it''s' from t -- why\n"
        "where z = 1; /* c */\nDELIMITER ;;\nCREATE PROCEDURE p()\nBEGIN\n  SELECT 1;\nEND ;;\n"
        "DELIMITER $$\nselect 2 $$\nDELIMITER ;\nselect 4;\n";
    const Case cases[] = {
        {"tsql.as-written", DbVMssql, tsql, nullptr, nullptr, true, true},
        {"tsql.bracket-name-case", DbVMssql, tsql, "[Order Id]", "[order Id]", false, false},
        {"tsql.n-literal-changed", DbVMssql, tsql, "N'abc'", "N'abd'", false, false},
        {"tsql.n-literal-apart", DbVMssql, tsql, "N'abc'", "N 'abc'", false, false},
        {"tsql.doubled-quote-undone", DbVMssql, tsql, "'it''s'", "'it's'", false, false},
        {"tsql.string-broken", DbVMssql, tsql, "'it''s'", "'it'\n's'", false, false},
        {"tsql.nested-comment-changed", DbVMssql, tsql, "/* nested */", "/* nested ", false, false},
        {"tsql.comparison-apart", DbVMssql, tsql, "<>", "< >", false, false},
        {"tsql.go-in-a-line", DbVMssql, tsql, "1\n\nGO", "1 GO", false, false},
        {"tsql.line-comment-runs-on", DbVMssql, tsql, "-- why", "-- why SELECT", false, false},
        {"tsql.token-dropped", DbVMssql, tsql, "@v", "", false, false},
        {"generic.as-written", DbVGeneric, "select a , b from t where c=-1\n", nullptr, nullptr,
         true, true},
        {"generic.words-joined", DbVGeneric, "select a , b from t where c=-1\n", "SELECT a",
         "SELECTa", false, false},
        {"mdx.as-written", DbVMdx, mdx, nullptr, nullptr, true, true},
        // Only an upper-case N makes a national string in MDX and Access: n'x' is the name n
        // and a string.
        {"mdx.name-n-made-a-national-string", DbVMdx,
         "SELECT {[Measures].[x]} ON 0 FROM [Sales] WHERE n'x';\n", "n 'x'", "N'x'", false, false},
        {"mdx.member-key-apart", DbVMdx, mdx, "&[2020]", "& [2020]", false, false},
        {"mdx.comparison-apart", DbVMdx, mdx, "<>", "< >", false, false},
        {"mdx.line-comment-runs-on", DbVMdx, mdx, "// why\n;", "// why ;", false, false},
        {"mdx.statement-end-dropped", DbVMdx, mdx, ";\n\nSELECT", "\n\nSELECT", false, false},
        {"access.as-written", DbVAccess, access, nullptr, nullptr, true, true},
        {"access.name-n-made-a-national-string", DbVAccess, "select n'x' from t\n", "n 'x'",
         "N'x'", false, false},
        {"access.comparison-joined", DbVAccess, accessCaret, "^\n=", "^ =", false, false},
        {"access.date-changed", DbVAccess, access, "#1/2/2003#", "#1/2/2004#", false, false},
        {"access.hash-name-before-a-date", DbVAccess, accessHash, "#a,\n       b\nFROM   t\nWHERE ",
         "#a, b FROM t WHERE", false, false},
        {"oracle.q-quote-changed", DbVOracle, "select q'[it's]' from dual;\n", "q'[it's]'",
         "q'[it' s]'", false, false},
        {"db2.as-written", DbVDB2, db2, nullptr, nullptr, true, true},
        {"db2.echo-line-runs-on", DbVDB2, db2, "tables\n", "tables ", false, false},
        {"db2.word-echo-begins-a-line", DbVDB2, db2Echo, "SELECT echo", "SELECT\necho", false,
         false},
        {"db2.integer-joins-an-exponent", DbVDB2, db2Exponent, "1 e5", "1e5", false, false},
        {"db2.name-made-a-string-prefix", DbVDB2, db2QuotePrefix, "x\n'ab'", "x 'ab'", false,
         false},
        {"db2.outer-join-mark-made", DbVDB2, db2OuterJoin, "(\n+\n)", "( + )", false, false},
        {"db2.delimiter-comment-runs-on", DbVDB2, db2Routine, "-- x @", "-- x @  ", false, false},
        {"mysql.as-written", DbVMysql, mysql, nullptr, nullptr, true, true},
        {"mysql.hash-comment-runs-on", DbVMysql, mysql, "#b\n", "#b ", false, false},
        {"mysql.minus-signs-made-a-comment", DbVMysql, mysql, "5 - -1", "5 -- 1", false, false},
        {"mysql.backtick-names-joined", DbVMysql, "select `a` `b` from t;\n", "`a` `b`",
         "`a``b`", false, false},
        {"mysql.default-apart-from-its-dot", DbVMysql, mysql, "DEFAULT.c", "DEFAULT .c", false,
         false},
        // After a comment on its line DELIMITER is no command.
        {"mysql.delimiter-after-a-comment", DbVMysql, mysql, "/* c */\n\nDELIMITER",
         "/* c */ DELIMITER", false, false},
        {"mysql.delimiter-line-runs-on", DbVMysql, mysql, "DELIMITER ;;\n\nCREATE",
         "DELIMITER ;; CREATE", false, false},
        {"mysql.delimiter-tokens-apart", DbVMysql, mysql, "END;;", "END; ;", false, false},
        {"mysql.delimiter-cut-off-a-number", DbVMysql, mysql, "2 $$", "2$$", true, false},
        {"mysql.ends-with-a-delimiter-line", DbVMysql, "DELIMITER $$\nselect 1 $$\nDELIMITER ;\n",
         nullptr, nullptr, true, true},
        // A text below a DELIMITER line, read from its delimiter: written apart, ";" and ";"
        // end no statement.
        {"mysql.start-delimiter-as-written", DbVMysql, "select a from t;;\nselect b from u;;\n",
         nullptr, nullptr, true, true, ";;"},
        {"mysql.start-delimiter-apart", DbVMysql, "select a from t;;\nselect b from u;;\n", "u;;",
         "u; ;", false, false, ";;"},
        {"mysql.backtick-name-changed", DbVMysql,
         "DELIMITER //\nselect `a b` from t//\nDELIMITER ;\nselect 1;\n", "`a b`", "`a  b`", false,
         false},
        {"mysql.delimiter-changed", DbVMysql,
         "DELIMITER //\nselect `a b` from t//\nDELIMITER ;\nselect 1;\n", "DELIMITER //",
         "DELIMITER $$", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(format(linesOf(FromUtf8(c.script)), c.vendor, FromUtf8(c.startDelimiter)));
        WideString written = output_;
        if (c.from != nullptr) {
            const WideString from = FromUtf8(c.from);
            const std::size_t at = written.find(from);
            ASSERT_NE(at, WideString::npos) << ToUtf8(written);
            written.replace(at, from.size(), FromUtf8(c.to));
        }
        const auto [scanned, readBack] = roads(written);
        EXPECT_EQ(readBack, c.readBack) << ToUtf8(written);
        EXPECT_EQ(scanned, c.scanned) << ToUtf8(written);
    }
}

// How one token's text is held against another's, where most tokens take a quick answer (the
// same units, a word re-cased in ASCII letters) and the rest the full rules.
TEST(OutputCheckTexts, TokenTextsAndRewrites) {
    struct TextCase {
        const char* id;
        TTokenType inType;
        bool laidOut;
        const char16_t* in;
        TTokenType outType;
        const char16_t* out;
        bool same;
    };
    const TextCase texts[] = {
        {"word as written", ttKeyWord, false, u"SELECT", ttKeyWord, u"SELECT", true},
        {"word re-cased", ttKeyWord, false, u"SELECT", ttKeyWord, u"select", true},
        {"another word", ttIdentifier, false, u"abc", ttIdentifier, u"abd", false},
        {"literal as written", ttSQString, false, u"'Ab'", ttSQString, u"'Ab'", true},
        {"literal re-cased", ttSQString, false, u"'Ab'", ttSQString, u"'AB'", false},
        {"comment as written", ttSlashStarComment, false, u"/* a */", ttSlashStarComment,
         u"/* a */", true},
        {"comment read as another kind", ttSlashStarComment, false, u"/* a */",
         ttDoublehyphenComment, u"/* a */", false},
        {"dash comment as written", ttDoublehyphenComment, false, u"-- a", ttDoublehyphenComment,
         u"-- a", true},
        {"dash comment written as slash-star", ttDoublehyphenComment, false, u"-- a",
         ttSlashStarComment, u"/* -- a */", true},
        {"laid-out literal as written", ttSQString, true, u"'x'", ttSQString, u"'x'", true},
    };
    for (const TextCase& c : texts)
        EXPECT_EQ(check::sameTokenText(c.inType, c.laidOut, c.in, c.outType, c.out), c.same)
            << c.id;

    struct RewriteCase {
        const char* id;
        TTokenType type;
        const char16_t* text;
        const char16_t* at;
        check::Rewrite rewrite;
    };
    const RewriteCase rewrites[] = {
        {"as the script has it", ttKeyWord, u"select", u"select 1", check::Rewrite::None},
        {"ASCII letters re-cased", ttKeyWord, u"SELECT", u"select 1", check::Rewrite::Cased},
        {"other letters re-cased", ttIdentifier, u"\u00c4BC", u"\u00e4bc 1",
         check::Rewrite::Cased},
        {"a letter changed", ttIdentifier, u"ABD", u"abc 1", check::Rewrite::Refused},
        {"a non-letter re-cased", ttIdentifier, u"A{", u"a[ 1", check::Rewrite::Refused},
        {"longer than the script", ttKeyWord, u"SELECTS", u"select", check::Rewrite::Refused},
        {"a literal re-cased", ttSQString, u"'AB'", u"'ab' 1", check::Rewrite::Refused},
    };
    for (const RewriteCase& c : rewrites)
        EXPECT_EQ(check::rewriteOf(c.type, c.text, c.at, check::RewriteOptions{}), c.rewrite)
            << c.id;
}

}  // namespace outputcheck_roads
