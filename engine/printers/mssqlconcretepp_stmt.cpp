// The SQL Server statement printers: IF ... ELSE and WHILE, SET, EXECUTE, PRINT, USE, GO, FETCH,
// WITH ... AS, RAISERROR, DROP TABLE, the transaction statements, the statements kept as tokens,
// the statements the grammar skipped, and the wrapper of a nested statement.
#include <memory>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/mssql/mssqlflownodes.h"
#include "dialects/mssql/mssqlnestedsql.h"
#include "dialects/mssql/mssqlrawnodes.h"
#include "dialects/mssql/mssqlstmt.h"
#include "dialects/mssql/mssqlstmtnodes.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_small.h"
#include "printers/mssqlconcretepp.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

using mssqlpp::withTerminator;
using pp::appendWord;
using pp::newLine;
using pp::tok;

/// The tokens joined by one blank, none around a dot, so that dotted names stay whole.
WideString wordsAtDots(const std::vector<TSourceToken*>& tokens) {
    WideString text;
    const TSourceToken* previous = nullptr;
    for (TSourceToken* t : tokens) {
        if (previous != nullptr && previous->TokenType != ttDot && t->TokenType != ttDot)
            text += DmChars;
        text += tok(t);
        previous = t;
    }
    return text;
}

/// The solid raw tokens of a node up to its terminator (or a token the grammar never saw).
std::vector<TSourceToken*> solidRaw(TKx_Node* node) {
    std::vector<TSourceToken*> out;
    for (int i = 0; i < pp::rawCount(node); ++i) {
        TSourceToken* t = pp::raw(node, i);
        if (t->TokenType == ttSemicolon || t->TokenCode == 0) break;
        if (t->IsSolidToken()) out.push_back(t);
    }
    return out;
}

/// Tokens of a list (TKx_List of tokens) with their separators, no blanks; with `onePerLine`
/// each after the first opens a line at the column of the first.
WideString tokenList(TKx_List* list, bool onePerLine) {
    WideString text;
    for (int i = 0; list != nullptr && i < list->Count(); ++i) {
        auto* t = dynamic_cast<TSourceToken*>(list->GetItems(i));
        if (t == nullptr) continue;
        if (i > 0) {
            text += t->GetSeparatorToken() != nullptr ? tok(t->GetSeparatorToken()) : WideString(u",");
            if (onePerLine) pp::addLinebreak(text);
        }
        text += tok(t);
    }
    return text;
}

