// The fallback formatter's option setters and its JSON option tree.
#include <sstream>

#include "tessel_fixture.h"

using namespace zant;

namespace {

// Checks that option values, given to the setters directly or read from a JSON tree, end up in the
// right formatter fields. The first tests call single setters and look at the fields each one
// changes, including those that two setters share. The later ones build a complete tree with
// OptionTree and pass it through setFormatOptionFromJson, first intact and then damaged in one
// place. Fields are mostly preset to a value other than the expected one, so that a setter which
// does nothing is noticed.
TEST(TesselSetters, ListStyleAndCommaPosition) {
    // Both comma fields depend on the style as well as the comma text: unless the style is
    // "stacked", both end up false. Letter case is ignored but blanks are not, so "STACKED"
    // matches and "stacked " does not.
    struct Case {
        const char* id;
        const char* style;
        const char* comma;
        bool before, after;
    } cases[] = {
        {"list-1.stacked", "stacked", "after_item", false, true},
        {"list-1.leading", "stacked", "before_item_inside_list", true, false},
        {"list-1.outside", "stacked", "before_item_outside_list", true, false},
        {"list-1.n-space", "stacked", "before_item_outside_list_with_n_space", true, false},
        {"list-2.capitals", "STACKED", "BEFORE_ITEM_INSIDE_LIST", true, false},
        {"list-3.trailing-blank", "stacked ", "before_item_inside_list", false, false},
        {"list-3.wrapped", "wrapped", "before_item_inside_list", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TTessel t;
        // Both fields start as the opposite of the expected result. Where both should be false,
        // the setter therefore has to clear them and may not just leave them alone.
        t.commaBeforeItem = !c.before;
        t.commaAfterItem = !c.after;
        t.outdentLeadingComma = true;
        t.fmt001_fmt003(c.style, c.comma);
        EXPECT_EQ(t.commaBeforeItem, c.before);
        EXPECT_EQ(t.commaAfterItem, c.after);
        EXPECT_TRUE(t.outdentLeadingComma);  // not recomputed
    }
}

TEST(TesselSetters, ConnectiveStyles) {
    // In each row exactly one of before and after is true. The unaligned flag is false only for
    // the two styles that align with the main keyword; the "outside" style keeps it true.
    struct Case {
        const char* style;
        bool before, after, unaligned;
    } cases[] = {
        {"at_the_begin_of_line", true, false, true},
        {"at_the_begin_of_line_outside", true, false, true},
        {"at_the_begin_of_line_left_align_with_main_keyword", true, false, false},
        {"At_The_Begin_Of_Line_Right_Align_With_Main_Keyword", true, false, false},
        {"at_the_end_of_line", false, true, false},
        {"", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        TTessel t;
        t.linebreakBeforeAndOr = !c.before;
        t.linebreakAfterAndOr = !c.after;
        t.andOrUnaligned = !c.unaligned;
        t.fmt019(c.style);
        EXPECT_EQ(t.linebreakBeforeAndOr, c.before);
        EXPECT_EQ(t.linebreakAfterAndOr, c.after);
        EXPECT_EQ(t.andOrUnaligned, c.unaligned);
    }
}

TEST(TesselSetters, JoinsMainKeywordsSpacingAndIndent) {
    TTessel t;
    // Preset to true to show that fmt013(0) clears this field together with indentJoin.
    t.indentJoinOn = true;
    t.fmt013(0);
    EXPECT_FALSE(t.indentJoin);
    EXPECT_FALSE(t.indentJoinOn);
    t.fmt013(2);
    // fmt090 moves indentJoinOn alone: with 0 it is false while indentJoin stays true, and with 1
    // it comes on.
    t.fmt090(0);
    EXPECT_TRUE(t.indentJoin);
    EXPECT_FALSE(t.indentJoinOn);
    t.fmt090(1);
    EXPECT_TRUE(t.indentJoinOn);

    // Each round first switches both fields on, so the second call has something to clear. "Right"
    // matches despite its capital, but "RIGHT " with its trailing blank counts as another value.
    for (const char* other : {"left", "none", "RIGHT "}) {
        t.fmt088("Right");
        EXPECT_TRUE(t.doubleIndentStatementBody);
        EXPECT_TRUE(t.rightAlignMainKeyword);
        t.fmt088(other);
        EXPECT_FALSE(t.doubleIndentStatementBody) << other;
        EXPECT_FALSE(t.rightAlignMainKeyword) << other;
    }

    // The spacing texts select the mode texts of the layout.
    t.fmt094(false);
    EXPECT_EQ(t.operatorSpacing, t.kw096);
    t.fmt094(true);
    EXPECT_EQ(t.operatorSpacing, t.kw097);
    // fmt095 and fmt099 write the same field, bracketSpacing, so whichever is called last decides.
    t.fmt095(false);
    EXPECT_EQ(t.bracketSpacing, t.kw088);
    t.fmt099(true);
    EXPECT_EQ(t.bracketSpacing, t.kw091);

    // The size is kept in 16 bits with a sign: 65536 + 3 loses its upper part and leaves 3, while
    // -1 stays -1.
    t.fmt124(65536 + 3);
    EXPECT_EQ(t.indentSize, 3);
    t.fmt124(-1);
    EXPECT_EQ(t.indentSize, -1);
    t.fmt038(0);
    EXPECT_FALSE(t.indentSubquery);
    // Zero switches the option off, and a negative number counts as on just like a positive one.
    t.fmt038(-5);
    EXPECT_TRUE(t.indentSubquery);
}

// The option tree with every member; `changes` replaces pieces of it.
std::string OptionTree(const std::string& listStyle = R"("stacked")",
                       const std::string& joinIndent = "2", const std::string& tail = "") {
    // Both values are pasted in as raw JSON, so a text must bring its own quotes. That lets a
    // caller change the type as well as the value: 2 gives a number, "2" in quotes gives a string.
    return R"({"formatOptions": {
      "select": {
        "selectList": {"listStyle": {"fmt001_select_list_style": )" +
           listStyle + R"(,
                                      "fmt003_select_list_comma_option": "before_item_inside_list"}},
        "fromClauseJoin": {"joinKeywordIndention": {"fmt013_join_indent": )" +
           joinIndent + R"(},
                           "onKeywordInNewline": {"fmt016_join_on_in_newline": false}},
        "whereClause": {"ANDORStyle": {"fmt019_where_condition_andor": "at_the_end_of_line"}},
        "selectAsSubquery": {"fmt033_subquery_start_parenthesis_in_newline": false,
                             "fmt035_subquery_end_parenthesis_in_newline": true,
                             "fmt037_subquery_select_keyword_in_newline": true}},
      "insert": {"parenthesisOfColumnList": {
        "fmt044_insert_column_list_start_parenthesis_in_newline": false,
        "fmt046_insert_column_list_end_parenthesis_in_newline": true,
        "fmt048_insert_column_list_first_column_in_newline": true}},
      "caseExpression": {"thenKeywordInNewline": {"fmt081_case_then_in_newline": true}},
      "indentation": {"genericRule": {"fmt124_indent_generic": 3}},
      "alignments": {"mainKeywords": {"fmt088_align_main_keyword": "right"},
                     "selectListColumnAlias": {"fmt089_align_as_keyword_in_select_list": false},
                     "PLSQLOperators": {"fmt091_align_similar_operators": true}},
      "whitespacePadding": {
        "operatorInArithmeticExpression": {"fmt094_space_around_operator": false},
        "parameterDefinition": {"fmt095_space_around_parameter_declaration": true}})" +
           tail + R"(}})";
}

TEST(TesselJsonOptions, EveryMemberReachesItsSetter) {
    TTessel t;
    t.synchronizeFormatOptions(TTesselSettings());
    // These two have no member in the tree. Presetting them shows that reading the options sets
    // them itself, to true and 60.
    t.breakCaseExpression = false;
    t.aliasColumn = 1;
    std::istringstream in(OptionTree());
    t.setFormatOptionFromJson(in);
    EXPECT_TRUE(t.breakCaseExpression);
    EXPECT_FALSE(t.alignListColumns);
    EXPECT_EQ(t.aliasColumn, 60);
    EXPECT_EQ(t.shortStatementLength, 10);
    EXPECT_TRUE(t.commaBeforeItem);
    EXPECT_FALSE(t.commaAfterItem);
    EXPECT_TRUE(t.indentJoin);
    EXPECT_FALSE(t.joinOnInNewline);
    EXPECT_FALSE(t.linebreakBeforeAndOr);
    EXPECT_TRUE(t.linebreakAfterAndOr);
    EXPECT_FALSE(t.subqueryLeftParenInNewline);
    EXPECT_TRUE(t.subqueryRightParenInNewline);
    EXPECT_TRUE(t.subqueryFirstKeywordInNewline);
    EXPECT_FALSE(t.columnListLeftParenInNewline);
    EXPECT_TRUE(t.columnListRightParenInNewline);
    EXPECT_TRUE(t.columnListFirstItemInNewline);
    EXPECT_TRUE(t.caseThenInNewline);
    EXPECT_EQ(t.indentSize, 3);
    EXPECT_TRUE(t.rightAlignMainKeyword);
    EXPECT_FALSE(t.alignColumnAlias);
    EXPECT_TRUE(t.alignSimilarOperators);
    EXPECT_EQ(t.operatorSpacing, t.kw096);
    EXPECT_EQ(t.bracketSpacing, t.kw091);
}

TEST(TesselJsonOptions, FailuresKeepWhatEarlierStepsSet) {
    // The documents fail in different ways: some are not valid JSON, one lacks a member, some hold
    // a value of the wrong type or range, and one has an array at the top. 4294967296 is 2 to the
    // power 32, one more than 32 bits can hold.
    struct Case {
        const char* id;
        std::string document;
    } cases[] = {
        {"json-1.not-json", "{\"formatOptions\": "},
        {"json-1.trailing-text", OptionTree() + " x"},
        {"json-1.comment", "/* c */" + OptionTree()},
        {"json-2.missing-member",
         [] {
             std::string d = OptionTree();
             // The 29 characters replaced are the member name with its two quotes. The value after
             // it stays, so the document is still valid JSON and only the lookup of the name
             // fails.
             d.replace(d.find("\"fmt081_case_then_in_newline\""), 29, "\"fmt081_case_then\"");
             return d;
         }()},
        {"json-3.text-for-number", OptionTree(R"("stacked")", R"("2")")},
        {"json-3.number-for-text", OptionTree("1")},
        {"json-3.fraction-for-number", OptionTree(R"("stacked")", "2.5")},
        {"json-3.too-large", OptionTree(R"("stacked")", "4294967296")},
        {"json-4.not-an-object", "[1, 2]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TTessel t;
        t.synchronizeFormatOptions(TTesselSettings());
        t.breakCaseExpression = false;
        t.commaBeforeItem = false;
        // The undamaged tree would set this field to true and the indent size to 3, so finding
        // false and 7 afterwards proves that neither member was applied.
        t.caseThenInNewline = false;
        t.indentSize = 7;
        std::istringstream in(c.document);
        EXPECT_THROW(t.setFormatOptionFromJson(in), TTesselOptionError);
        // Step 1 has run; the members after the failing one have not.
        EXPECT_TRUE(t.breakCaseExpression);
        EXPECT_FALSE(t.caseThenInNewline);
        EXPECT_EQ(t.indentSize, 7);
    }
    // A member after the list style failed: the list style set before it stays.
    TTessel t;
    t.commaBeforeItem = false;
    t.caseThenInNewline = false;
    std::string d = OptionTree();
    // The 26 characters cover the name, the colon and the 3. A boolean now stands where a number
    // is needed, and the tree still parses.
    d.replace(d.find("\"fmt124_indent_generic\": 3"), 26, "\"fmt124_indent_generic\": true");
    std::istringstream in(d);
    EXPECT_THROW(t.setFormatOptionFromJson(in), EKxError);
    // Nothing is rolled back on failure: after the exception the formatter holds a mix of new and
    // old options.
    EXPECT_TRUE(t.commaBeforeItem);
    EXPECT_TRUE(t.caseThenInNewline);
}

}  // namespace
