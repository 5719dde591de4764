// The SQL Server routine printers: CREATE PROCEDURE, FUNCTION and TRIGGER, BEGIN ... END,
// DECLARE, RETURN, and the parameter, variable and default items. With the defaults:
//   CREATE PROCEDURE p
//                    @id     INT,
//                    @amount MONEY = 0
//   AS
//     SELECT ...
#include <algorithm>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/kxrunoptions.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/mssql/mssqlroutinenodes.h"
#include "dialects/mssql/mssqlstmt.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"
#include "printers/mssqlconcretepp.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

using mssqlpp::withTerminator;
using pp::appendWord;
using pp::newLine;
using pp::tok;

/// The raw tokens of `root` that stand before `anchor` in the script: OR ALTER of CREATE OR
/// ALTER, which the routine nodes keep first among their raw tokens.
int leadingRawTokens(TKx_Node* root, TSourceToken* anchor) {
    // The count doubles as an index: the caller finds its next raw token, such as the number's
    // separator or a parenthesis, at this position.
    int n = 0;
    while (TSourceToken* t = pp::raw(root, n)) {
        // Positions compare only within one token list, so a missing anchor or one from another
        // list ends the count at once. In CREATE OR ALTER PROCEDURE, OR and ALTER stand before
        // PROCEDURE and give 2; a plain CREATE PROCEDURE gives 0.
        if (anchor == nullptr || t->Container != anchor->Container ||
            t->PosInList >= anchor->PosInList)
            break;
        ++n;
    }
    return n;
}

/// CREATE, then OR ALTER when written, then the routine's keyword.
WideString routineHead(TSourceToken* create, TKx_Node* root, int lead, TSourceToken* kind) {
    WideString text = tok(create);
    for (int i = 0; i < lead; ++i) appendWord(text, tok(pp::raw(root, i)));
    appendWord(text, tok(kind));
    return text;
}

