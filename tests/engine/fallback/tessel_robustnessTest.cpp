// Scripts put together from SQL fragments at random (fixed seed), in every dialect: the analysis
// ends, and the tokens it leaves hold every character of the script that is not a blank, tab or
// line end, in order. Merges may only normalise the whitespace between the words they join.
#include <random>

#include "tessel_layout_fixture.h"

using namespace zant;
using namespace zant::testing_fallback;

namespace {

// Feeds random scripts to the formatter and checks that no token gets lost, moved or changed on
// the way. One test joins the analysed tokens again and compares them with the script, ignoring
// whitespace; the other lays the script out completely and compares the tokens of input and
// output. Both take their scripts from RandomScript and derive the dialect and options from the
// round number. With the seed fixed, a run with the same library repeats the same scripts in the
// same order.
std::string WithoutWhitespace(const std::string& text) {
    std::string out;
    // The vertical tab is not dropped, so the fragment that contains one must come through with
    // it. Whitespace inside literals and comments is dropped like the rest, so a change there does
    // not show in this comparison.
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\f' && c != '\b') out += c;
    return out;
}

// Quotes, brackets and comment marks stand here singly, so scripts often leave them open or close
// what was never opened. Fragments can also merge where no blank separates them: "/" followed by
// "*" opens a comment, and two "-" begin a line comment.
const char* const kFragments[] = {"select",
                                  "SELECT",
                                  "from",
                                  "where",
                                  "and",
                                  "or",
                                  "order",
                                  "by",
                                  "group",
                                  "left",
                                  "outer",
                                  "join",
                                  "on",
                                  "case",
                                  "when",
                                  "then",
                                  "else",
                                  "end",
                                  "begin",
                                  "declare",
                                  "create",
                                  "table",
                                  "or replace",
                                  "view",
                                  "procedure",
                                  "with",
                                  "(nolock)",
                                  "insert",
                                  "into",
                                  "values",
                                  "update",
                                  "set",
                                  "delete",
                                  "exec",
                                  "q",
                                  "'",
                                  "''",
                                  "\"",
                                  "`",
                                  "[",
                                  "]",
                                  "(",
                                  ")",
                                  "(+)",
                                  ",",
                                  ";",
                                  ".",
                                  "-",
                                  "--",
                                  "/",
                                  "*",
                                  "/*",
                                  "*/",
                                  "=",
                                  "<",
                                  ">",
                                  ":",
                                  "!",
                                  "|",
                                  "\\",
                                  "#1/2/2003#",
                                  "@v",
                                  "#t",
                                  "a",
                                  "b.c",
                                  "1",
                                  "2.5",
                                  "\xC3\xA9t\xC3\xA9",
                                  " ",
                                  "  ",
                                  "\t",
                                  "\n",
                                  "\r\n",
                                  "\f",
                                  "begin_no_format",
                                  "end_no_format",
                                  "REM",
                                  "go",
                                  "is",
                                  "not",
                                  "distinct",
                                  "matched",
                                  "union",
                                  "all",
                                  "x\x0By"};

// A script of 1 to 60 random fragments, some followed by a blank.
std::string RandomScript(std::mt19937& random) {
    // Both bounds are inclusive, hence the - 1 to stay within the array.
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kFragments) - 1);
    std::uniform_int_distribution<int> length(1, 60);
    std::bernoulli_distribution blank(0.6);
    std::string text;
    // The length is drawn once, before the first fragment, and is at least 1. All draws come from
    // one generator, so adding a fragment or changing the order of the draws gives different
    // scripts for the same seed.
    for (int k = length(random); k > 0; --k) {
        text += kFragments[pick(random)];
        // About four in ten fragments get no blank after them, which is what lets neighbours run
        // together into new tokens.
        if (blank(random)) text += ' ';
    }
    return text;
}