/// The branch of IF or WHILE, with the terminator of its statement.
WideString branchText(TKx_Node* wrapper) {
    if (wrapper == nullptr) return {};
    return withTerminator(NestedStatementOf(wrapper), pp::node(wrapper));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// IF ... ELSE, WHILE

WideString TMssqlIfElsePP::print(TMssqlIfElse* s) {
    // IF @a > 0
    //   PRINT 'a'
    // ELSE
    //   PRINT 'b'
    WideString text = tok(pp::raw(s->GetRoot(), 0));
    if (s->Condition != nullptr) {
        text += DmChars;
        pp::appendAtColumn(text, s->Condition->GetAsPrettyText());
    }
    auto branch = [&](TKx_Node* wrapper, int indent) {
        newLine(text);
        const WideString body = branchText(wrapper);
        if (gFmtOpt->AlignIFStatement)
            text += body;
        else
            text += pp::blanks(indent) + mssqlpp::indented(body, indent);
    };
    branch(s->ThenStmt, gFmtOpt->IdentLen);
    if (s->HasElse) {
        newLine(text);
        text += tok(pp::raw(s->GetRoot(), 1));
        branch(s->ElseStmt, 2);
    }
    return withTerminator(s, text);
}

// ---------------------------------------------------------------------------------------------
// SET

WideString TMssqlSetPP::print(TMssqlSet* s) {
    auto* r = dynamic_cast<_TMssqlSet*>(s->GetRoot());
    if (r == nullptr) return {};
    WideString text;
    if (pp::rawCount(r) > 0) {
        // An option command as its words: SET TRANSACTION ISOLATION LEVEL READ COMMITTED.
        text = wordsAtDots(solidRaw(r));
    } else if (s->XmlMethodCall != nullptr) {
        text = tok(r->SetToken);
        appendWord(text, s->XmlMethodCall->GetAsPrettyText());
    } else {
        text = tok(r->SetToken);
        appendWord(text, pp::node(s->Variable));
        appendWord(text, tok(r->OperatorToken));
    }
    if (s->ValueExpr != nullptr) {
        text += DmChars;
        pp::appendAtColumn(text, s->ValueExpr->GetAsPrettyText());
    }
    if (s->CursorQueryStmt != nullptr) {
        appendWord(text, tok(r->CursorToken));
        for (TSourceToken* t : {r->CursorScope, r->ScrollOption, r->TypeOption,
                                r->ConcurrencyOption, r->WarningOption})
            appendWord(text, tok(t));
        appendWord(text, tok(r->ForToken));
        text += DmChars;
        pp::appendAtColumn(text, pp::node(s->CursorQueryStmt));
    }
    return withTerminator(s, text);
}

// ---------------------------------------------------------------------------------------------
// EXECUTE

namespace {

/// The string literal laid out as the SQL it holds, the same way the formatting run lays out
/// the literal of EXEC('...'); empty when it is not laid out (too short, not read back as the
/// same tokens, or the nested run reports errors). The literal itself is not touched.
WideString formattedLiteral(TSourceToken* literal) {
    if (literal == nullptr || literal->TokenType != ttSQString || literal->AsText.size() <= 4)
        return {};
    TSourceToken copy(nullptr);
    copy.Assign(literal);
    copy.AsText = pp::unhidden(copy.AsText);
    if (!LayOutSqlInLiteral(&copy)) return {};
    // Its line breaks are layout and move with the enclosing text; a literal or comment inside
    // that spans lines would move with them.
    if (pp::holdsMultiLineToken(NestedSqlOfLiteral(copy.AsText), DbVMssql)) return {};
    pp::noteLaidOutLiteral(literal->AsText);
    return copy.AsText;
}

}  // namespace

WideString TMssqlExecutePP::print(TMssqlExecute* s) {
    auto* r = dynamic_cast<_TMssqlExecute*>(s->GetRoot());
    if (r == nullptr) return {};
    if (!s->BoundFromNode) {
        // A procedure call without EXEC is written as it stands.
        TSourceTokenList* tokens = s->SourceTokenList.get();
        TSourceToken* last = nullptr;
        for (int i = tokens->Count() - 1; i >= 0 && last == nullptr; --i)
            if (tokens->GetItem(i)->TokenCode != 0) last = tokens->GetItem(i);
        return mssqlpp::inputText(tokens->Count() > 0 ? tokens->GetItem(0) : nullptr, last);
    }
    WideString text = tok(r->ExecToken);
    if (s->ExecKind != metExecSp) {
        // EXEC('SELECT a
        //        FROM t')
        TSourceToken* only = s->Params != nullptr && s->Params->Count() == 1
                                 ? dynamic_cast<TSourceToken*>(s->Params->GetItems(0))
                                 : nullptr;
        const WideString formatted = formattedLiteral(only);
        text += tok(pp::raw(r, 0));
        if (formatted.empty()) {
            for (int i = 0; s->Params != nullptr && i < s->Params->Count(); ++i) {
                auto* piece = dynamic_cast<TSourceToken*>(s->Params->GetItems(i));
                if (piece == nullptr) continue;
                if (i > 0) text += DmChars + tok(piece->GetSeparatorToken());
                text += DmChars + tok(piece);
            }
        } else {
            text += DmChars;
            pp::appendAtColumn(text, formatted);
        }
        text += tok(pp::raw(r, 1));
    } else {
        if (r->StatusVariable != nullptr) {
            appendWord(text, tok(r->StatusVariable));
            appendWord(text, tok(r->StatusEquals));
        }
        appendWord(text, pp::node(s->ProcName));
        appendWord(text, tok(s->ProcVariable));
        // EXEC p @a = 1,
        //        @b = 2
        WideString arguments;
        for (int i = 0; s->Params != nullptr && i < s->Params->Count(); ++i) {
            auto* param = dynamic_cast<TKx_Node*>(s->Params->GetItems(i));
            if (param == nullptr) continue;
            arguments += param->GetAsPrettyText();
            if (auto* next = dynamic_cast<TKx_Node*>(s->Params->GetItems(i + 1))) {
                arguments += DmChars;
                arguments += tok(next->SeparatorToken);
                pp::addLinebreak(arguments);
            }
        }
        if (!arguments.empty()) {
            if (gFmtOpt->LinebreakBeforeParamInExec) {
                newLine(text);
                text += pp::blanks(gFmtOpt->IdentLen) + pp::indent(arguments, gFmtOpt->IdentLen);
            } else {
                text += DmChars;
                pp::appendAtColumn(text, arguments);
            }
        }
    }
    if (r->AsToken != nullptr) {
        appendWord(text, tok(r->AsToken));
        appendWord(text, tok(r->LoginOrUserToken));
        appendWord(text, tok(r->ContextEquals));
        appendWord(text, tok(r->ContextName));
    }
    if (r->AtToken != nullptr) {
        appendWord(text, tok(r->AtToken));
        appendWord(text, tok(r->LinkedServer));
    }
    if (r->WithToken != nullptr) {
        appendWord(text, tok(r->WithToken));
        appendWord(text, tok(r->RecompileToken));
    }
    return withTerminator(s, text);
}

// ---------------------------------------------------------------------------------------------
// PRINT, USE, GO

WideString TMssqlPrintPP::print(TMssqlPrint* s) {
    WideString text = tok(pp::raw(s->GetRoot(), 0));
    if (s->PrintExpr != nullptr) {
        text += DmChars;
        pp::appendAtColumn(text, s->PrintExpr->GetAsPrettyText());
    }
    return withTerminator(s, text);
}

WideString TMssqlUsePP::print(TMssqlUse* s) {
    WideString text = tok(pp::raw(s->GetRoot(), 0));
    appendWord(text, tok(s->DatabaseToken));
    return withTerminator(s, text);
}

WideString TMssqlGoPP::print(TMssqlGo* s) {
    if (s->GetRoot() == nullptr) return {};
    WideString text = tok(pp::raw(s->GetRoot(), 0));
    appendWord(text, tok(s->CountToken));
    return withTerminator(s, text);
}

// ---------------------------------------------------------------------------------------------
// FETCH

WideString TMssqlFetchPP::print(TMssqlFetch* s) {
    auto* r = dynamic_cast<_TMssqlFetch*>(s->GetRoot());
    if (r == nullptr) return {};
    // FETCH NEXT FROM c
    // INTO @a,
    //      @b
    WideString text = tok(pp::raw(r, 0)) + DmChars;
    if (r->Orientation != nullptr)
        text += pp::rawWords(r->Orientation, 0, pp::rawCount(r->Orientation) - 1);
    // GLOBAL, or the cursor variable, is raw token 1.
    TSourceToken* second = pp::raw(r, 1);
    if (second != nullptr && second != r->CursorName) appendWord(text, tok(second));
    text += DmChars + tok(r->CursorName);
    if (r->IntoClause != nullptr) {
        newLine(text);
        text += tok(r->IntoClause->IntoToken) + DmChars;
        pp::appendAtColumn(text, tokenList(r->IntoClause->Variables, true));
    }
    return withTerminator(s, text);
}

// ---------------------------------------------------------------------------------------------
// WITH ... AS

WideString TMssqlWithasPP::print(TMssqlWithas* s) {
    TKx_Node* r = s->GetRoot();
    WideString text = tok(pp::raw(r, 0)) + DmChars + pp::indent(pp::node(s->CtePart), 5);
    // The keyword after the named part is its own only when it is not the one before it.
    if (TSourceToken* as = pp::raw(r, 1); as != nullptr && as != pp::raw(r, 0))
        appendWord(text, tok(as));
    if (s->QueryStmt != nullptr)
        text += WideString(return_code) + pp::blanks(2) + pp::indent(pp::node(s->QueryStmt), 2);
    return withTerminator(s, text);
}

// ---------------------------------------------------------------------------------------------
// RAISERROR

WideString TMssqlRaiserrorPP::print(TMssqlRaiserror* s) {
    auto* r = dynamic_cast<_TMssqlRaiserror*>(s->GetRoot());
    if (r == nullptr) return {};
    WideString text = tok(r->RaiserrorToken);
    if (r->OpenParenToken != nullptr) {
        text += DmChars + tok(r->OpenParenToken);
        pp::appendAtColumn(text, ExprlistAsPrettyText(r->Arguments, elUnknown));
        text += tok(r->CloseParenToken);
    } else {
        appendWord(text, tok(r->FirstOperand));
        appendWord(text, tok(r->SecondVariable));
        appendWord(text, tok(r->CommaToken));
        if (s->OperandExpr != nullptr) {
            text += DmChars;
            pp::appendAtColumn(text, s->OperandExpr->GetAsPrettyText());
        } else if (r->MessageItems != nullptr) {
            text += DmChars;
            pp::appendAtColumn(text, ExprlistAsPrettyText(r->MessageItems, elUnknown));
        }
    }
    if (r->WithToken != nullptr) {
        appendWord(text, tok(r->WithToken));
        appendWord(text, tokenList(r->Options, false));
    }
    return withTerminator(s, text);
}

// ---------------------------------------------------------------------------------------------
// DROP TABLE, statements kept as tokens, skipped statements, the wrapper

WideString TMssqlDropTablePP::print(TMssqlDropTable* s) {
    auto* r = dynamic_cast<_TMssqlDropTable*>(s->GetRoot());
    if (r == nullptr) return {};
    WideString text = tok(r->DropToken);
    appendWord(text, tok(r->ObjectToken));
    appendWord(text, NamelistAsPrettyText(r->Names, false));
    return withTerminator(s, text);
}

WideString TMssqlDummyStmtPP::print(TMssqlDummyStmt* s) {
    if (s->GetRoot() == nullptr) return {};
    return withTerminator(s, wordsAtDots(solidRaw(s->GetRoot())));
}

// ---------------------------------------------------------------------------------------------
// BEGIN, SAVE, COMMIT and ROLLBACK TRANSACTION: the words one blank apart, then the terminator.

namespace {

WideString transactionText(TMssqlWordStatement* s) {
    if (s->GetRoot() == nullptr) return {};
    WideString text;
    for (TSourceToken* t : s->wordTokens()) appendWord(text, tok(t));
    return withTerminator(s, text);
}

}  // namespace

WideString TMssqlBeginTranPP::print(TMssqlBeginTran* s) { return transactionText(s); }
WideString TMssqlSaveTranPP::print(TMssqlSaveTran* s) { return transactionText(s); }
WideString TMssqlCommitPP::print(TMssqlCommit* s) { return transactionText(s); }

WideString TMssqlErrprStmtPP::print(TMssqlErrorStmt* s) {
    TSourceTokenList* tokens = s->SourceTokenList.get();
    if (s->GetRoot() == nullptr || tokens == nullptr || tokens->Count() == 0) return {};
    return mssqlpp::inputText(tokens->GetItem(0), tokens->GetItem(tokens->Count() - 1));
}

WideString _TMssqlStmtPP::print(_TMssqlStmt* w) {
    TCustomSqlStatement* s = NestedStatementOf(w);
    return pp::node(s);
}

}  // namespace zant
