// The pages of CREATE TABLE, common table expressions, DECLARE, EXECUTE, routine parameters and
// CASE. Rows are in Write order; edits here are read without trimming.
#include "desktop/cfgpages.h"

namespace zant {

// One control per line keeps the tables readable.
// clang-format off
namespace {

using K = ControlKind;
using N = Notify;
using F = Filler;

// The field list style and comma combos carry the default options' names but are bound to the
// create-table options.
const OptionControl kCreateTable[] = {
    {.kind = K::Check, .name = "ckbBEStyle_createtable_leftBEOnNewline", .caption = "Left parenthesis in newline", .option = "BEStyle_createtable_leftBEOnNewline", .notify = N::Click, .place = 1},
    {.kind = K::Check, .name = "ckbBEStyle_createtable_rightBEOnNewline", .caption = "Right parenthesis in newline", .option = "BEStyle_createtable_rightBEOnNewline", .notify = N::Click, .place = 3},
    {.kind = K::Check, .name = "ckbCreatetable_ListitemInNewLine", .caption = "First field in newLine", .option = "Createtable_ListitemInNewLine", .notify = N::Click, .place = 5},
    {.kind = K::Combo, .name = "cmbCreatetable_Fieldlist_Align_option", .caption = "Field align option", .option = "Createtable_Fieldlist_Style_option", .filler = F::AlignOption, .notify = N::Click, .place = 7},
    {.kind = K::Combo, .name = "cmbDefaultAligntype", .caption = "Field list style", .option = "Createtable_Fieldlist_Style", .filler = F::AlignStyle, .place = 8},
    {.kind = K::Combo, .name = "cmbDefaultCommaOption", .caption = "Field list CommaOption", .option = "Createtable_Fieldlist_Comma_option", .filler = F::CommaOption, .place = 9},
    {.kind = K::Edit, .name = "edBEStyle_createtable_leftBEIndentSize", .caption = "Left parenthesis indent size:", .option = "BEStyle_createtable_leftBEIndentSize", .fallback = 0, .place = 2},
    {.kind = K::Edit, .name = "edBEStyle_createtable_rightBEIndentSize", .caption = "Right parenthesis indent size:", .option = "BEStyle_createtable_rightBEIndentSize", .fallback = 0, .place = 4},
    {.kind = K::Check, .name = "chkIndentFromCreateKeyword", .caption = "Indent from create keyword", .option = "Createtable_fields_alignWithCreateKeyword", .notify = N::Click, .place = 6, .indented = true},
};

// The CTE comma has an option of its own, CTEComma, so a change here leaves the default comma
// option alone. There is no combo for a list style; stacking the column list is a plain check.
// Without places, the three controls stand in the order they are written.
const OptionControl kCte[] = {
    {.kind = K::Check, .name = "ckbCTE_NewlineBeforeAs", .caption = "Newline before AS keyword", .option = "CTE_NewlineBeforeAs", .notify = N::Click},
    {.kind = K::Combo, .name = "cbbCTEComma", .caption = "Comma style", .option = "CTEComma", .filler = F::CommaOption},
    {.kind = K::Check, .name = "ckbCTE_StackColumnList", .caption = "Stack column list", .option = "CTE_StackColumnList", .notify = N::Click},
};

// Both combos are bound to declare_ options and not to the defaults, although they offer the same
// choices through the same fillers. They set no notify and so take the member's default, while the
// check asks for Click.
const OptionControl kDeclare[] = {
    {.kind = K::Check, .name = "ckbLinebreakAfterDeclare", .caption = "Linebreak after declare", .option = "LinebreakAfterDeclare", .notify = N::Click},
    {.kind = K::Combo, .name = "cmb_declare_list_style", .caption = "List style", .option = "declare_list_style", .filler = F::AlignStyle},
    {.kind = K::Combo, .name = "cmb_declare_comma_option", .caption = "Comma option", .option = "declare_comma_option", .filler = F::CommaOption},
};

// The option keys contain the spelling "paramater" for the first row and "parameters" for the
// others. The control names repeat this, so correcting the spelling in one place only would break
// the match with the stored option. The last row has no option at all, which leaves nothing to
// load or store for it.
const OptionControl kExecute[] = {
    {.kind = K::Check, .name = "cbexec_first_paramater_in_newline", .caption = "First parameter in newline", .option = "exec_first_paramater_in_newline", .notify = N::Click},
    {.kind = K::Check, .name = "cbexec_parameters_align_value", .caption = "Align value of parameter", .option = "exec_parameters_align_value", .notify = N::Click},
    {.kind = K::Combo, .name = "cmbexec_parameters_style", .caption = "Parameter style", .option = "exec_parameters_style", .filler = F::AlignStyle},
    {.kind = K::Combo, .name = "cmbexec_parameters_comma_option", .caption = "Parameter comma option", .option = "exec_parameters_comma_option", .filler = F::CommaOption},
    // Only informs: SQL inside EXECUTE is always laid out.
    {.kind = K::InfoCheck, .name = "CheckBox2", .caption = "Beautify sql inside execute statement"},
};

// The title of the box for the declaration side of a routine. Eight of the ten rows of kParameters
// use it, among them the last one, which comes after the rows of the other box.
constexpr const char* kCreateParams = "Parameters in create function/procedure";
// The title for the call side. Only a style and a comma belong to it, each with its own
// FunctionCall_ option, so calls can be laid out differently from declarations.
constexpr const char* kCallParams = "Parameters in function call";

// The first four rows set no place and keep their order; the rest are moved by number. Data type
// alignment is written last but has place 1, style and comma share place 2, the first-parameter
// check has 3, and the two call combos share 4. Where two rows share a number, only their order in
// the table tells them apart, so do not swap them. Unlike most style and comma combos on these
// pages, the four here ask for Click explicitly. Both indent edits have a fallback of 2.
const OptionControl kParameters[] = {
    {.kind = K::Check, .name = "ckbBEStyle_Function_leftBEOnNewline", .caption = "Left parenthesis of parameters in newline", .option = "BEStyle_Function_leftBEOnNewline", .notify = N::Click, .group = kCreateParams},
    {.kind = K::Edit, .name = "edBEStyle_Function_leftBEIndentSize", .caption = "Left parenthesis indent size", .option = "BEStyle_Function_leftBEIndentSize", .fallback = 2, .group = kCreateParams},
    {.kind = K::Check, .name = "ckbBEStyle_Function_rightBEOnNewline", .caption = "Right parenthesis of parameters in newline", .option = "BEStyle_Function_rightBEOnNewline", .notify = N::Click, .group = kCreateParams},
    {.kind = K::Edit, .name = "edBEStyle_Function_rightBEIndentSize", .caption = "Right parenthesis indent size", .option = "BEStyle_Function_rightBEIndentSize", .fallback = 2, .group = kCreateParams},
    {.kind = K::Check, .name = "ckbBEStyle_Function_FirstParamInNewline", .caption = "First param in newline", .option = "BEStyle_Function_FirstParamInNewline", .notify = N::Click, .group = kCreateParams, .place = 3},
    {.kind = K::Combo, .name = "cmbParameters_Style", .caption = "Parameters_Style", .option = "Parameters_Style", .filler = F::AlignStyle, .notify = N::Click, .group = kCreateParams, .place = 2},
    {.kind = K::Combo, .name = "cmbParameters_Comma", .caption = "Parameters_Comma", .option = "Parameters_LinefeedsComma_option", .filler = F::CommaOption, .notify = N::Click, .group = kCreateParams, .place = 2},
    {.kind = K::Combo, .name = "cmbfunction_call_Parameters_Style", .caption = "Style", .option = "FunctionCall_Parameters_Style", .filler = F::AlignStyle, .notify = N::Click, .group = kCallParams, .place = 4},
    {.kind = K::Combo, .name = "cmbfunction_call_Parameters_Comma", .caption = "Comma", .option = "FunctionCall_Parameters_Comma", .filler = F::CommaOption, .notify = N::Click, .group = kCallParams, .place = 4},
    {.kind = K::Check, .name = "ckbParameters_align_datatype", .caption = "Align data type", .option = "Parameters_align_datatype", .notify = N::Click, .group = kCreateParams, .place = 1},
};

// All rows of kCase carry this title, so the page consists of a single box.
constexpr const char* kWhenThen = "When/Then Clause";

// The last three checks are written as else, then, when, but shown the other way round: when at
// place 1, then at 2, else at 3. The two indents have different fallbacks, 2 for CASE to WHEN and
// 0 for WHEN to THEN. The edit for the latter is named edIndentThenFromWhen while its option is
// Indent_Case_Then, so search for both when tracing the value.
const OptionControl kCase[] = {
    {.kind = K::Check, .name = "ckbCaseWhenThenInSameLine", .caption = "CaseWhenThenInSameLine", .option = "CaseWhenThenInSameLine", .notify = N::Click, .group = kWhenThen},
    {.kind = K::Edit, .name = "edIndent_CaseFromSwitch", .caption = "Indent_CaseFromSwitch", .option = "Indent_CaseFromSwitch", .fallback = 2, .group = kWhenThen},
    {.kind = K::Edit, .name = "edIndentThenFromWhen", .caption = "Indent Then from When", .option = "Indent_Case_Then", .fallback = 0, .group = kWhenThen},
    {.kind = K::Check, .name = "ckbCaseElseExprInNewline", .caption = "Else Expr In Newline ", .option = "CaseElseExprInNewline", .notify = N::Click, .group = kWhenThen, .place = 3},
    {.kind = K::Check, .name = "ckbCaseThenExprInNewline", .caption = "Then Expr In Newline ", .option = "CaseThenExprInNewline", .notify = N::Click, .group = kWhenThen, .place = 2},
    {.kind = K::Check, .name = "ckbCaseWhenInSamelineAsCase", .caption = "When In Same line As Case", .option = "CaseWhenInSamelineAsCase", .notify = N::Click, .group = kWhenThen, .place = 1},
};
// clang-format on

}  // namespace

// On the page the places pair each parenthesis check with its indent: left check 1 and indent 2,
// right check 3 and indent 4. Then come the first-field check at 5 with the indented
// create-keyword check at 6 below it, and the three combos at 7 to 9. The table itself writes both
// parenthesis checks long before their indents.
TfrSettingsFrame* NewTfrCreateTable(Tfrmmain* host, QWidget* parent) {
    return newTablePage("TfrCreateTable", kCreateTable, host, parent);
}
TfrSettingsFrame* NewTfrcte(Tfrmmain* host, QWidget* parent) {
    return newTablePage("Tfrcte", kCte, host, parent);
}
TfrSettingsFrame* NewTfrdeclare(Tfrmmain* host, QWidget* parent) {
    return newTablePage("Tfrdeclare", kDeclare, host, parent);
}
// The text passed here keeps the lower-case spelling of the function name, as with Tfrcte and
// Tfrdeclare, whereas TfrCreateTable has capitals. Comparisons of such names in Qt are
// case-sensitive unless told otherwise.
TfrSettingsFrame* NewTfrexecute(Tfrmmain* host, QWidget* parent) {
    return newTablePage("Tfrexecute", kExecute, host, parent);
}
TfrSettingsFrame* NewTfrparameters(Tfrmmain* host, QWidget* parent) {
    return newTablePage("Tfrparameters", kParameters, host, parent);
}
// The page needs no class of its own, since each control is fully described by its table row. A
// page that has to show something that is not an option needs a subclass with its own Read.
TfrSettingsFrame* NewTfrcase(Tfrmmain* host, QWidget* parent) {
    return newTablePage("Tfrcase", kCase, host, parent);
}

}  // namespace zant
