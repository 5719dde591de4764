// The fallback formatter's unit-level pieces: string comparisons, the text tokenizer, "@"-lists,
// the keyword table, the options and the pass driver's edge cases.
#include <set>

#include "core/kxfmtopt.h"
#include "platform/regexpr.h"
#include "tessel_fixture.h"
#include "tools/fmtoptscope.h"

using namespace zant;
using namespace zant::testing_fallback;

namespace {

// Checks the building blocks of the formatter from the bottom up, from plain string helpers to a
// complete analysis run. The string, tokenizer and list tests feed literals straight to the
// helpers. The option tests build a TTessel, call synchronizeFormatOptions and read the fields it
// filled. Tests that need the result of a text go through Analyse, which synchronises the options,
// formats the text and hands the object back, so that its token arrays, word lists and capacities
// can still be read. One test writes to the global gFmtOpt and does so inside a scope object.
TEST(TesselStrings, Comparisons) {
    struct Case {
        const char* id;
        bool actual;
        bool expected;
    };
    // The sameWord rows fold case by code point, not by byte: C3 89 and C3 A9 are the two cases of
    // one letter, and the Kelvin sign E2 84 AA folds to a plain "k" although the byte lengths
    // differ. Bytes that are not valid UTF-8 match only themselves. "@" (0x40) and "`" (0x60)
    // differ just in the bit that separates ASCII letter cases, so a comparison that masks this
    // bit without checking for letters would fail here.
    const Case cases[] = {
        {"sameWord-1.case", sameWord("Select", "SELECT"), true},
        {"sameWord-1.length", sameWord("SELECT", "SELECT "), false},
        {"sameWord-1.unicode", sameWord("\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89"), true},
        {"sameWord-1.invalid-utf8", sameWord("a\xFF", "A\xFF"), true},
        {"sameWord-1.invalid-differs", sameWord("a\xFF", "a\xFE"), false},
        {"sameWord-1.ascii-then-unicode", sameWord("Keyt\xC3\xA9", "KEYT\xC3\x89"), true},
        {"sameWord-1.kelvin-sign", sameWord("key", "\xE2\x84\xAA" "EY"), true},
        {"sameWord-1.longer-unicode", sameWord("ab", "AB\xC3\xA9"), false},
        {"sameWord-1.first-letter", sameWord("Select", "Delete"), false},
        {"sameWord-1.first-letter-case", sameWord("delete", "Delete"), true},
        {"sameWord-1.punctuation-one-bit-apart", sameWord("@x", "`x"), false},
        {"sameWord-1.empty", sameWord("", "a"), false},
        {"sameWord-1.both-empty", sameWord("", ""), true},
        {"sameText-1.case", sameText("Order By", "ORDER BY"), true},
        {"containsText-1.found", containsText("@JOIN@", "@from@join@on@"), true},
        {"containsText-1.missing", containsText("@JOI@", "@from@join@"), false},
        {"startsWith-1.yes", startsWithText("SELECT TOP", "select"), true},
        {"startsWith-1.longer", startsWithText("SEL", "select"), false},
        {"endsWith-1.yes", endsWithText("abc.", "."), true},
        {"endsWith-1.empty-suffix", endsWithText("abc", ""), false},
        {"endsWith-1.longer", endsWithText("c", "abc"), false},
        {"singleChar-1.yes", isSingleChar("(", '('), true},
        {"singleChar-1.two", isSingleChar("((", '('), false},
    };
    // The calls already ran while the table was built; the loop only compares, and the id tells
    // which row failed.
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.id;
    // Unlike sameWord, this helper changes ASCII letters alone: the two bytes C3 89 come back as
    // they were.
    EXPECT_EQ(asciiLowerCase("AbC\xC3\x89"), "abc\xC3\x89");
}

TEST(TesselStrings, TryParseCountAndReplace) {
    int32_t n = 0;
    EXPECT_TRUE(tryParseCount("12", n));
    EXPECT_EQ(n, 12);
    EXPECT_TRUE(tryParseCount("-3", n));
    EXPECT_EQ(n, -3);
    // The whole text must be a number: an empty text, a letter before or after the digits, and
    // 99999999999, which exceeds the int32_t maximum of 2147483647, are all refused. What n holds
    // after a refusal is not checked.
    EXPECT_FALSE(tryParseCount("", n));
    EXPECT_FALSE(tryParseCount("x12", n));
    EXPECT_FALSE(tryParseCount("1a", n));
    EXPECT_FALSE(tryParseCount("99999999999", n));

    // The replacement contains the text searched for, so the scan has to go on behind what it
    // inserted; starting again at the new "--" would find a "-" for ever. The result arrives both
    // in the first argument and in the last.
    std::string text = "a-b-c", result;
    replaceAllText(text, "-", "--", result);
    EXPECT_EQ(text, "a--b--c");
    EXPECT_EQ(result, text);

    std::vector<std::string> parts;
    // With false, empty pieces are dropped, so the outer separators and the doubled one leave no
    // trace. With true, the call below keeps the empty piece before the leading "@" and the one
    // between the two in the middle.
    TTessel::myStrToStrings("@a@@b@", "@", false, parts);
    EXPECT_EQ(parts, (std::vector<std::string>{"a", "b"}));
    TTessel::myStrToStrings("@a@@b", "@", true, parts);
    EXPECT_EQ(parts, (std::vector<std::string>{"", "a", "", "b"}));
}

TEST(TesselTokenizer, EveryDelimiterIsATokenAndNoCharacterIsLost) {
    // The literal is split after \x0B because a hex escape takes in all hex digits that follow,
    // and "d" is one. The vertical tab is no separator, so "c", the tab and "d" stay one token,
    // while the two blanks give two tokens.
    TStringTokenizer tk(
        "a+b  c\x0B"
        "d(e)",
        tokenSeparatorArray());
    const std::vector<std::string_view> expected = {"a",
                                               "+",
                                               "b",
                                               " ",
                                               " ",
                                               "c\x0B"
                                               "d",
                                               "(",
                                               "e",
                                               ")"};
    EXPECT_EQ(tk.tokens, expected);
    EXPECT_EQ(tk.countTokens(), 9);
    std::string joined;
    while (tk.hasMoreTokens()) joined += tk.nextToken();
    // Joining the tokens must give back the input byte for byte, which holds only if separators
    // are returned as tokens too.
    EXPECT_EQ(joined, tk.text);
    EXPECT_EQ(tokenSeparatorArray().size(), 26u);
}

TEST(TesselAtList, MembershipMatchesTheTextSearch) {
    TAtList list;
    list.assign("@FROM@Order By@");
    // The appended text has no leading "@" because the list already ends with one; together they
    // read "@FROM@Order By@JOIN@".
    list.append("JOIN@");
    // The words include odd ones on purpose. "FROM@Order By" becomes the needle "@FROM@Order By@",
    // which is in the text, so contains must accept a word that spans two entries. The empty word
    // becomes "@@", which is not in the text, and "FRO" fails because an entry has to match as a
    // whole.
    for (const char* word : {"from", "ORDER BY", "join", "FRO", "", "@FROM", "FROM@Order By"}) {
        std::string needle = "@";
        needle.append(word).push_back('@');
        EXPECT_EQ(list.contains(word), containsText(needle, list.text())) << word;
    }
    // Lists with the same text share what is built from it: changing one leaves the other.
    TAtList same, other;
    same.assign("@FROM@Order By@JOIN@");
    other.assign("@FROM@Order By@JOIN@");
    other.append("WHERE@");
    EXPECT_TRUE(other.contains("where"));
    EXPECT_FALSE(same.contains("where"));
    EXPECT_TRUE(same.contains("join"));
    // Emptying a list must also drop the lookup built for its former text, while the other list,
    // whose text was once equal, still answers from its own.
    other.assign("");
    EXPECT_FALSE(other.contains("from"));
    EXPECT_FALSE(other.contains(""));
    EXPECT_TRUE(same.contains("from"));
}

TEST(TesselKeywords, TableIsCompleteAndPatternsCompile) {
    TTessel t;
    // The pointers refer to members of t in the order of the .def file. The messages below count
    // on entry k being keyword k + 1, so a row out of order there would make them name the wrong
    // keyword.
    std::vector<const std::string*> texts = {
#define ZANT_TESSEL_KW(n, text, role) &t.kw##n,
#include "fallback/tessel_keywords.def"
#undef ZANT_TESSEL_KW
    };
    // An ASSERT, since the loops below index up to 298 and would read past the end of a shorter
    // table.
    ASSERT_EQ(texts.size(), 299u);
    for (std::size_t k = 0; k < texts.size(); ++k) EXPECT_FALSE(texts[k]->empty()) << k + 1;
    // Indexes 266 to 298 are kw267 to kw299, the 33 entries that hold regular expressions; the
    // entries before them are not compiled here.
    for (std::size_t k = 266; k < 299; ++k) {
        std::string error;
        EXPECT_TRUE(RegExpr::Compiles(*texts[k], true, &error)) << "kw" << k + 1 << ": " << error;
        EXPECT_TRUE(RegExpr::Compiles(*texts[k], false, &error)) << "kw" << k + 1 << ": " << error;
    }
    // Every pattern runs to an end on a 1 MB subject, whatever its shape.
    std::string subject = "WITH c AS (";
    while (subject.size() < (1u << 20)) subject += " aaaaaaa (";
    // The search results are ignored: what counts is that each call returns. The first subject
    // opens brackets that are never closed, the second is 1,048,576 times the same letter; both
    // invite a backtracking matcher to retry from a great many positions.
    for (std::size_t k = 266; k < 299; ++k) {
        RegExpr::Search(*texts[k], subject, true);
        RegExpr::Search(*texts[k], std::string(1 << 20, 'a'), true);
    }
    // "@"-lists begin and end with "@"; the joined function texts too.
    for (const std::string* list : {&t.kw083, &t.kw084, &t.kw085}) {
        EXPECT_EQ(list->front(), '@');
        EXPECT_EQ(list->back(), '@');
    }
    for (const TAtList* list :
         {&t.subqueryLeadWords, &t.lineStartSpWords, &t.statementStartWords}) {
        EXPECT_EQ(list->text().front(), '@');
        EXPECT_EQ(list->text().back(), '@');
        // A doubled "@" would be an empty entry, and the empty word, searched as "@@", would then
        // count as a member of the list.
        EXPECT_EQ(list->text().find("@@"), std::string::npos);
    }
    EXPECT_EQ(t.generalFunctionText.front(), '@');
    EXPECT_EQ(t.teradataFunctionText.back(), '@');
    // Texts the setters and the options compare with.
    EXPECT_EQ(t.kw097, "oneSpaceAroundEqual");
    EXPECT_EQ(t.kw096, "noSpacesAroundEqual");
    // A set drops duplicates, so the size of 4 checked below proves that the four mode texts
    // differ from one another.
    const std::set<std::string> bracketModes = {t.kw088, t.kw089, t.kw090, t.kw091};
    EXPECT_TRUE(bracketModes.count("oneSpaceAroundBracket"));
    EXPECT_TRUE(bracketModes.count("noSpacesAroundBracket"));
    EXPECT_EQ(bracketModes.size(), 4u);
    EXPECT_EQ(t.kw247, t.outputLanguage);  // the default language leaves quotes as written
    EXPECT_NE(t.kw247, t.kw258);
    EXPECT_NE(t.kw077, "1");
    EXPECT_NE(t.kw077, "n");
    EXPECT_NE(t.kw101, t.kw102);
    EXPECT_NE(t.kw103, t.kw104);
}

TEST(TesselKeywords, FunctionNamesFollowTheVendor) {
    auto general = Analyse("select 1", DbVOracle);
    auto teradata = Analyse("select 1", dbvTeradata);
    // functionNames is a pointer that depends on the vendor, so the set has to be taken from the
    // same object after its analysis. The lookup ignores case and needs the whole name: "coalesc"
    // is refused below.
    EXPECT_TRUE(general->isFunction("nvl", *general->functionNames));
    EXPECT_FALSE(general->isFunction("ZEROIFNULL", *general->functionNames));
    EXPECT_TRUE(teradata->isFunction("zeroifnull", *teradata->functionNames));
    EXPECT_TRUE(teradata->isFunction("COALESCE", *teradata->functionNames));
    EXPECT_FALSE(teradata->isFunction("coalesc", *teradata->functionNames));
}

TEST(TesselKeywords, PatternsRecogniseStatementStarts) {
    struct Case {
        const char* id;
        TDbVendor vendor;
        const char* text;
        const char* master;  // the text of the first token, a master keyword
    };
    // A phrase of several words must end up as one token with single blanks between the words, so
    // "create  table" gives "create table". The letter case stays as written because Analyse turns
    // keywordUpperCase off by default. For the CTE the token is WITH alone, without the name and
    // column list behind it.
    const Case cases[] = {
        {"master-1.view", DbVOracle, "CREATE OR REPLACE VIEW v AS SELECT 1 FROM dual",
         "CREATE OR REPLACE VIEW"},
        {"master-1.table", DbVGeneric, "create  table t (a int)", "create table"},
        {"master-1.index", DbVMssql, "CREATE UNIQUE CLUSTERED INDEX i ON t (a)",
         "CREATE UNIQUE CLUSTERED INDEX"},
        {"master-1.sequence", DbVOracle, "create sequence s start with 1", "create sequence"},
        {"master-1.cte", DbVPostgresql, "WITH c (a, b) AS (SELECT 1, 2) SELECT * FROM c", "WITH"},
        {"master-1.table-variable", DbVMssql, "DECLARE @t TABLE (a int)", "DECLARE @t TABLE"},
        {"master-1.execute", DbVMssql, "EXECUTE dbo.p 1", "EXECUTE"},
        {"master-1.alter-view", DbVMssql, "ALTER VIEW v AS SELECT 1", "ALTER VIEW"},
        {"master-1.collect", dbvTeradata, "COLLECT STATISTICS ON t COLUMN a", "COLLECT STATISTICS"},
        {"master-1.multiset", dbvTeradata, "CREATE MULTISET VOLATILE TABLE t (a int)",
         "CREATE MULTISET VOLATILE TABLE"},
        {"master-1.mysql-view", DbVMysql, "CREATE ALGORITHM = MERGE VIEW v AS SELECT 1",
         "CREATE ALGORITHM = MERGE VIEW"},
        {"master-1.load", DbVMysql, "LOAD DATA LOCAL INFILE 'f' INTO TABLE t",
         "LOAD DATA LOCAL INFILE"},
    };
    for (const Case& c : cases) {
        auto t = Analyse(c.text, c.vendor);
        // Merging leaves empty positions behind, so the first remaining token is looked up instead
        // of taking position 1. front() needs at least one token, which means that a row with a
        // blank text cannot be added.
        const int32_t first = Positions(*t).front();
        EXPECT_EQ(t->tokenText[first], c.master) << c.id << "\n" << Dump(*t);
        EXPECT_TRUE(t->masterKeyword[first]) << c.id << "\n" << Dump(*t);
    }
    // "EXECUTE AS" in a routine heading starts nothing.
    auto t = Analyse("WITH EXECUTE AS CALLER", DbVMssql);
    EXPECT_FALSE(t->masterKeyword[Find(*t, "EXECUTE")]) << Dump(*t);
}

TEST(TesselOptions, SynchronisationSetsTheFixedAndCopiedValues) {
    TTessel t;
    TTesselSettings s;
    s.IdentLen = 3;
    s.UseTab = true;
    s.SelectItemInNewLine = false;
    s.Select_FromclauseJoinOnInNewline = false;
    s.WSPadding_OperatorArithmetic = false;
    // These two fields get values that differ from the expected ones before the call, so the
    // checks below show that synchronising overwrites them and does not just leave defaults in
    // place.
    t.alignSimilarOperators = true;
    t.userWordsA = "@x@";
    t.synchronizeFormatOptions(s);
    EXPECT_EQ(t.indentSize, 3);
    EXPECT_TRUE(t.useTab);
    EXPECT_EQ(t.lineWidth, 9999);
    EXPECT_TRUE(t.breakCaseExpression);
    EXPECT_FALSE(t.alignListColumns);
    EXPECT_EQ(t.aliasColumn, 60);
    EXPECT_EQ(t.shortStatementLength, 10);
    EXPECT_TRUE(t.indentByLongestKeyword);
    EXPECT_FALSE(t.alignSimilarOperators);
    EXPECT_FALSE(t.caseThenInNewline);
    EXPECT_FALSE(t.blankLinesAroundSeparatorWords);
    EXPECT_FALSE(t.itemInNewLine);
    EXPECT_FALSE(t.joinOnInNewline);
    EXPECT_FALSE(t.subqueryFirstKeywordInNewline);
    EXPECT_FALSE(t.sqlLinebreakAfterConditionLeftParen);
    EXPECT_EQ(t.operatorSpacing, t.kw096);
    EXPECT_EQ(t.bracketSpacing, t.kw098);
    EXPECT_EQ(t.commaSpacing, t.kw099);
    EXPECT_TRUE(t.userWordsA.empty());
    EXPECT_FALSE(t.removeRedundantBrackets);
}

TEST(TesselOptions, TheSevenValuesComeFromTheEngineOptions) {
    // gFmtOpt is global, so the scope object is declared before the first setter and lives until
    // the end of the test.
    zant::testing::FmtOptScope scope;
    gFmtOpt->SetIdentLen(5);
    gFmtOpt->SetUseTab(true);
    gFmtOpt->SetSelectItemInNewLine(true);
    gFmtOpt->SetSelect_Columnlist_Comma(lfNolinebreakComma);
    gFmtOpt->SetLinefeedsAndOr_options(lfAfterAndOr);
    gFmtOpt->SetSelect_FromclauseJoinOnInNewline(false);
    gFmtOpt->SetWSPadding_OperatorArithmetic(false);
    TTessel t;
    // The overload without an argument reads gFmtOpt, so the setters have to run before it; later
    // changes to the global would not reach t through this call.
    t.synchronizeFormatOptions();
    EXPECT_EQ(t.indentSize, 5);
    EXPECT_TRUE(t.useTab);
    EXPECT_TRUE(t.itemInNewLine);
    EXPECT_TRUE(t.commaBeforeItem);  // no line break at the comma still stacks with a leading one
    EXPECT_FALSE(t.commaAfterItem);
    EXPECT_TRUE(t.linebreakAfterAndOr);
    EXPECT_FALSE(t.linebreakBeforeAndOr);
    EXPECT_FALSE(t.joinOnInNewline);
    EXPECT_EQ(t.operatorSpacing, t.kw096);
}

TEST(TesselOptions, CommaAndConnectiveStyles) {
    struct CommaCase {
        TLinefeedsCommaOption option;
        bool before, after, outdent;
    };
    // Every comma style but the trailing one stacks the list with a leading comma.
    for (const CommaCase& c :
         {CommaCase{lfAfterComma, false, true, false}, CommaCase{lfBeforeComma, true, false, true},
          CommaCase{lfbeforeCommaWithSpace, true, false, true},
          CommaCase{lfNolinebreakComma, true, false, true}}) {
        // A new object and new settings for each style, so that no flag set by the style before
        // can hide a missing reset.
        TTessel t;
        TTesselSettings s;
        s.Select_Columnlist_Comma = c.option;
        t.synchronizeFormatOptions(s);
        EXPECT_EQ(t.commaBeforeItem, c.before) << EnumName(c.option);
        EXPECT_EQ(t.commaAfterItem, c.after) << EnumName(c.option);
        EXPECT_EQ(t.outdentLeadingComma, c.outdent) << EnumName(c.option);
    }
    struct AndOrCase {
        TLinefeedsAndOrOption option;
        bool before, after, unaligned;
    };
    // Here the style without line breaks sets neither flag, unlike the comma style of that kind,
    // which counts as a leading comma. The unaligned flag goes with the break before the
    // connective.
    for (const AndOrCase& c :
         {AndOrCase{lfbeforeAndOr, true, false, true}, AndOrCase{lfAfterAndOr, false, true, false},
          AndOrCase{lfNolinebreak, false, false, false}}) {
        TTessel t;
        TTesselSettings s;
        s.LinefeedsAndOr_options = c.option;
        t.synchronizeFormatOptions(s);
        EXPECT_EQ(t.linebreakBeforeAndOr, c.before) << EnumName(c.option);
        EXPECT_EQ(t.linebreakAfterAndOr, c.after) << EnumName(c.option);
        EXPECT_EQ(t.andOrUnaligned, c.unaligned) << EnumName(c.option);
    }
}

TEST(TesselDriver, EmptyAndBlankTextsGiveNoTokens) {
    for (const char* text : {"", "   ", "\r\n\r\n", " \t\n"}) {
        auto t = Analyse(text);
        EXPECT_TRUE(Positions(*t).empty()) << Dump(*t);
        EXPECT_EQ(testtools::DumpTessel(*t), "");
    }
}

TEST(TesselDriver, CapacitiesWithoutBracketsOrMasterKeywords) {
    auto t = Analyse("a = b");
    EXPECT_EQ(t->statementCapacity, 10);
    EXPECT_EQ(t->blockCapacity, 20);
    auto u = Analyse("select (a) from (t)");
    EXPECT_EQ(u->statementCapacity, 11);
    // The sum is two bracket pairs, the statement capacity of 11 and 10 spare, which makes 23.
    // Without brackets the same sum is 0 + 10 + 10, the 20 expected for the first text.
    EXPECT_EQ(u->blockCapacity, 2 + 11 + 10);
}

TEST(TesselDriver, BlankStringsHoldUpTo200Blanks) {
    auto t = Analyse("x");
    // The index is the length of the string, so lengths 0 to 200 need 201 entries. An ASSERT,
    // because entry 200 is read next.
    ASSERT_EQ(t->blankStrings.size(), 201u);
    EXPECT_EQ(t->blankStrings[200], std::string(200, ' '));
    EXPECT_EQ(t->blankStrings[0], "");
}

TEST(TesselDriver, VendorWordsAreAddedToTheObjectsOwnLists) {
    auto mssql = Analyse("select 1", DbVMssql);
    EXPECT_TRUE(mssql->joinKeywords.contains("CROSS APPLY"));
    EXPECT_TRUE(mssql->subqueryLeadWords.contains("outer apply"));
    // Created after the SQL Server object on purpose: if the vendor words went into something
    // shared between objects, CROSS APPLY would turn up here. The LIMIT check at the end does the
    // same with the MySQL object, which is analysed after this one.
    auto fresh = Analyse("select 1", DbVOracle);
    EXPECT_FALSE(fresh->joinKeywords.contains("CROSS APPLY"));
    EXPECT_TRUE(fresh->clauseKeywords.contains("CONNECT BY"));
    auto mysql = Analyse("select 1", DbVMysql);
    EXPECT_TRUE(mysql->clauseKeywords.contains("LIMIT"));
    EXPECT_FALSE(fresh->clauseKeywords.contains("LIMIT"));
}

}  // namespace
