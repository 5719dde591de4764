// The pages of queries and data changes: SELECT, the default list style and comma, INSERT,
// UPDATE, subqueries and expressions. Rows are in Read/Write order; `place` puts a control
// where it stands on the page when that differs.
#include "desktop/cfgpages.h"

namespace zant {

// One control per line keeps the tables readable.
// clang-format off
namespace {

using K = ControlKind;
using N = Notify;
using F = Filler;

// Four rows of kSelect carry this title, and they do not stand next to each other, because the
// table keeps Read/Write order. Sharing one constant keeps the title the same in each of them,
// character for character.
constexpr const char* kSelectList = "Select List";
// Used by the two FROM combos, which also set column 1. A further row for this box needs both the
// title and the column, as its neighbours have.
constexpr const char* kFromClause = "From Clause/Join Clause";

// Row order and page order are two separate things here. The rows without a group count their
// places from 1 in each column: the left column runs from 1 (SelectItemInNewLine) to 11 (order by
// in newline), the right one from 1 (commaInsideList) to 9 (AND/OR position), with no number used
// twice in a column. To put a new check between two others, renumber the places after it in that
// column and leave the rows where they are. The indented row at right place 4 sits below
// JoinOnInNewline at place 3.
const OptionControl kSelect[] = {
    {.kind = K::Combo, .name = "cmbSelect_Columnlist_Style", .caption = "Select_Columnlist_Style", .option = "Select_Columnlist_Style", .filler = F::AlignStyle, .group = kSelectList},
    {.kind = K::Combo, .name = "cmbSelect_Columnlist_Comma", .caption = "Select_Columnlist_Comma", .option = "Select_Columnlist_Comma", .filler = F::CommaOption, .group = kSelectList},
    {.kind = K::Check, .name = "ckbSelectItemInNewLine", .caption = "SelectItemInNewLine", .option = "SelectItemInNewLine", .notify = N::Click, .place = 1},
    {.kind = K::Check, .name = "ckbAlignAliasInSelectList", .caption = "AlignAliasInSelectList", .option = "AlignAliasInSelectList", .notify = N::Click, .group = kSelectList},
    {.kind = K::Combo, .name = "cmbSelect_fromclause_Style", .caption = "Select_fromclause_Style", .option = "Select_fromclause_Style", .filler = F::AlignStyle, .group = kFromClause, .column = 1},
    {.kind = K::Combo, .name = "cmbSelect_fromclause_Comma", .caption = "Select_fromclause_Comma", .option = "Select_fromclause_Comma", .filler = F::CommaOption, .group = kFromClause, .column = 1},
    {.kind = K::Check, .name = "ckbFromClauseInNewLine", .caption = "FromClauseInNewLine", .option = "FromClauseInNewLine", .notify = N::Click, .place = 3},
    {.kind = K::Check, .name = "ckbJoinOnInNewline", .caption = "JoinOnInNewline", .option = "Select_FromclauseJoinOnInNewline", .notify = N::Click, .column = 1, .place = 3},
    {.kind = K::Check, .name = "ckbalignjoinwithfromkeyword", .caption = "Align join with from keyword", .option = "AlignJoinWithFromKeyword", .notify = N::Click, .column = 1, .place = 4, .indented = true},
    {.kind = K::Check, .name = "ckbAndOrUnderWhere", .caption = "AndOrUnderWhere", .option = "AndOrUnderWhere", .notify = N::Click, .place = 7},
    {.kind = K::Check, .name = "ckbTreatDistinctAsVirtualColumn", .caption = "Treat Distinct As Virtual Column", .option = "TreatDistinctAsVirtualColumn", .notify = N::Click, .group = kSelectList},
    {.kind = K::Check, .name = "ckbintoclauseinnewline", .caption = "Into clause in newline", .option = "IntoClauseInNewline", .notify = N::Click, .place = 2},
    {.kind = K::Check, .name = "ckbwhereclauseinnewline", .caption = "Where clause in newline", .option = "WhereClauseInNewline", .notify = N::Click, .place = 6},
    {.kind = K::Check, .name = "ckbhavingclauseinnewline", .caption = "Having clause in newline", .option = "HavingClauseInNewline", .notify = N::Click, .place = 10},
    {.kind = K::Check, .name = "ckbgroupbyclauseinnewline", .caption = "Group by clause in newline", .option = "GroupByClauseInNewline", .notify = N::Click, .place = 9},
    {.kind = K::Check, .name = "ckborderbyclauseinnewline", .caption = "Order by clause in newline", .option = "OrderByClauseInNewline", .notify = N::Click, .place = 11},
    {.kind = K::Combo, .name = "cmbgroupby_columnlist_style", .caption = "Group by column list style", .option = "Select_Groupby_Style", .filler = F::AlignStyle, .column = 1, .place = 7},
    {.kind = K::Combo, .name = "cmborderby_columnlist_style", .caption = "Order by column list style", .option = "Select_Orderby_Style", .filler = F::AlignStyle, .column = 1, .place = 8},
    {.kind = K::Combo, .name = "cmbandornewline", .caption = "Position of AND/OR and  newline", .option = "LinefeedsAndOr_options", .filler = F::AndOrOption, .column = 1, .place = 9},
    {.kind = K::Check, .name = "ckbAlignAndOrWithOnInJoinClause", .caption = "Align AND/OR in Join condition", .option = "AlignAndOrWithOnInJoinClause", .notify = N::Click, .place = 5},
    {.kind = K::Check, .name = "ckbAlignAliasInFromClause", .caption = "Align Alias In From Clause", .option = "AlignAliasInFromClause", .notify = N::Click, .place = 4},
    {.kind = K::Check, .name = "ckbWhereClauseAlignExpr", .caption = "Align Expr in Where Clause", .option = "WhereClauseAlignExpr", .notify = N::Click, .place = 8},
    {.kind = K::Check, .name = "ckbFromclauseJoinConditionInNewline", .caption = "Join condition in Newline", .option = "Select_FromclauseJoinConditionInNewline", .notify = N::Click, .column = 1, .place = 5},
    {.kind = K::Check, .name = "chkcommaInsideList", .caption = "commaInsideList", .option = "commaInsideList", .notify = N::Click, .column = 1, .place = 1},
    {.kind = K::Check, .name = "chkAlignJoinCondition", .caption = "AlignJoinCondition", .option = "AlignJoinCondition", .notify = N::Click, .column = 1, .place = 6},
    {.kind = K::Check, .name = "chkKeepCommentAfterColumn", .caption = "KeepCommentAfterColumn", .option = "keepCommentAfterColumn", .notify = N::Click, .column = 1, .place = 2},
};

// These two rows are the ones that save the default style and comma. The INSERT page shows
// DefaultCommaOption as well, but with written = false, so saving that page cannot put an older
// value back over the one chosen here. The style option's key is DefaultAlignStype, which differs
// from both the caption and the control name; the key is what binds the row.
const OptionControl kDefaultOptions[] = {
    {.kind = K::Combo, .name = "cmbDefaultAligntype", .caption = "DefaultAligntype", .option = "DefaultAlignStype", .filler = F::AlignStyle},
    {.kind = K::Combo, .name = "cmbDefaultCommaOption", .caption = "DefaultCommaOption", .option = "DefaultCommaOption", .filler = F::CommaOption},
};

// The comma combo only shows the default comma option (edited on the default options page).
const OptionControl kInsert[] = {
    {.kind = K::Combo, .name = "cmbInsert_Columnlist_Style", .caption = "Insert_Columnlist_Style", .option = "Insert_Columnlist_Style", .filler = F::AlignStyle, .place = 1},
    {.kind = K::Combo, .name = "cmbInsert_Valuelist_Style", .caption = "Insert_Valuelist_Style", .option = "Insert_Valuelist_Style", .filler = F::AlignStyle, .place = 2},
    {.kind = K::Check, .name = "ckbParenthesis_in_separate_line", .caption = "Parenthesis in a separate line", .option = "Insert_Parenthesis_in_separate_line", .notify = N::Click, .place = 0},
    {.kind = K::Combo, .name = "cmbDefaultCommaOption", .caption = "DefaultCommaOption", .option = "DefaultCommaOption", .filler = F::CommaOption, .notify = N::None, .place = 3, .written = false},
    {.kind = K::Check, .name = "ckbIndentSelect", .caption = "Indent Select following an INSERT INTO", .option = "Insert_Indent_Select", .notify = N::Click, .place = 4},
    {.kind = K::Edit, .name = "edInsert_Columns_Per_line", .caption = "Insert Columns on each line", .option = "Insert_Columns_Per_line", .fallback = 0, .place = 5},
};

// No row has a place, so the page shows them as listed, which is also the order they are read and
// written in. Two of the keys start with a small letter, unlike Update_Columnlist_Style; keep them
// exactly so.
const OptionControl kUpdate[] = {
    {.kind = K::Combo, .name = "cmbUpdate_Columnlist_Style", .caption = "Set clause list style", .option = "Update_Columnlist_Style", .filler = F::AlignStyle},
    {.kind = K::Check, .name = "ckbupdate_set_clause_inNewLine", .caption = "Set clause in newline", .option = "update_set_clause_inNewLine", .notify = N::Click},
    {.kind = K::Check, .name = "ckbupdate_from_clause_inNewLine", .caption = "From clause in newline", .option = "update_from_clause_inNewLine", .notify = N::Click},
};

// The breaks before and after a comparison operator are two independent options, so both, one or
// neither can be on; nothing in the table ties them together. The EXISTS box is named with db_
// where its neighbours have cb_, which matters when a control is looked up by name.
const OptionControl kSubquery[] = {
    {.kind = K::Check, .name = "cb_newline_after_in", .caption = "Linebreak after IN keyword", .option = "Subquery_Newline_After_IN", .notify = N::Click},
    {.kind = K::Check, .name = "db_newline_after_exists", .caption = "Linebreak after EXISTS keywod", .option = "Subquery_Newline_After_EXISTS", .notify = N::Click},
    {.kind = K::Check, .name = "cb_After_ComparisonOperator", .caption = "Linebreak after Comparison Operator", .option = "Subquery_Newline_After_ComparisonOperator", .notify = N::Click},
    {.kind = K::Check, .name = "cb_Before_ComparisonOperator", .caption = "Linebreak before Comparison Operator", .option = "Subquery_Newline_Before_ComparisonOperator", .notify = N::Click},
};

// Checks need no fallback, but the edit for a number carries one, here 40, where the edit of the
// INSERT page has 0. Choose the number for each option by itself instead of copying it from
// another row.
const OptionControl kExpression[] = {
    {.kind = K::Check, .name = "ckbexpr_remove_redundant_brackets", .caption = "Remove redundant brackets", .option = "expr_remove_redundant_brackets", .notify = N::Click},
    {.kind = K::Check, .name = "ckbexpr_parenthesis_innewline", .caption = "Logic parenthesis in a separate line", .option = "expr_parenthesis_innewline", .notify = N::Click},
    {.kind = K::Edit, .name = "edexpr_concat_string_max_length", .caption = "Concat string max length per line", .option = "expr_concat_string_max_length", .fallback = 40},
};
// clang-format on

}  // namespace

// No count is passed and no row marks the end of the table, so the length has to come from the
// array itself: keep handing over the array and not a pointer to its first row. The table is
// static and outlives the page made from it.
TfrSettingsFrame* NewTfrSelect(Tfrmmain* host, QWidget* parent) {
    return newTablePage("TfrSelect", kSelect, host, parent);
}
TfrSettingsFrame* NewTfrDefaultOptions(Tfrmmain* host, QWidget* parent) {
    return newTablePage("TfrDefaultOptions", kDefaultOptions, host, parent);
}
// The one page of this file whose places start at 0. The parenthesis check is the third row, so it
// is read and written after the two list styles, yet place 0 puts it above them at 1 and 2; the
// comma, the indent check and the columns edit follow at 3, 4 and 5. A row added in front would
// mean shifting the whole sequence.
TfrSettingsFrame* NewTfrinsert(Tfrmmain* host, QWidget* parent) {
    return newTablePage("Tfrinsert", kInsert, host, parent);
}
TfrSettingsFrame* NewTfrUpdate(Tfrmmain* host, QWidget* parent) {
    return newTablePage("TfrUpdate", kUpdate, host, parent);
}
TfrSettingsFrame* NewTfrSubquery(Tfrmmain* host, QWidget* parent) {
    return newTablePage("TfrSubquery", kSubquery, host, parent);
}
TfrSettingsFrame* NewTfrExpression(Tfrmmain* host, QWidget* parent) {
    return newTablePage("TfrExpression", kExpression, host, parent);
}

}  // namespace zant
