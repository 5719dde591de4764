// The printers of the SQL Server statements and nodes: routines (CREATE PROCEDURE, FUNCTION and
// TRIGGER), BEGIN ... END, DECLARE, RETURN and their parameter, variable and default items;
// IF ... ELSE and WHILE, SET, EXECUTE, PRINT, USE, GO, FETCH, WITH ... AS, RAISERROR, DROP
// TABLE, the statements kept as tokens, the statements the grammar skipped and the wrapper of a
// nested statement. Each is created by its owner class's CreatePP and builds the owner's text in
// one string; no token of the owner is dropped, reordered or changed.
#pragma once

#include <vector>

#include "printers/basepp.h"

namespace zant {

class TCustomSqlStatement;
class TKx_List;

/// TMssqlCreateProcedurePP – CREATE (or ALTER) PROCEDURE: the parameters one a line under the
/// procedure's name, AS on its own line, the body indented by IdentLen.
class TMssqlCreateProcedurePP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMssqlCreateProcedurePP"; }
    WideString GetAsPrettyText() override;
};

/// TMssqlCreateFunctionPP – CREATE (or ALTER) FUNCTION of the three return kinds.
class TMssqlCreateFunctionPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMssqlCreateFunctionPP"; }
    WideString GetAsPrettyText() override;
};

/// TMssqlCreateTriggerPP – CREATE (or ALTER) TRIGGER: ON, each clause and AS on lines of their
/// own, the body indented by IdentLen.
class TMssqlCreateTriggerPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMssqlCreateTriggerPP"; }
    WideString GetAsPrettyText() override;
};

/// TMssqlBlockPP – BEGIN ... END with its statements indented by IdentLen.
class TMssqlBlockPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMssqlBlockPP"; }
    WideString GetAsPrettyText() override;
};

/// TMssqlDeclarePP – DECLARE of variables (aligned like parameters) or of a cursor.
class TMssqlDeclarePP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMssqlDeclarePP"; }
    WideString GetAsPrettyText() override;
};

/// TMssqlReturnPP – RETURN; a returned sub-query goes on the next line.
class TMssqlReturnPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMssqlReturnPP"; }
    WideString GetAsPrettyText() override;
};

/// _TMssql_ParameterDeclPP – one routine parameter, its name padded to AlignWidth.
class _TMssql_ParameterDeclPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "_TMssql_ParameterDeclPP"; }
    WideString GetAsPrettyText() override;
};

/// _TMssql_declare_varPP – one declared variable, its name padded to AlignWidth.
class _TMssql_declare_varPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "_TMssql_declare_varPP"; }
    WideString GetAsPrettyText() override;
};

/// _TMssql_opt_declaration_exprPP – what follows a parameter's type: VARYING, the default value,
/// OUTPUT or READONLY.
class _TMssql_opt_declaration_exprPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "_TMssql_opt_declaration_exprPP"; }
    WideString GetAsPrettyText() override;
};

/// TMssqlIfElsePP – IF ... ELSE and WHILE: each branch on its own line, indented unless
/// AlignIFStatement is set.
class TMssqlIfElsePP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMssqlIfElsePP"; }
    WideString GetAsPrettyText() override;
};

/// TMssqlSetPP – SET of a variable, a cursor variable or an option.
class TMssqlSetPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMssqlSetPP"; }
    WideString GetAsPrettyText() override;
};

/// TMssqlExecutePP – EXECUTE of a procedure (its arguments one a line), of a string (the SQL in
/// it laid out when it reads back as the same tokens), or a call without EXEC (as written).
class TMssqlExecutePP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMssqlExecutePP"; }
    WideString GetAsPrettyText() override;
};

/// TMssqlPrintPP – PRINT and its expression.
class TMssqlPrintPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMssqlPrintPP"; }
    WideString GetAsPrettyText() override;
};

/// TMssqlUsePP – USE and the database name.
class TMssqlUsePP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMssqlUsePP"; }
    WideString GetAsPrettyText() override;
};