TEST(TesselRobustness, NoCharacterIsLostOrMoved) {
    const TDbVendor vendors[] = {DbVMssql, DbVOracle, DbVMysql,      DbVAccess, DbVGeneric,
                                 DbVDB2,   DbVSybase, DbVPostgresql, DbVMdx,    dbvTeradata};
    // One generator serves all rounds, so a round's script depends on the rounds before it and
    // cannot be produced alone. The failure message therefore prints the whole script.
    std::mt19937 random(20261214);
    for (int round = 0; round < 1500; ++round) {
        const std::string text = RandomScript(random);
        // The ten dialects take turns, 150 rounds each. Round 15, for example, runs DbVDB2 with
        // no-format zones and bracket removal on and block comments formatted, since 15 % 7 is 1.
        const TDbVendor vendor = vendors[round % std::size(vendors)];
        auto t = Analyse(text, vendor, [round](TTessel& x) {
            x.noFormatZones = round % 3 == 0;
            x.removeRedundantBrackets = round % 5 == 0;
            x.blockCommentsFormatted = round % 7 != 0;
        });
        std::string rebuilt;
        // Joining the texts in position order means that two swapped tokens show up as surely as a
        // missing one.
        for (int32_t p : Positions(*t)) rebuilt += t->tokenText[p];
        if (round % 5 == 0) {
            // Removing redundant brackets drops bracket pairs on purpose.
            std::string a, b;
            // Parentheses are left out of both sides, even those inside literals and comments, so
            // the two texts stay comparable while every other character is still checked.
            for (char c : WithoutWhitespace(text))
                if (c != '(' && c != ')') a += c;
            for (char c : WithoutWhitespace(rebuilt))
                if (c != '(' && c != ')') b += c;
            ASSERT_EQ(b, a) << "round " << round << " in " << EnumName(vendor) << "\n" << text;
        } else {
            // The assertion ends the test at the first failing round, so the message shows one
            // script with its tokens.
            ASSERT_EQ(WithoutWhitespace(rebuilt), WithoutWhitespace(text))
                << "round " << round << " in " << EnumName(vendor) << "\n"
                << text << "\n"
                << Dump(*t);
        }
    }
}

// The laid-out text of a random script reads as the same tokens in the same zones: the layout
// never joins, splits, drops or comments out a token, whatever the dialect and options.
TEST(TesselRobustness, LayoutKeepsEveryToken) {
    const TDbVendor vendors[] = {DbVMssql, DbVOracle, DbVMysql,      DbVAccess, DbVGeneric,
                                 DbVDB2,   DbVSybase, DbVPostgresql, DbVMdx,    dbvTeradata};
    std::mt19937 random(20261215);
    for (int round = 0; round < 1500; ++round) {
        const std::string text = RandomScript(random);
        const TDbVendor vendor = vendors[round % std::size(vendors)];
        // Some options travel in the settings and others are set on the formatter itself. Round 12
        // runs DbVMysql with select items on new lines, leading commas, ON kept off a new line, no
        // tabs, no-format zones, kept empty lines and one list item per line.
        TTesselSettings settings;
        settings.SelectItemInNewLine = round % 2 == 0;
        settings.Select_Columnlist_Comma = round % 3 == 0 ? lfBeforeComma : lfAfterComma;
        settings.Select_FromclauseJoinOnInNewline = round % 4 != 0;
        settings.UseTab = round % 5 == 0;
        const std::string output = Layout(
            text, vendor,
            [round](TTessel& x) {
                x.noFormatZones = round % 3 == 0;
                x.blockCommentsFormatted = round % 7 != 0;
                x.keepEmptyLines = round % 6 == 0;
                x.listItemsPerLine = 1 + round % 3;
            },
            settings);
        // A plain text comparison would not do here, because the layout may change the case of
        // keywords as well as the whitespace. The dialect is passed along because it decides how
        // both texts are split into tokens.
        ASSERT_TRUE(KeepsEveryToken(text, output, vendor))
            << "round " << round << " in " << EnumName(vendor);
    }
}

}  // namespace
