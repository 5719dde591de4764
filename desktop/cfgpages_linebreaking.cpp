// The line-breaking page: the line-breaking options of every statement kind on thirteen tabs.
// The options dialog has no node for it; it is complete for a host that lists it. A change of
// tab by the user records the tab's demo file in the options and reports a change.
#include <QTabWidget>

#include "converter/fileutils.h"
#include "desktop/cfgpages.h"
#include "desktop/enginebridge.h"

namespace zant {

// One control per line keeps the tables readable.
// clang-format off
namespace {

using K = ControlKind;
using N = Notify;

// The bar separates the captions of a radio group's choices, so this string gives two buttons, and
// the order of the parts is the order of the buttons. Four rows share it: the general default, the
// select list, and the insert fields and values. The Update and Fetch cursor rows spell out their
// own strings because their wording differs, so a change here does not reach them.
constexpr const char* kFit = "Fit into one line|One item each line";

// The order in which tab names first appear here must match kDemoFiles, which is read by tab
// index: General is 0, Select 1, Block 8 and Fetch cursor 12. The label with the empty caption is
// what keeps Block in the list. Without it Expression would move to index 8 and get no demo file,
// and Function Call at 9 would get the expression demo. In the Expression tab, place 2 and place 1
// set the position of two checks against their write order; `column` 1 marks the right-hand side
// in Select and Insert.
const OptionControl kLineBreaking[] = {
    // General
    {.kind = K::Edit, .name = "lbedlinewidth", .caption = "Line width", .option = "LineWidth", .fallback = 80, .trimmed = true, .tab = "General"},
    {.kind = K::Edit, .name = "lbedindentsizeafterwrapping", .caption = "Indent size after wrapping", .option = "LW_WrapTokenIndentSize", .fallback = 2, .trimmed = true, .maxLength = 2, .tab = "General"},
    {.kind = K::Radio, .name = "rglinebreakingdefaultlistitem", .caption = "List item default setting", .option = "DefaultListFitIntoOne", .items = kFit, .notify = N::None, .tab = "General"},
    // Select: list items on the left, FROM and JOIN on the right
    {.kind = K::Radio, .name = "rgselectlistitem", .caption = "Select listitem", .option = "Select_ListitemFitInOneLine", .items = kFit, .notify = N::Click, .tab = "Select"},
    {.kind = K::Check, .name = "cbfirstselectiteminnewline", .caption = "First item in newline", .option = "Select_ListitemInNewLine", .notify = N::Click, .tab = "Select"},
    {.kind = K::Check, .name = "cbcommainselectlistiteminnewline", .caption = "Comma in newline", .option = "Select_ListitemCommaInNewLine", .notify = N::Click, .tab = "Select"},
    {.kind = K::Check, .name = "cbselectitemalignbyfieldname", .caption = "Align by fieldname", .option = "Select_ListitemAlignByName", .notify = N::Click, .tab = "Select", .indented = true},
    {.kind = K::Edit, .name = "lbedselectitemspacebeforecomma", .caption = "Space before comma", .option = "Select_ListitemSpaceBeforeComma", .fallback = 0, .trimmed = true, .maxLength = 2, .tab = "Select"},
    {.kind = K::Edit, .name = "lbedselectitemspaceaftercomma", .caption = "Space after comma", .option = "Select_ListitemSpaceAfterComma", .fallback = 0, .trimmed = true, .maxLength = 2, .tab = "Select"},
    {.kind = K::Check, .name = "cbfirsttableinnewline", .caption = "First table in newline", .option = "Select_FromclauseInNewLine", .notify = N::Click, .tab = "Select", .column = 1},
    {.kind = K::Check, .name = "cbfromclausecommainnewline", .caption = "From clause comma in newline", .option = "Select_FromclauseCommaInNewline", .notify = N::Click, .tab = "Select", .column = 1},
    {.kind = K::Check, .name = "cbfromclausealignbytablename", .caption = "Align by table name", .option = "Select_FromclauseAlignByTablename", .notify = N::Click, .tab = "Select", .column = 1, .indented = true},
    {.kind = K::Edit, .name = "lbedfromclausespacebeforecomma", .caption = "From clause space before comma", .option = "Select_FromclauseSpaceBeforeComma", .fallback = 0, .trimmed = true, .maxLength = 2, .tab = "Select", .column = 1},
    {.kind = K::Edit, .name = "lbedfromclausespaceaftercomma", .caption = "From clause space after comma", .option = "Select_FromclauseSpaceAfterComma", .fallback = 0, .trimmed = true, .maxLength = 2, .tab = "Select", .column = 1},
    {.kind = K::Check, .name = "cbjoinonclauseinnewline", .caption = "Join on clause in newline", .option = "Select_FromclauseJoinOnInNewline", .notify = N::Click, .tab = "Select", .column = 1},
    {.kind = K::Edit, .name = "lbedjoinonclauseindentsize", .caption = "Join on clause indent size", .option = "Select_FromclauseJoinOnIndentSize", .fallback = 2, .trimmed = true, .maxLength = 2, .tab = "Select", .column = 1},
    // Subquery
    {.kind = K::Check, .name = "cbleftparenthesisinnewline", .caption = "Left parenthesis in newline", .option = "Subquery_NewlineBeforeLeftParentheses", .notify = N::Click, .tab = "Subquery"},
    {.kind = K::Check, .name = "cbrightparenthesisinnewline", .caption = "Right parenthesis in newline", .option = "Subquery_NewlineBeforeRightParentheses", .notify = N::Click, .tab = "Subquery"},
    {.kind = K::Edit, .name = "lbedsubqueryrightparenthesisindentsize", .caption = "Indent size", .option = "Subquery_IndentRightParentheses", .fallback = 2, .trimmed = true, .maxLength = 2, .tab = "Subquery"},
    {.kind = K::Check, .name = "cbsubqueryselectinnewline", .caption = "Select keyword in newline", .option = "Subquery_NewlineBeforeSelect", .notify = N::Click, .tab = "Subquery"},
    {.kind = K::Edit, .name = "lbedsubqueryselectindentsize", .caption = "Indent size", .option = "Subquery_IndentSelect", .fallback = 2, .trimmed = true, .maxLength = 2, .tab = "Subquery"},
    {.kind = K::Check, .name = "cbsubqueryalignwithparentexpr", .caption = "Align with parent expression", .option = "Subquery_AlignWithExpr", .notify = N::Click, .tab = "Subquery"},
    // Insert: "Fields" before "Values"
    {.kind = K::Radio, .name = "rginsertfieldsitem", .caption = "Field items", .option = "Insert_FieldInOneLine", .items = kFit, .notify = N::Click, .tab = "Insert", .group = "Fields"},
    {.kind = K::Check, .name = "cbinsertfieldfirstiteminnewline", .caption = "First item in newline", .option = "Insert_FieldFirstItemInNewline", .notify = N::Click, .tab = "Insert", .group = "Fields"},
    {.kind = K::Check, .name = "cbinsertfieldleftpareninnewline", .caption = "Left parenthesis in newline", .option = "Insert_FieldLeftparenInNewline", .notify = N::Click, .tab = "Insert", .group = "Fields"},
    {.kind = K::Edit, .name = "lbedinsertfieldspacebeforeleftparenthesis", .caption = "Space before left parenthesis", .option = "Insert_FieldSpaceBeforeLeftParen", .fallback = 0, .trimmed = true, .maxLength = 2, .tab = "Insert", .group = "Fields"},
    {.kind = K::Check, .name = "cbinsertfieldrightparenthesisinnewline", .caption = "Right parenthesis in newline", .option = "Insert_FieldRightParenInNewline", .notify = N::Click, .tab = "Insert", .group = "Fields"},
    {.kind = K::Edit, .name = "lbedinsertfieldspacebeforerightparenthesis", .caption = "Space before right parenthesis", .option = "Insert_FieldSpaceBeforeRightparen", .fallback = 0, .trimmed = true, .maxLength = 2, .tab = "Insert", .group = "Fields"},
    {.kind = K::Check, .name = "cbinsertfieldparenthesispadding", .caption = "Parenthesis padding", .option = "Insert_FieldParenthesisPadding", .notify = N::Click, .tab = "Insert", .group = "Fields"},
    {.kind = K::Radio, .name = "rginsertvaluesitem", .caption = "Field items", .option = "Insert_ValueInOneLine", .items = kFit, .notify = N::Click, .tab = "Insert", .group = "Values", .column = 1},
    {.kind = K::Check, .name = "cbinsertvaluefirstiteminnewline", .caption = "First item in newline", .option = "Insert_ValueFirstItemInNewline", .notify = N::Click, .tab = "Insert", .group = "Values", .column = 1},
    {.kind = K::Check, .name = "cbinsertvalueleftpareninnewline", .caption = "Left parenthesis in newline", .option = "Insert_ValueLeftparenInNewline", .notify = N::Click, .tab = "Insert", .group = "Values", .column = 1},
    {.kind = K::Edit, .name = "lbedinsertvaluespacebeforeleftparenthesis", .caption = "Space before left parenthesis", .option = "Insert_ValueSpaceBeforeLeftParen", .fallback = 0, .trimmed = true, .maxLength = 2, .tab = "Insert", .group = "Values", .column = 1},
    {.kind = K::Check, .name = "cbinsertvaluerightparenthesisinnewline", .caption = "Right parenthesis in newline", .option = "Insert_ValueRightParenInNewline", .notify = N::Click, .tab = "Insert", .group = "Values", .column = 1},
    {.kind = K::Edit, .name = "lbedinsertvaluespacebeforerightparenthesis", .caption = "Space before right parenthesis", .option = "Insert_ValueSpaceBeforeRightparen", .fallback = 0, .trimmed = true, .maxLength = 2, .tab = "Insert", .group = "Values", .column = 1},
    {.kind = K::Check, .name = "cbinsertvalueparenthesispadding", .caption = "Parenthesis padding", .option = "Insert_ValueParenthesisPadding", .notify = N::Click, .tab = "Insert", .group = "Values", .column = 1},
    // Update
    {.kind = K::Radio, .name = "rgupdatevalueitems", .caption = "Value items", .option = "Update_ValueInOneLine", .items = "Fit into oneline|One item each line", .notify = N::Click, .tab = "Update"},
    {.kind = K::Check, .name = "cbupatevaluefirstiteminnewline", .caption = "First item in newline", .option = "Update_ValueFirstItemInNewline", .notify = N::Click, .tab = "Update"},
    // Create table
    {.kind = K::Check, .name = "cbcreatetableleftparenthesisinnewline", .caption = "Left parenthesis in newline", .option = "BEStyle_createtable_leftBEOnNewline", .notify = N::Click, .tab = "Create table"},
    {.kind = K::Edit, .name = "lbedcreatetablespacebeforeleftparenthesis", .caption = "Space before left parenthesis", .option = "BEStyle_createtable_leftBEIndentSize", .fallback = 0, .trimmed = true, .maxLength = 1, .tab = "Create table"},
    {.kind = K::Check, .name = "cbcreatetablerightparenthesisinnewline", .caption = "Right parenthesis in newline", .option = "BEStyle_createtable_rightBEOnNewline", .notify = N::Click, .tab = "Create table"},
    {.kind = K::Edit, .name = "lbedcreatetablespacebeforerightparenthesis", .caption = "Space before right parenthesis", .option = "BEStyle_createtable_rightBEIndentSize", .fallback = 0, .trimmed = true, .maxLength = 1, .tab = "Create table"},
    {.kind = K::Check, .name = "cbcreatetablefirstfieldinnewline", .caption = "First field in newline", .option = "Createtable_ListitemInNewLine", .notify = N::Click, .tab = "Create table"},
    {.kind = K::Check, .name = "cbcreatetablefieldcommainnewline", .caption = "Comma in newline", .option = "Createtable_ListitemCommaInNewLine", .notify = N::Click, .tab = "Create table"},
    {.kind = K::Edit, .name = "lbedcreatetablespaceaftercomma", .caption = "Space after comma", .option = "Createtable_ListitemSpaceAfterComma", .fallback = 0, .trimmed = true, .maxLength = 1, .tab = "Create table"},
    {.kind = K::Check, .name = "cbcreatetablealignbyfieldname", .caption = "Align by fieldname", .option = "Createtable_ListitemAlignByName", .notify = N::Click, .tab = "Create table"},
    // Declare
    {.kind = K::Check, .name = "cbdeclarefirstvariableinnewline", .caption = "First variable in newline", .option = "DeclareVar_FirstVarInNewline", .notify = N::Click, .tab = "Declare"},
    // Parameters
    {.kind = K::Label, .name = "lbparameters", .caption = "Parameter of create procedure/function", .tab = "Parameters"},
    {.kind = K::Check, .name = "cbparameterleftparenthesisinnewline", .caption = "Left parenthesis in newline", .option = "BEStyle_Function_leftBEOnNewline", .notify = N::Click, .tab = "Parameters"},
    {.kind = K::Edit, .name = "lbedparameterspacebeforeleftparenthesis", .caption = "Space before left parenthesis", .option = "BEStyle_Function_leftBEIndentSize", .fallback = 0, .trimmed = true, .maxLength = 1, .tab = "Parameters"},
    {.kind = K::Check, .name = "cbparameterrightparenthesisinnewline", .caption = "Right parenthesis in newline", .option = "BEStyle_Function_rightBEOnNewline", .notify = N::Click, .tab = "Parameters"},
    {.kind = K::Edit, .name = "lbedparameterspacebeforerightparenthesis", .caption = "Space before right parenthesis", .option = "BEStyle_Function_rightBEIndentSize", .fallback = 0, .trimmed = true, .maxLength = 1, .tab = "Parameters"},
    {.kind = K::Check, .name = "cbparameterfirstparameterinnewline", .caption = "First parameter in newline", .option = "BEStyle_Function_FirstParamInNewline", .notify = N::Click, .tab = "Parameters"},
    {.kind = K::Check, .name = "cbparameterfitintooneline", .caption = "Fit into one line", .option = "BEStyle_Function_ParamFitInOneLine", .notify = N::Click, .tab = "Parameters"},
    // Block: no controls
    {.kind = K::Label, .name = "lbblock", .caption = "", .tab = "Block"},
    // Expression
    {.kind = K::Radio, .name = "rgexpressionandorinnewline", .caption = "And/Or in newline", .option = "Expr_AndOrWithNewline", .items = "After linbreak|Before linebreak|No linebreak", .notify = N::Click, .tab = "Expression"},
    {.kind = K::Check, .name = "cbexpressionalignwithwhere", .caption = "Align with where keyword", .option = "AndOrAlignWhereClause", .notify = N::Click, .tab = "Expression", .place = 2, .indented = true},
    {.kind = K::Check, .name = "cbexpressionalignandorwithtoplevelexpr", .caption = "Align AND/OR with top level expr", .option = "Expr_AndOrAlignWithTopLevelExpr", .notify = N::Click, .tab = "Expression", .place = 1},
    // Function Call
    {.kind = K::Check, .name = "cbfunctioncallleftparenthesisinnewline", .caption = "Left parenthesis in newline", .option = "LW_WrapBeforeLeftParenthesesOfFuncCall", .notify = N::Click, .tab = "Function Call"},
    {.kind = K::Edit, .name = "lbedfunctioncallleftparenthesisindentsize", .caption = "Indent size", .option = "LW_WrapBeforeLeftParenthesesOfFuncCallIndentSize", .fallback = 4, .trimmed = true, .maxLength = 1, .tab = "Function Call"},
    // CTE
    {.kind = K::Label, .name = "lbcte", .caption = "MSSQL Server Common Table Expression", .tab = "CTE"},
    {.kind = K::Check, .name = "cbcteaskeywordinnewline", .caption = "As keyword in newline", .option = "CTE_NewlineBeforeAs", .notify = N::Click, .tab = "CTE"},
    {.kind = K::Edit, .name = "lbedctesubqueryindentsize", .caption = "Indent size of As keyword", .option = "CTE_QueryIndentSize", .fallback = 2, .trimmed = true, .maxLength = 1, .tab = "CTE"},
    // Fetch cursor
    {.kind = K::Check, .name = "cbfetchcursorfirstvariableinnewline", .caption = "First variable in newline", .option = "FetchCursor_FirstVariableInNewline", .notify = N::Click, .tab = "Fetch cursor"},
    {.kind = K::Radio, .name = "rgfetchcursorvariables", .caption = "Variables", .option = "FetchCursor_VariablesFitIntoOneline", .items = "Fit into one lines|one item each line", .notify = N::Click, .tab = "Fetch cursor"},
};
// clang-format on

/// The demo file of each tab, by tab index; nullptr for "Block".
constexpr const char* kDemoFiles[] = {"linebreaking",
                                      "linebreaking_select",
                                      "linebreaking_subquery",
                                      "linebreaking_insert",
                                      "linebreaking_update",
                                      "linebreaking_createtable",
                                      "linebreaking_declare",
                                      "linebreaking_parameters",
                                      nullptr,
                                      "linebreaking_expression",
                                      "linebreaking_functioncall",
                                      "linebreaking_cte",
                                      "linebreaking_fetch"};

/// Tfrlinebreaking – the table page plus the tab-change step.
class Tfrlinebreaking : public TfrOptionPage {
public:
    // newTablePage does not serve here because it makes a plain TfrOptionPage, while this page
    // needs its own reaction to a change of tab. The base constructor gets the table and runs
    // first, so the tab widget already exists when the body calls tabs(). Signals sent while the
    // base builds the tabs find no handler yet, since the connection is made only afterwards.
    Tfrlinebreaking(Tfrmmain* host, QWidget* parent) : TfrOptionPage(host, kLineBreaking, parent) {
        // The class has no Q_OBJECT macro, so its meta-object would report the name of a base
        // class. The object name is therefore what identifies the page, and it has to be set by
        // hand, as newTablePage does for the other pages.
        setObjectName(QStringLiteral("Tfrlinebreaking"));
        // The tab widget gets a name of its own so that it can be found by name below the page,
        // apart from the controls named in the table.
        tabs()->setObjectName(QStringLiteral("pglinebreaking"));
        // Passing `this` as the context object ties the connection to the page: Qt drops it when
        // the page is destroyed, and the captured pointer is not used after that. QTabWidget sends
        // currentChanged for a change made by code as well as for a click, which is why the
        // handler needs the test inside it.
        connect(tabs(), &QTabWidget::currentChanged, this, [this](int index) {
            // While `loading_` is set, a change of tab is dropped as a whole: DemoSqlFile keeps
            // its value and no change is reported. Without the test, a tab switched by code during
            // loading would count as an edit by the user and overwrite the recorded demo file.
            if (!loading_) pglinebreakingChange(index);
        });
    }

private:
    // Does two separate things: it records a demo file if the tab has one, and it reports a change
    // in every case. For index 1 the option DemoSqlFile becomes the path of
    // linebreaking_select.sql below the program folder. For index 8, the Block tab, the option
    // keeps the file of the tab shown before, but the change is still reported.
    void pglinebreakingChange(int index) {
        // The order of the tests matters: both range checks must come before the array is read. Qt
        // sends -1 when no tab is current, and that would read before the start of the array. With
        // thirteen entries the valid indexes are 0 to 12, so a fourteenth tab without an entry
        // here would be skipped and not read past the end. The cast to int keeps the comparison
        // signed; against the unsigned result of std::size, a negative index would turn into a
        // huge number. The null test comes last, since fromLatin1 of a null pointer gives an empty
        // string and the path would end in "/.sql".
        if (index >= 0 && index < static_cast<int>(std::size(kDemoFiles)) &&
            kDemoFiles[index] != nullptr) {
            // The folder is asked for at each change of tab and not kept in the page, so the path
            // always builds on the current answer of ProgramFolder. fromStdString reads the bytes
            // as UTF-8.
            QString folder = QString::fromStdString(ProgramFolder().string());
            // Adds the separator only where it is missing, because the next part starts without
            // one. A folder "/opt/app" becomes "/opt/app/", while "/" stays as it is and does not
            // turn into "//".
            if (!folder.endsWith(u'/')) folder += u'/';
            // Only the path is stored; the file is neither opened nor checked for existence here.
            // With the folder "/opt/app/" and index 3 the value is
            // "/opt/app/configui/demosql/sqlserver/linebreaking_insert.sql". The sqlserver part is
            // fixed, so the demo file depends on the tab alone and not on a chosen dialect. An
            // entry of kDemoFiles is thus a bare file name without folder or extension, and a file
            // renamed on disk must be renamed there too.
            Engine::SetOptionText(
                "DemoSqlFile", folder + QStringLiteral("configui/demosql/sqlserver/") +
                                   QString::fromLatin1(kDemoFiles[index]) + QStringLiteral(".sql"));
        }
        // Runs after the option is set, so that code reacting to the change already finds the new
        // DemoSqlFile; the other way round it would still see the file of the previous tab. It
        // stands outside the condition, so a tab without a demo file reports its change too.
        DoChange();
    }
};

}  // namespace

// The class is in the unnamed namespace, so this function is the only way to make the page from
// another source file. The caller sees it as a TfrSettingsFrame, like each page made by
// newTablePage, and needs no knowledge of the added tab handling. The object name is already set
// by the constructor, so nothing is left to do here after `new`.
TfrSettingsFrame* NewTfrlinebreaking(Tfrmmain* host, QWidget* parent) {
    return new Tfrlinebreaking(host, parent);
}

}  // namespace zant