/// TMssqlGoPP – GO and its repeat count.
class TMssqlGoPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMssqlGoPP"; }
    WideString GetAsPrettyText() override;
};

/// TMssqlFetchPP – FETCH; the INTO variables one a line under the first.
class TMssqlFetchPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMssqlFetchPP"; }
    WideString GetAsPrettyText() override;
};

/// TMssqlWithasPP – a common-table-expression part and its query on the next lines.
class TMssqlWithasPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMssqlWithasPP"; }
    WideString GetAsPrettyText() override;
};

/// TMssqlRaiserrorPP – RAISERROR in its three forms, with its WITH options.
class TMssqlRaiserrorPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMssqlRaiserrorPP"; }
    WideString GetAsPrettyText() override;
};

/// TMssqlDropTablePP – DROP TABLE and the table names on one line.
class TMssqlDropTablePP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMssqlDropTablePP"; }
    WideString GetAsPrettyText() override;
};

/// TMssqlDummyStmtPP – a statement kept as its tokens: its words one blank apart, dotted names
/// kept whole.
class TMssqlDummyStmtPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMssqlDummyStmtPP"; }
    WideString GetAsPrettyText() override;
};

/// TMssqlErrprStmtPP – a statement the grammar skipped: its text as written, with the comments
/// above it and the comment that ends its last line.
class TMssqlErrprStmtPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMssqlErrprStmtPP"; }
    WideString GetAsPrettyText() override;
};

/// _TMssqlStmtPP – the wrapper of a nested statement: that statement's pretty text.
class _TMssqlStmtPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "_TMssqlStmtPP"; }
    WideString GetAsPrettyText() override;
};

/// Pieces shared by the SQL Server printers.
namespace mssqlpp {

/// Parses a statement that is not parsed yet; whether it is parsed now.
bool parsedNow(TCustomSqlStatement* s);
/// `text` followed by the statement's terminator, unless it has none or `text` (its trailing
/// blanks and line breaks aside) already ends with it.
WideString withTerminator(TCustomSqlStatement* s, const WideString& text);
/// The statements of a body, each by its pretty text and terminator, each ended by a line
/// break; one empty line between two statements under InsertBlankLineInBatchSqls.
WideString bodyText(const std::vector<TCustomSqlStatement*>& body);
/// The items of a parameter or variable list, each by its printer's pretty text, names padded
/// to one width and separators placed by `style` and `comma`. With `parametersOnly` only the
/// parameter items count for the width.
WideString alignedList(TKx_List* items, TAlignStyle style, TLinefeedsCommaOption comma,
                       bool parametersOnly);
/// The same over `nodes`, item i after `separators[i]` ("," when it is nullptr).
WideString alignedList(const std::vector<TKx_Node*>& nodes,
                       const std::vector<TSourceToken*>& separators, TAlignStyle style,
                       TLinefeedsCommaOption comma, bool parametersOnly);
/// The solid tokens strictly between `from` and `to` in their token list (a token's pretty text
/// brings the comments before it); empty when they are not in one list.
std::vector<TSourceToken*> tokensBetween(TSourceToken* from, TSourceToken* to);
/// Tokens by their pretty texts, one blank apart, except none around a dot or a comma, after an
/// opening parenthesis, before a closing one, and before an opening one that follows the token
/// before it directly in the script.
WideString words(const std::vector<TSourceToken*>& tokens);
/// The tokens between two parentheses as a list of elements split at the commas outside inner
/// parentheses, each element by `words`, the commas placed by `style` and `comma`.
WideString elementList(TSourceToken* open, TSourceToken* close, TAlignStyle style,
                       TLinefeedsCommaOption comma);
/// `text` re-indented by AdjustPos with `column`, without the blanks that would end an empty
/// line.
WideString indented(const WideString& text, int column);
/// The input text of the tokens `first` to `last` of a script's token list, unformatted: the
/// comments above `first`, then the text up to `last` and the blanks and comment that end its
/// line; up to the end of the script when nothing solid follows `last`.
WideString inputText(TSourceToken* first, TSourceToken* last);

}  // namespace mssqlpp

}  // namespace zant
