// TTessel's option setters and the JSON option tree that feeds them. The run itself takes its
// options from synchronizeFormatOptions (tessel.cpp); these are the entry points of a host that
// configures a TTessel of its own.
#include <limits>
#include <nlohmann/json.hpp>

#include "fallback/tessel.h"

namespace zant {

// The comma position counts only for the "stacked" style. With any other style both flags end
// false, so the list gets neither comma layout. With "stacked" exactly one of the two is true.
void TTessel::fmt001_fmt003(std::string_view style, std::string_view comma) {
    // A list that is not stacked, unless the style says "stacked".
    commaBeforeItem = false;
    commaAfterItem = false;
    if (sameWord(style, "stacked")) {
        commaAfterItem = true;
        // The three before-item positions share one layout: inside, outside and outside with
        // blanks all set commaBeforeItem alone.
        if (sameWord(comma, "before_item_inside_list") ||
            sameWord(comma, "before_item_outside_list") ||
            sameWord(comma, "before_item_outside_list_with_n_space")) {
            commaBeforeItem = true;
            commaAfterItem = false;
        }
    }
}

void TTessel::fmt002(bool value) { itemInNewLine = value; }

// Clears indentJoinOn as well, so a host that uses both setters must call fmt090 after this one,
// or its value is lost.
void TTessel::fmt013(int32_t value) {
    indentJoin = value > 0;
    indentJoinOn = false;
}

void TTessel::fmt016(bool value) { joinOnInNewline = value; }

// Both line-begin groups break before AND/OR and differ only in andOrUnaligned. A style that
// matches neither is not refused: it breaks after the operator.
void TTessel::fmt019(std::string_view style) {
    linebreakBeforeAndOr = false;
    linebreakAfterAndOr = true;
    andOrUnaligned = false;
    if (sameWord(style, "at_the_begin_of_line") ||
        sameWord(style, "at_the_begin_of_line_outside")) {
        linebreakBeforeAndOr = true;
        linebreakAfterAndOr = false;
        andOrUnaligned = true;
    }
    if (sameWord(style, "at_the_begin_of_line_left_align_with_main_keyword") ||
        sameWord(style, "at_the_begin_of_line_right_align_with_main_keyword")) {
        linebreakBeforeAndOr = true;
        linebreakAfterAndOr = false;
        andOrUnaligned = false;
    }
}

void TTessel::fmt033(bool value) { subqueryLeftParenInNewline = value; }
void TTessel::fmt035(bool value) { subqueryRightParenInNewline = value; }
void TTessel::fmt037(bool value) { subqueryFirstKeywordInNewline = value; }
// Any nonzero value turns this on, negative ones included, while fmt013 and fmt090 need a positive
// one: -2 gives true here and false there.
void TTessel::fmt038(int32_t value) { indentSubquery = value != 0; }
void TTessel::fmt044(bool value) { columnListLeftParenInNewline = value; }
void TTessel::fmt046(bool value) { columnListRightParenInNewline = value; }
void TTessel::fmt048(bool value) { columnListFirstItemInNewline = value; }
void TTessel::fmt081(bool value) { caseThenInNewline = value; }

// Two flags move together: "right" sets both, and any other text clears both.
void TTessel::fmt088(std::string_view style) {
    const bool right = sameWord(style, "right");
    doubleIndentStatementBody = right;
    rightAlignMainKeyword = right;
}

void TTessel::fmt089(bool value) { alignColumnAlias = value; }
void TTessel::fmt090(int32_t value) { indentJoinOn = value > 0; }
void TTessel::fmt091(bool value) { alignSimilarOperators = value; }

void TTessel::fmt094(bool value) {
    operatorSpacing = value ? "oneSpaceAroundEqual" : "noSpacesAroundEqual";
}

// There is a single bracketSpacing, and fmt096 to fmt099 forward here, so the last call among the
// five wins: fmt095(true) followed by fmt098(false) leaves "noSpacesAroundBracket".
void TTessel::fmt095(bool value) {
    bracketSpacing = value ? "oneSpaceAroundBracket" : "noSpacesAroundBracket";
}
void TTessel::fmt096(bool value) { fmt095(value); }
void TTessel::fmt097(bool value) { fmt095(value); }
void TTessel::fmt098(bool value) { fmt095(value); }
void TTessel::fmt099(bool value) { fmt095(value); }

void TTessel::fmt124(int32_t value) { indentSize = static_cast<int16_t>(value); }

namespace {

using nlohmann::json;

// The member `name` of the object at the dot-separated `path` from the root.
const json& memberAt(const json& root, std::string_view path, const char* name) {
    const json* node = &root;
    // Grows with each step, so an error names the path down to the segment that failed and not the
    // whole path asked for.
    std::string where;
    auto step = [&](std::string_view segment) {
        if (!where.empty()) where += '.';
        where += segment;
        // A scalar or array in the middle of the path is reported the same way as an absent
        // member.
        if (!node->is_object())
            throw TTesselOptionError("option tree: \"" + where + "\" is missing");
        const auto it = node->find(std::string(segment));
        if (it == node->end())
            throw TTesselOptionError("option tree: \"" + where + "\" is missing");
        node = &*it;
    };
    std::size_t from = 0;
    // For "a.b" the first pass takes "a" and sets from to 2, the second takes "b" and sets it to
    // 4, past the size of 3, which ends the loop. An empty path would still take one step, looking
    // for a member with an empty name.
    while (from <= path.size()) {
        const std::size_t dot = path.find('.', from);
        const std::size_t end = dot == std::string_view::npos ? path.size() : dot;
        step(path.substr(from, end - from));
        from = end + 1;
    }
    step(name);
    // The reference points into root, so it is good only while root lives and is not changed.
    return *node;
}

std::string textAt(const json& root, std::string_view path, const char* name) {
    const json& value = memberAt(root, path, name);
    // Checked before get, so a wrong type surfaces as TTesselOptionError and not as the library's
    // own exception.
    if (!value.is_string())
        throw TTesselOptionError(std::string("option tree: \"") + name + "\" is not a text");
    return value.get<std::string>();
}

bool flagAt(const json& root, std::string_view path, const char* name) {
    const json& value = memberAt(root, path, name);
    // Only JSON true and false pass; 0, 1 and "true" are refused.
    if (!value.is_boolean())
        throw TTesselOptionError(std::string("option tree: \"") + name + "\" is not a Boolean");
    return value.get<bool>();
}

int32_t numberAt(const json& root, std::string_view path, const char* name) {
    const json& value = memberAt(root, path, name);
    // The library counts unsigned numbers as integers too, so they are tested first and in their
    // own type. Read as int64_t, 18446744073709551615 would become -1 and seem to fit. A number
    // written with a fraction, such as 4.0, is a float and is refused.
    const bool fits =
        (value.is_number_unsigned() &&
         value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) ||
        (value.is_number_integer() && !value.is_number_unsigned() &&
         value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
         value.get<int64_t>() <= std::numeric_limits<int32_t>::max());
    if (!fits)
        throw TTesselOptionError(std::string("option tree: \"") + name +
                                 "\" is not a 32-bit integer");
    return static_cast<int32_t>(value.get<int64_t>());
}

}  // namespace

// Options are written as they are read, with no rollback: when a member is missing or has the
// wrong type, the setters already called keep their effect. The fixed values of step 1 are set
// before parsing and so stay even if the text is not JSON.
void TTessel::setFormatOptionFromJson(std::istream& in) {
    // 1.
    breakCaseExpression = true;
    alignListColumns = false;
    aliasColumn = 60;
    shortStatementLength = 10;
    // 2. One strict JSON document, comments and trailing text refused.
    json root;
    try {
        root = json::parse(in, nullptr, true, false);
    } catch (const json::exception& e) {
        // Rethrown so that a syntax error and a bad member reach the caller as the same exception
        // type.
        throw TTesselOptionError(std::string("option tree: not a JSON document: ") + e.what());
    }
    // 3. The members in their order, each handed to its setter.
    const std::string list = "formatOptions.select.selectList.listStyle";
    // The comma option is required even when the style is not "stacked" and ignores it.
    const std::string comma = textAt(root, list, "fmt003_select_list_comma_option");
    fmt001_fmt003(textAt(root, list, "fmt001_select_list_style"), comma);
    // This also leaves indentJoinOn false, as nothing later in the load sets it; a host that wants
    // it calls fmt090 after loading.
    fmt013(numberAt(root, "formatOptions.select.fromClauseJoin.joinKeywordIndention",
                    "fmt013_join_indent"));
    fmt016(flagAt(root, "formatOptions.select.fromClauseJoin.onKeywordInNewline",
                  "fmt016_join_on_in_newline"));
    // Only the type of a style is checked here; an unknown text falls to the setter's default
    // branch.
    fmt019(textAt(root, "formatOptions.select.whereClause.ANDORStyle",
                  "fmt019_where_condition_andor"));
    const std::string subquery = "formatOptions.select.selectAsSubquery";
    fmt033(flagAt(root, subquery, "fmt033_subquery_start_parenthesis_in_newline"));
    fmt035(flagAt(root, subquery, "fmt035_subquery_end_parenthesis_in_newline"));
    fmt037(flagAt(root, subquery, "fmt037_subquery_select_keyword_in_newline"));
    const std::string columns = "formatOptions.insert.parenthesisOfColumnList";
    fmt044(flagAt(root, columns, "fmt044_insert_column_list_start_parenthesis_in_newline"));
    fmt046(flagAt(root, columns, "fmt046_insert_column_list_end_parenthesis_in_newline"));
    fmt048(flagAt(root, columns, "fmt048_insert_column_list_first_column_in_newline"));
    fmt081(flagAt(root, "formatOptions.caseExpression.thenKeywordInNewline",
                  "fmt081_case_then_in_newline"));
    fmt124(numberAt(root, "formatOptions.indentation.genericRule", "fmt124_indent_generic"));
    fmt088(textAt(root, "formatOptions.alignments.mainKeywords", "fmt088_align_main_keyword"));
    fmt089(flagAt(root, "formatOptions.alignments.selectListColumnAlias",
                  "fmt089_align_as_keyword_in_select_list"));
    fmt091(
        flagAt(root, "formatOptions.alignments.PLSQLOperators", "fmt091_align_similar_operators"));
    fmt094(flagAt(root, "formatOptions.whitespacePadding.operatorInArithmeticExpression",
                  "fmt094_space_around_operator"));
    // The one bracket setting read from the tree, so parameterDefinition decides bracketSpacing.
    fmt095(flagAt(root, "formatOptions.whitespacePadding.parameterDefinition",
                  "fmt095_space_around_parameter_declaration"));
}

}  // namespace zant