/// The body under the head: IdentLen blanks and the text indented by IdentLen.
void appendBody(WideString& text, const WideString& body) {
    // An empty body must leave before the blanks are added, or the text would end in a line of
    // blanks.
    if (body.empty()) return;
    // The first line gets its blanks here because the indenting moves only the lines after it. No
    // line break is added, so the caller must already have opened a new line.
    text += pp::blanks(gFmtOpt->IdentLen) + mssqlpp::indented(body, gFmtOpt->IdentLen);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CREATE PROCEDURE

WideString TMssqlCreateProcedurePP::print(TMssqlCreateProcedure* s) {
    auto* r = dynamic_cast<_TMssqlCreateProcedure*>(s->GetRoot());
    // Without the expected root node the result is empty text, with no terminator either.
    if (r == nullptr) return {};
    const int lead = leadingRawTokens(r, r->ProcToken);
    WideString text = routineHead(r->CreateToken, r, lead, r->ProcToken);
    // Measured before the name is appended, so the parameter lines start at the same column
    // however long the procedure's name is.
    const int w0 = pp::column(text);
    appendWord(text, pp::node(r->ProcName));
    // The raw tokens are read by position: OR ALTER, the separator before the procedure number,
    // the two parentheses, and AS last. A change to the order in which the node stores them must
    // be matched here.
    int next = lead;
    if (r->NumberToken != nullptr) text += tok(pp::raw(r, next++)) + tok(r->NumberToken);
    // The index stays on the opening parenthesis, which is why the closing one is read at next + 1
    // below.
    if (r->HasParens) text += tok(pp::raw(r, next));
    const WideString list = mssqlpp::alignedList(r->Parameters, gFmtOpt->Parameters_Style,
                                                 gFmtOpt->Parameters_LinefeedsComma_option, true);
    if (r->HasParens) {
        // Empty parentheses stay on the name's line with a blank between them; otherwise the list
        // starts on the line below, at the measured column.
        if (list.empty())
            text += DmChars;
        else
            text += WideString(return_code) + pp::blanks(w0) + pp::indent(list, w0);
        text += tok(pp::raw(r, next + 1));
    } else if (!list.empty()) {
        newLine(text);
        text += pp::blanks(w0) + pp::indent(list, w0);
    }
    if (r->Options != nullptr) {
        newLine(text);
        text += r->Options->GetAsPrettyText();
    }
    if (r->ForReplication != 0 && r->ReplicationPart != nullptr) {
        newLine(text);
        text += pp::rawWords(r->ReplicationPart, 0, pp::rawCount(r->ReplicationPart) - 1);
    }
    newLine(text);
    // AS is taken as the last raw token, so it is found whether or not OR ALTER, a number or
    // parentheses come before it.
    text += tok(pp::raw(r, pp::rawCount(r) - 1));
    newLine(text);
    if (r->ExternalToken != nullptr) {
        newLine(text);
        text += tok(r->ExternalToken);
        appendWord(text, tok(r->NameToken));
        appendWord(text, pp::node(r->ExternalName));
    }
    appendBody(text, mssqlpp::bodyText(s->Statements));
    // The body text ends in a line break, perhaps after a semicolon that also ends the procedure.
    // The terminator check ignores that break when it compares, so the semicolon is not written
    // twice.
    return withTerminator(s, text);
}

// ---------------------------------------------------------------------------------------------
// CREATE FUNCTION

WideString TMssqlCreateFunctionPP::print(TMssqlCreateFunction* s) {
    auto* r = dynamic_cast<_TMssqlCreateFunction*>(s->GetRoot());
    if (r == nullptr) return {};
    // Raw tokens after OR ALTER: FUNCTION, "(", ")", RETURNS.
    const int lead =
        leadingRawTokens(r,
                         r->FunctionName != nullptr ? r->FunctionName->GetStartToken() : nullptr) -
        1;
    // The count up to the function's name includes FUNCTION itself, hence the 1 taken off. For
    // CREATE OR ALTER FUNCTION f it is 3 - 1 = 2, so FUNCTION is raw token 2, the parentheses are
    // 3 and 4, and RETURNS is 5. Without a name the count is 0, and the lower bound keeps the
    // index from becoming -1.
    const int at = std::max(lead, 0);
    WideString text = routineHead(r->CreateToken, r, at, pp::raw(r, at));
    const int w0 = pp::column(text);
    appendWord(text, pp::node(r->FunctionName));
    const WideString list = mssqlpp::alignedList(r->Parameters, gFmtOpt->Parameters_Style,
                                                 gFmtOpt->Parameters_LinefeedsComma_option, true);
    if (list.empty()) {
        text += tok(pp::raw(r, at + 1)) + DmChars + tok(pp::raw(r, at + 2));
    } else {
        newLine(text);
        // The opening parenthesis takes the measured column, so later parameters are indented one
        // further to stand under the first one, not under the parenthesis.
        text += pp::blanks(w0) + tok(pp::raw(r, at + 1)) + pp::indent(list, w0 + 1) +
                tok(pp::raw(r, at + 2));
    }
    newLine(text);
    text += tok(pp::raw(r, at + 3));
    TKx_DummyNode* table = r->ReturnsTable;
    // A scalar function prints its type and an inline one only the word TABLE. In the remaining
    // case the table node's raw tokens are the variable, TABLE and the two parentheses.
    if (r->UdfType == uftScalar) {
        appendWord(text, pp::node(r->ReturnType));
    } else if (r->UdfType == uftInlineTableValued && table != nullptr) {
        appendWord(text, tok(pp::raw(table, 0)));
    } else if (table != nullptr) {
        // RETURNS @t TABLE(a INT,
        //                  b INT)
        appendWord(text, tok(pp::raw(table, 0)));
        appendWord(text, tok(pp::raw(table, 1)));
        text += tok(pp::raw(table, 2));
        // Only commas outside inner parentheses split the columns, so a DECIMAL(10,2) stays in one
        // piece. The parentheses themselves are not part of the list and are written around it.
        const WideString columns = mssqlpp::elementList(
            pp::raw(table, 2), pp::raw(table, 3), RunFieldListStyle(),
            gFmtOpt->Createtable_Fieldlist_Comma_option);
        pp::appendAtColumn(text, columns);
        text += tok(pp::raw(table, 3));
    }
    if (r->Options != nullptr) {
        newLine(text);
        text += r->Options->GetAsPrettyText();
    }
    if (r->AsToken != nullptr) {
        newLine(text);
        text += tok(r->AsToken);
    }
    // The body is a single statement here, a block or a RETURN; for other kinds nothing follows
    // AS.
    TCustomSqlStatement* body = s->BodyKind == 1 ? static_cast<TCustomSqlStatement*>(s->BodyBlock)
                                : s->BodyKind == 2
                                    ? static_cast<TCustomSqlStatement*>(s->BodyReturn)
                                    : nullptr;
    if (body != nullptr) {
        newLine(text);
        // The block and RETURN printers already end with their own terminator. This call and the
        // one for the whole function add nothing when the text ends with it.
        appendBody(text, withTerminator(body, pp::node(body)));
    }
    return withTerminator(s, text);
}

// ---------------------------------------------------------------------------------------------
// CREATE TRIGGER

WideString TMssqlCreateTriggerPP::print(TMssqlCreateTrigger* s) {
    auto* r = dynamic_cast<_TMssqlCreatetrigger*>(s->GetRoot());
    if (r == nullptr) return {};
    WideString text =
        routineHead(r->CreateToken, r, leadingRawTokens(r, r->TriggerToken), r->TriggerToken);
    appendWord(text, pp::node(r->TriggerName));
    newLine(text);
    text += tok(r->OnToken);
    // The clauses after the table (or DATABASE) each open a line; the event list follows its
    // firing clause on the same line:
    //   ON t
    //   WITH ENCRYPTION
    //   AFTER INSERT,UPDATE
    //   NOT FOR REPLICATION
    TSourceToken* from = r->OnToken;
    if (r->TableName != nullptr) {
        appendWord(text, r->TableName->GetAsPrettyText());
        from = r->TableName->GetEndToken();
    }
    // Collects the first token of each clause that was written, so that the loop below can tell
    // where a new line has to open.
    std::vector<TSourceToken*> starts;
    for (TKx_DummyNode* clause : {r->WithClause, r->DatabaseWithClause, r->TimingClause,
                                  r->AppendClause, r->ReplicationClause}) {
        if (clause == nullptr) continue;
        TSourceToken* t = clause->Token1 != nullptr ? clause->Token1 : pp::raw(clause, 0);
        if (t != nullptr) starts.push_back(t);
    }
    std::vector<TSourceToken*> run;
    bool lineStart = false;
    // Words that start a line are added directly, while those before the first clause, such as
    // DATABASE, are joined to the ON line as a further word.
    auto flush = [&] {
        if (lineStart)
            text += mssqlpp::words(run);
        else
            appendWord(text, mssqlpp::words(run));
        run.clear();
    };
    // The tokens come from the script's list and not from the clause nodes, so a token that no
    // clause holds is still printed, in source order. For ON t AFTER INSERT, UPDATE AS, the run
    // before AFTER is empty, and the four tokens from AFTER on form one line.
    for (TSourceToken* t : mssqlpp::tokensBetween(from, r->AsToken)) {
        if (std::find(starts.begin(), starts.end(), t) != starts.end()) {
            flush();
            newLine(text);
            lineStart = true;
        }
        run.push_back(t);
    }
    // The last run has no following clause to write it out, so it must be flushed before AS.
    flush();
    newLine(text);
    text += tok(r->AsToken);
    newLine(text);
    appendBody(text, mssqlpp::bodyText(s->BodyStatements));
    return withTerminator(s, text);
}

// ---------------------------------------------------------------------------------------------
// BEGIN ... END

WideString TMssqlBlockPP::print(TMssqlBlock* s) {
    auto* r = dynamic_cast<_TMssqlBlock*>(s->GetRoot());
    if (r == nullptr) return {};
    WideString text = tok(r->BeginToken);
    appendWord(text, tok(r->BeginSemicolon));
    const WideString body = mssqlpp::bodyText(s->Statements);
    // A block without statements goes straight from BEGIN to END, with no empty line between them.
    // In nested blocks the indents add up, since each outer block indents the finished text of the
    // inner one.
    if (!body.empty()) {
        newLine(text);
        appendBody(text, body);
    }
    newLine(text);
    text += tok(r->EndToken);
    return withTerminator(s, text);
}

// ---------------------------------------------------------------------------------------------
// DECLARE

WideString TMssqlDeclarePP::print(TMssqlDeclare* s) {
    TKx_Node* r = s->GetRoot();
    WideString text = tok(pp::raw(r, 0));
    if (s->DeclareKind == 2) {
        // DECLARE c INSENSITIVE SCROLL CURSOR FOR
        // SELECT ...
        appendWord(text, tok(s->CursorName));
        // The options before CURSOR sit in up to eight numbered slots of a node, counted from 1,
        // while the words between CURSOR and FOR are a list of tokens.
        if (s->CursorOptions != nullptr)
            for (int n = 1; n <= 8; ++n) appendWord(text, tok(s->CursorOptions->tokenAt(n)));
        appendWord(text, tok(pp::raw(r, 1)));
        if (s->CursorWords != nullptr)
            for (TKxVisitedAbs* item : s->CursorWords->Items)
                appendWord(text, tok(dynamic_cast<TSourceToken*>(item)));
        appendWord(text, tok(pp::raw(r, 2)));
        if (s->CursorSelect != nullptr && s->CursorSelect->GetRoot() != nullptr)
            text += WideString(return_code) + s->CursorSelect->GetAsPrettyText();
        return withTerminator(s, text);
    }
    if (s->DeclareKind != 1 || s->Variables == nullptr || s->Variables->Count() == 0)
        return withTerminator(s, text);
    // Sorting by name orders the printed list only: the statement keeps its items in source
    // order, which its walk and its layout rely on. The separators stay where they stand.
    std::vector<TKx_Node*> nodes;
    // Both lists grow together, so each entry holds the separator that stands in front of the item
    // at the same index; the first entry is not printed.
    std::vector<TSourceToken*> separators;
    for (TKxVisitedAbs* item : s->Variables->Items)
        if (TKx_Node* n = asNode(item)) {
            nodes.push_back(n);
            separators.push_back(n->SeparatorToken);
        }
    if (gFmtOpt->SortDeclareVars) {
        // Compares the bare token text, because the pretty text may bring comments along. An item
        // without a variable name counts as empty text.
        auto name = [](TKx_Node* n) {
            auto* v = dynamic_cast<_TMssql_declare_var*>(n);
            return v != nullptr && v->VarName != nullptr ? v->VarName->AsText : WideString();
        };
        // Only the nodes are sorted. For DECLARE @b INT, @a INT the separators remain none and
        // comma, so @a prints first without a comma and @b follows the original one. Equal names
        // keep their source order.
        std::stable_sort(nodes.begin(), nodes.end(), [&](TKx_Node* a, TKx_Node* b) {
            return MyCompareText(name(a), name(b)) < 0;
        });
        // Noted whenever the option is on, even if the sort moved nothing.
        pp::noteReorderedItems();
    }
    const WideString list = mssqlpp::alignedList(nodes, separators, gFmtOpt->Parameters_Style,
                                                 gFmtOpt->Parameters_LinefeedsComma_option, false);
    if (gFmtOpt->LinebreakAfterDeclare) {
        newLine(text);
        text += pp::blanks(2) + pp::indent(list, 2);
    } else {
        // The column must be taken before the two blanks are added. A bare DECLARE is 7 wide, so
        // later lines start at column 9, under the first variable.
        const int column = pp::column(text) + 2;
        text += pp::blanks(2) + pp::indent(list, column);
    }
    return withTerminator(s, text);
}

// ---------------------------------------------------------------------------------------------
// RETURN

WideString TMssqlReturnPP::print(TMssqlReturn* s) {
    WideString text = tok(pp::raw(s->GetRoot(), 0));
    if (TKx_Node* value = s->ReturnValue) {
        auto* e = dynamic_cast<TKxCustomExpression*>(value);
        // A sub-query is laid out like a body, indented under RETURN; any other value stays on the
        // line, its further lines kept under its start.
        if (e != nullptr && e->ExprType == Expr_subquery) {
            newLine(text);
            appendBody(text, value->GetAsPrettyText());
        } else {
            text += DmChars;
            pp::appendAtColumn(text, value->GetAsPrettyText());
        }
    }
    return withTerminator(s, text);
}

// ---------------------------------------------------------------------------------------------
// Parameter, variable and default items

WideString _TMssql_ParameterDeclPP::print(_TMssql_ParameterDecl* p) {
    // AlignWidth is set by alignedList just before it asks for this text. With stacked items and a
    // comma directly before each item, @id and @amount give max(3, 7 + 1) = 8: the first name is
    // padded to 8 and the second to 7, since its comma takes one column.
    WideString text =
        KxFormat(AlignWidth, tok(p->ParamName), gFmtOpt->Parameters_align_option == aloLeft);
    appendWord(text, tok(p->AsToken));
    appendWord(text, pp::node(p->DataType));
    if (p->OptDecl != nullptr) {
        const WideString rest = p->OptDecl->GetAsPrettyText();
        // Skipping an empty text avoids a stray blank at the end of the parameter.
        if (!rest.empty()) {
            text += DmChars;
            pp::appendAtColumn(text, rest);
        }
    }
    return text;
}

WideString _TMssql_opt_declaration_exprPP::print(_TMssql_opt_declaration_expr* d) {
    // VARYING(10) = 'x' OUTPUT
    WideString text = tok(d->PrefixToken);
    // These three tokens are joined without blanks, directly after the word before them, which
    // keeps a length in parentheses attached to it.
    if (d->PrefixWords != nullptr)
        text +=
            tok(d->PrefixWords->Token1) + tok(d->PrefixWords->Token2) + tok(d->PrefixWords->Token3);
    // The equals sign is printed only together with a default value, while the mode word is
    // independent of both and comes last.
    if (d->DefaultValue != nullptr) {
        appendWord(text, tok(d->EqualsToken));
        text += DmChars;
        pp::appendAtColumn(text, d->DefaultValue->GetAsPrettyText());
    }
    appendWord(text, tok(d->ModeToken));
    return text;
}

WideString _TMssql_declare_varPP::print(_TMssql_declare_var* v) {
    WideString text =
        KxFormat(AlignWidth, tok(v->VarName), gFmtOpt->Parameters_align_option == aloLeft) +
        DmChars;
    if (v->AsToken != nullptr) text += DmChars + tok(v->AsToken) + DmChars;
    // Everything except a table variable is finished in this branch: its type, then the initial
    // value if there is one.
    if (v->VarKind != dvtTable) {
        pp::appendAtColumn(text, pp::node(v->DataType));
        if (v->InitValue != nullptr) {
            text += DmChars + tok(v->EqualsToken) + DmChars;
            pp::appendAtColumn(text, v->InitValue->GetAsPrettyText());
        }
        return text;
    }
    // @t TABLE(a INT,
    //          b INT)
    text += DmChars + tok(v->TableToken) + tok(v->OpenParen);
    // Taken right after the opening parenthesis, before the line break, so that all columns start
    // just right of it.
    const int column = pp::column(text);
    const WideString elements =
        mssqlpp::elementList(v->OpenParen, v->CloseParen, RunFieldListStyle(),
                             gFmtOpt->Createtable_Fieldlist_Comma_option);
    if (!elements.empty()) {
        // Unlike the table after RETURNS, the first column also goes on a line of its own. An
        // empty list skips this, and the parentheses then close directly.
        newLine(text);
        text += pp::blanks(column) + pp::indent(elements, column);
    }
    // No terminator is added to an item; the DECLARE printer does that once, after the whole list.
    return text + tok(v->CloseParen);
}

}  // namespace zant
