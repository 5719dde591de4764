// The pages that shape a whole script: indentation, keyword alignment, blank lines, comments,
// white space inside parentheses, line width and compact mode. Rows are in Write order.
#include "desktop/cfgpages.h"

namespace zant {

// One control per line keeps the tables readable.
// clang-format off
namespace {

using K = ControlKind;
using N = Notify;
using F = Filler;

// Each row ties one control to one option by the option's string name, and since the rows run in
// write order, moving one also moves the point at which its option is written. The General group
// has the first four rows and the Begin..End group the other six. A group exists only through the
// equal `group` strings of its rows, so a caption changed in one row must be changed in all of
// them. Each number field has fallback 2 and takes at most two characters, so 99 is the largest
// size that can be typed.
const OptionControl kIndentation[] = {
    {.kind = K::Edit, .name = "lbedindentsize", .caption = "Indent Size", .option = "IdentLen", .fallback = 2, .trimmed = true, .maxLength = 2, .group = "General", .labelRight = true},
    {.kind = K::Check, .name = "cbusetab", .caption = "Use tab to indent", .option = "UseTab", .notify = N::Click, .group = "General"},
    {.kind = K::Edit, .name = "lbedtabsize", .caption = "Tab Size", .option = "TabSize", .fallback = 2, .trimmed = true, .maxLength = 2, .group = "General", .labelRight = true},
    // Typing here does not notify; a click in the edit does.
    {.kind = K::Edit, .name = "edInputTabsize", .caption = "Tab Size of original sql", .option = "InputTabSize", .fallback = 2, .trimmed = true, .maxLength = 2, .notify = N::MouseClick, .group = "General", .labelRight = true},
    {.kind = K::Edit, .name = "lbedfunctionbodyindentsize", .caption = "Function body indent size", .option = "BEStyle_Function_BodyIndent", .fallback = 2, .trimmed = true, .maxLength = 2, .group = "Block/Begin..End", .labelRight = true},
    {.kind = K::Check, .name = "cbblockbeginkeywordinnewline", .caption = "Begin keyword in newline", .option = "BEStyle_Block_leftBEOnNewline", .notify = N::Click, .group = "Block/Begin..End"},
    {.kind = K::Edit, .name = "lbedblockbeginindentsize", .caption = "Begin keyword indent size", .option = "BEStyle_Block_leftBEIndentSize", .fallback = 2, .trimmed = true, .maxLength = 2, .group = "Block/Begin..End", .labelRight = true},
    {.kind = K::Edit, .name = "lbedblockendkeywordindentsize", .caption = "End keyword indent size", .option = "BEStyle_Block_rightBEIndentSize", .fallback = 2, .trimmed = true, .maxLength = 2, .group = "Block/Begin..End", .labelRight = true},
    {.kind = K::Edit, .name = "lbedblockbodyindentsize", .caption = "Block body Indent Size", .option = "BEStyle_BlockIndentSize", .fallback = 2, .trimmed = true, .maxLength = 2, .group = "Block/Begin..End", .labelRight = true},
    {.kind = K::Edit, .name = "lbedindentationsinglestmtinifelse", .caption = "Single stmt in if/else indent size", .option = "BEStyle_IfElseSingleStmtIndentSize", .fallback = 2, .trimmed = true, .maxLength = 2, .group = "Block/Begin..End", .labelRight = true},
};

// The combo row has no `items` string: its choices come from the AlignOption filler, so a new
// alignment is added there and not in this table.
const OptionControl kAlignments[] = {
    {.kind = K::Combo, .name = "cmbSelect_keywords_alignOption", .caption = "keyword align in select/delete/insert/update", .option = "Select_keywords_align", .filler = F::AlignOption},
    {.kind = K::Check, .name = "ckbTrueLeft", .caption = "True Left", .option = "TrueLeft", .notify = N::Click},
};

// The last two rows carry place 2 and place 1, the reverse of their order here. Position on the
// page and write order are thus set apart: NoEmptyLinesBetweenMultiSetStmts is written before
// OnlyInsertBlankAfterGo whatever their places. To rearrange the page change `place`; to change
// the order of writing move the row.
const OptionControl kBlankLines[] = {
    {.kind = K::Combo, .name = "cmbemptylines", .caption = "Empty lines ", .option = "EmptyLines", .filler = F::EmptyLines},
    {.kind = K::Check, .name = "ckbInsertBlankLineInBatchSqls", .caption = "InsertBlankLineInBatchSqls", .option = "InsertBlankLineInBatchSqls", .notify = N::Click},
    {.kind = K::Check, .name = "ckbNoEmptyLinesBetweenMultiSetStmts", .caption = "No empty lines between multi set/declare stmts", .option = "NoEmptyLinesBetweenMultiSetStmts", .notify = N::Click, .place = 2},
    {.kind = K::Check, .name = "ckbonlyinsertblankaftergo", .caption = "Only insert blank line after GO", .option = "OnlyInsertBlankAfterGo", .notify = N::Click, .place = 1, .indented = true},
};

// The three label rows name no option and only show text, so remove_comment is the single option
// this page handles. The first two captions quote the marker comments a user types into a script,
// and a marker spelled differently elsewhere must be changed here by hand.
const OptionControl kComments[] = {
    {.kind = K::Label, .name = "lbbeginnoformat", .caption = "-- begin_no_format", .group = "Comment to keep original format"},
    {.kind = K::Label, .name = "lbendnoformat", .caption = "-- end_no_format", .group = "Comment to keep original format"},
    {.kind = K::Label, .name = "lbkeepunchanged", .caption = "SQL inside this two comments keep unchanged.", .group = "Comment to keep original format"},
    {.kind = K::Check, .name = "ckbremove_comment", .caption = "Remove comment", .option = "remove_comment", .notify = N::Click},
};

// Tab and group are the same strings in all six rows, which keeps the checks together in one box
// on a single tab. Each check is a plain on or off for its own WSPadding option; none of them
// depends on another row.
const OptionControl kWhiteSpace[] = {
    {.kind = K::Check, .name = "ckbOperatorArithmetic", .caption = "space around operator of arithmetic expression", .option = "WSPadding_OperatorArithmetic", .notify = N::Click, .tab = "Padding", .group = "Parenthesis"},
    {.kind = K::Check, .name = "ckbParenthesesInFunction", .caption = "space inside Parenthesis in create function/procedure", .option = "WSPadding_ParenthesesInFunction", .notify = N::Click, .tab = "Padding", .group = "Parenthesis"},
    {.kind = K::Check, .name = "ckbParenthesesInExpression", .caption = "space inside Parenthesis in expression ", .option = "WSPadding_ParenthesesInExpression", .notify = N::Click, .tab = "Padding", .group = "Parenthesis"},
    {.kind = K::Check, .name = "ckbParenthesesOfSubQuery", .caption = "space inside Parenthesis in subquery ", .option = "WSPadding_ParenthesesOfSubQuery", .notify = N::Click, .tab = "Padding", .group = "Parenthesis"},
    {.kind = K::Check, .name = "ckbParenthesesInFunctionCall", .caption = "space inside Parenthesis in function call", .option = "WSPadding_ParenthesesInFunctionCall", .notify = N::Click, .tab = "Padding", .group = "Parenthesis"},
    {.kind = K::Check, .name = "ckbParenthesesOfTypename", .caption = "space inside Parenthesis of typename in create table", .option = "WSPadding_ParenthesesOfTypename", .notify = N::Click, .tab = "Padding", .group = "Parenthesis"},
};

// The width has no maxLength, unlike the sizes in kIndentation, so three digits such as 120 can be
// typed. The option LineWidth is also bound by a row of kLineBreaking, there with fallback 80
// instead of 999, so renaming the option means changing both tables.
const OptionControl kLineWidth[] = {
    // Typing here does not notify: the width reaches the options with the next change of the
    // compact mode or when the dialog writes every page.
    {.kind = K::Edit, .name = "edLineWidth", .caption = "LineWidth", .option = "LineWidth", .fallback = 999, .trimmed = true, .notify = N::None},
    {.kind = K::Combo, .name = "cmbCompactMode", .caption = "CompactMode", .option = "CompactMode", .filler = F::CompactMode},
};
// clang-format on

}  // namespace

// newTablePage deduces the row count from the array type, so a row added to the table needs no
// change here. It makes a plain TfrOptionPage and tells the pages apart only by object name. Qt
// compares object names with regard to case, so the string must keep its exact letters, here a
// small i.
TfrSettingsFrame* NewTfrindentation(Tfrmmain* host, QWidget* parent) {
    return newTablePage("Tfrindentation", kIndentation, host, parent);
}
TfrSettingsFrame* NewTfralignments(Tfrmmain* host, QWidget* parent) {
    return newTablePage("Tfralignments", kAlignments, host, parent);
}
TfrSettingsFrame* NewTfrblanklines(Tfrmmain* host, QWidget* parent) {
    return newTablePage("Tfrblanklines", kBlankLines, host, parent);
}
// The object name has a capital C, unlike the other five names in these tables' factories; a
// lookup for "Tfrcomments" would not find the page.
TfrSettingsFrame* NewTfrComments(Tfrmmain* host, QWidget* parent) {
    return newTablePage("TfrComments", kComments, host, parent);
}
TfrSettingsFrame* NewTfrwhitespace(Tfrmmain* host, QWidget* parent) {
    return newTablePage("Tfrwhitespace", kWhiteSpace, host, parent);
}
// The signature has to stay that of PageFactory, as for the other factories, or the function could
// no longer be stored as one.
TfrSettingsFrame* NewTfrlinewidth(Tfrmmain* host, QWidget* parent) {
    return newTablePage("Tfrlinewidth", kLineWidth, host, parent);
}

}  // namespace zant
