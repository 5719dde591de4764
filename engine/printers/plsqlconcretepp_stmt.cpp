// The PL/SQL printers of the control and simple statements (IF, loops, FORALL, CASE, the
// assignment, calls, embedded SQL, EXECUTE IMMEDIATE, cursor statements) and of declarations.
#include <algorithm>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/oracle/plsqlstatement.h"
#include "dialects/oracle/plsqlunits.h"
#include "facade/quorinparser.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "platform/widestringlist.h"
#include "printers/plsqlconcretepp.h"
#include "printers/plsqlconcretepp_shared.h"
#include "statements/sqlstatement.h"

namespace zant {

using namespace plsqlpp;
using pp::tok;

// ---------------------------------------------------------------------------------------------
// IF, loops, FORALL, CASE

WideString TKxPlsql_IfStmtPP::print(TKxPlsql_IfStmt* s) {
    WideString text = labelLine(s) + kw(s, 1) + DmChars;
    text += moveLines(pp::node(s->Condition), 3);
    text += DmChars + kw(s, 2) + WideString(return_code);
    appendIndented(text, pp::node(s->ThenSect.get()));
    if (countOf(s->ElsifStatements) > 0) {
        WideString branches;
        for (int i = 0; i < countOf(s->ElsifStatements); ++i) {
            if (i > 0) endLine(branches);
            branches += pp::node(nodeAt(s->ElsifStatements, i));
        }
        endLine(text);
        text += branches;
    }
    endLine(text);
    if (s->ElseStatements != nullptr) {
        text += kw(s, 3) + WideString(return_code);
        appendIndented(text, pp::node(s->ElseSect.get()));
        endLine(text);
        text += kw(s, 4) + DmChars + kw(s, 5);
    } else {
        text += kw(s, 3) + DmChars + kw(s, 4);
    }
    return text + terminator(s);
}

WideString TKxPlsql_ElsifStmtPP::print(TKxPlsql_ElsifStmt* s) {
    WideString text = kw(s, 1) + DmChars + moveLines(pp::node(s->Condition), 6);
    text += DmChars + kw(s, 2) + WideString(return_code);
    appendIndented(text, pp::node(s->ThenSect.get()));
    return text;
}

WideString TKxPlsql_LoopStmtPP::print(TKxPlsql_LoopStmt* s) {
    WideString text = labelLine(s);
    const int n = pp::rawCount(s);
    // END LOOP are the last two keywords in every form.
    const WideString end = kw(s, n - 1) + DmChars + kw(s, n);
    auto forHead = [&] {
        text += kw(s, 1) + DmChars + tok(s->IndexVar) + DmChars + kw(s, 2) + DmChars;
    };
    bool known = true;
    switch (s->LoopKind) {
        case 1:
            text += kw(s, 1);
            break;
        case 2:
            text += kw(s, 1) + DmChars;
            appendAligned(text, pp::node(s->Condition), 0);
            text += DmChars + kw(s, 2);
            break;
        case 3:
            forHead();
            text += pp::node(s->LowerBound) + kw(s, 3) + DmChars + pp::node(s->UpperBound) +
                    DmChars + kw(s, 4);
            break;
        case 4:
            forHead();
            text += kw(s, 3) + DmChars + pp::node(s->LowerBound) + kw(s, 4) +
                    pp::node(s->UpperBound) + DmChars + kw(s, 5);
            break;
        case 5:
            forHead();
            appendAligned(text, pp::node(s->Query.get()), 0);
            endLine(text);
            text += kw(s, 3);
            break;
        case 7:
            forHead();
            text += pp::node(s->CursorName) + kw(s, 3);
            if (s->CursorArgs != nullptr) text += ExprlistAsPrettyText(s->CursorArgs, elUnknown);
            text += kw(s, 4) + DmChars + kw(s, 5);
            break;
        case 6:
        case 8:
            forHead();
            text += pp::node(s->CursorName) + DmChars + kw(s, 3);
            break;
        default:
            known = false;
            break;
    }
    if (known) {
        endLine(text);
        appendIndented(text, pp::node(s->BodySect.get()));
        endLine(text);
        text += end;
    }
    if (s->EndLabel != nullptr) text += DmChars + tok(s->EndLabel);
    return text + terminator(s);
}

WideString TKxPlsql_ForallStmtPP::print(TKxPlsql_ForallStmt* s) {
    WideString text =
        kw(s, 1) + DmChars + tok(s->IndexVar) + DmChars + kw(s, 2) + DmChars + pp::node(s->Bounds);
    if (s->SaveToken != nullptr)
        text += DmChars + tok(s->SaveToken) + DmChars + tok(s->ExceptionsToken);
    endLine(text);
    appendIndented(text, pp::node(s->BodyStmt));
    return text;
}

WideString TKxPlsql_CaseStmtPP::print(TKxPlsql_CaseStmt* s) {
    WideString text = labelLine(s) + pp::node(s->CaseExpr) + DmChars + kw(s, 1);
    if (s->EndLabel != nullptr) {
        text += DmChars;
        appendAligned(text, tok(s->EndLabel), 0);
    }
    return text + terminator(s);
}

WideString TKxPlsql_CaseExprPP::print(TKxPlsql_CaseExpr* c) {
    WideString text = kw(c, 1);
    if (c->Selector != nullptr) {
        text += DmChars;
        appendAligned(text, pp::node(c->Selector), 0);
    }
    WideString arms;
    for (int i = 0; i < countOf(c->WhenClauses); ++i) {
        if (i > 0) endLine(arms);
        arms += pp::node(nodeAt(c->WhenClauses, i));
    }
    endLine(text);
    text += u"  " + moveLines(arms, 2);
    if (c->ElseClause != nullptr) {
        endLine(text);
        text += WideString(u"  ") + tok(c->ElseClause->Token1);
        if (c->ElseStatements != nullptr && c->ElseSect) {
            text += DmChars;
            appendAligned(text, pp::node(c->ElseSect.get()), 0);
        } else if (c->ElseExpr != nullptr) {
            text += DmChars;
            appendAligned(text, pp::node(c->ElseExpr), 0);
        }
    }
    endLine(text);
    return text + kw(c, 2);
}

WideString TKxPlsql_CaseExprWhenClausePP::print(TKxPlsql_CaseExprWhenClause* w) {
    WideString text = kw(w, 1) + DmChars + moveLines(pp::node(w->WhenExpr), 5);
    if (gFmtOpt->CaseWhenThenInSameLine) {
        text += DmChars + kw(w, 2);
    } else {
        endLine(text);
        text += kw(w, 2);
    }
    if (w->ThenStatements != nullptr && w->ThenSect) {
        text += u"  ";
        appendAligned(text, pp::node(w->ThenSect.get()), 0);
    } else if (w->ThenExpr != nullptr) {
        text += u"  ";
        appendAligned(text, pp::node(w->ThenExpr), 0);
    }
    return text;
}

// ---------------------------------------------------------------------------------------------
// Simple statements

WideString TKxPlsql_ExitStmtPP::print(TKxPlsql_ExitStmt* s) {
    WideString text = labelLine(s) + kw(s, 1);
    if (s->ExitLabelToken != nullptr) text += DmChars + tok(s->ExitLabelToken);
    if (s->Condition != nullptr) {
        text += DmChars + kw(s, 2) + DmChars;
        appendAligned(text, pp::node(s->Condition), 0);
    }
    return text + terminator(s);
}

WideString TKxPlsql_GotoStmtPP::print(TKxPlsql_GotoStmt* s) {
    WideString text = labelLine(s) + kw(s, 1);
    if (s->GotoLabelToken != nullptr) text += DmChars + tok(s->GotoLabelToken);
    return text + terminator(s);
}

WideString TKxPlsql_NullStmtPP::print(TKxPlsql_NullStmt* s) {
    return labelLine(s) + kw(s, 1) + terminator(s);
}

WideString TKxPlsql_RaiseStmtPP::print(TKxPlsql_RaiseStmt* s) {
    WideString text = labelLine(s) + kw(s, 1);
    if (s->ExceptionName != nullptr) text += DmChars + pp::node(s->ExceptionName);
    return text + terminator(s);
}

WideString TKxPlsql_ReturnStmtPP::print(TKxPlsql_ReturnStmt* s) {
    WideString text = labelLine(s) + kw(s, 1);
    if (s->Expression != nullptr) {
        text += DmChars;
        appendAligned(text, pp::node(s->Expression), 0);
    }
    return text + terminator(s);
}

WideString TKxPlsql_CloseStmtPP::print(TKxPlsql_CloseStmt* s) {
    WideString text = labelLine(s) + kw(s, 1);
    if (s->CursorName != nullptr) text += DmChars + pp::node(s->CursorName);
    return text + terminator(s);
}

WideString TKxPlsql_OpenStmtPP::print(TKxPlsql_OpenStmt* s) {
    WideString text = labelLine(s) + kw(s, 1);
    if (s->CursorName != nullptr) text += DmChars + pp::node(s->CursorName);
    if (s->Arguments != nullptr || pp::rawCount(s) >= 3) {
        text += kw(s, 2);
        text += s->ArgumentExpr != nullptr ? pp::node(s->ArgumentExpr) : listText(s->Arguments);
        text += kw(s, 3);
    }
    return text + terminator(s);
}

WideString TKxPlsql_FetchStmtPP::print(TKxPlsql_FetchStmt* s) {
    WideString text = labelLine(s) + kw(s, 1);
    if (s->CursorName != nullptr) text += DmChars + pp::node(s->CursorName);
    if (s->BulkToken != nullptr)
        text += DmChars + tok(s->BulkToken) + DmChars + tok(s->CollectToken);
    if (s->IntoTargets != nullptr || s->IntoExpr != nullptr)
        text += DmChars + kw(s, 2) + DmChars +
                (s->IntoExpr != nullptr ? pp::node(s->IntoExpr) : listText(s->IntoTargets));
    if (s->LimitToken != nullptr)
        text += DmChars + tok(s->LimitToken) + DmChars + tok(s->LimitValueToken);
    return text + terminator(s);
}

WideString TKxPlsql_OpenforStmtPP::print(TKxPlsql_OpenforStmt* s) {
    WideString text = labelLine(s) + tok(s->OpenToken);
    if (s->CursorVariableToken != nullptr) text += DmChars + tok(s->CursorVariableToken);
    text += DmChars + tok(s->ForToken);
    if (s->QueryString != nullptr) {
        text += DmChars;
        appendAligned(text, pp::node(s->QueryString), 0);
    }
    if (s->UsingToken != nullptr) {
        text += DmChars + tok(s->UsingToken);
        for (TSourceToken* mode : {s->InToken, s->OutToken})
            if (mode != nullptr) text += DmChars + tok(mode);
        const WideString args = s->BindArgumentExpr != nullptr ? pp::node(s->BindArgumentExpr)
                                                               : listText(s->BindArguments);
        text += DmChars + moveLines(args, 7);
    }
    if (s->SelectStatement) {
        endLine(text);
        text += u"  " + moveLines(pp::node(s->SelectStatement.get()), 2);
    }
    return text + terminator(s);
}

WideString TKxPlsql_AssignStmtPP::print(TKxPlsql_AssignStmt* s) {
    WideString text = labelLine(s) + pp::node(s->LeftSide) + DmChars + kw(s, 1) + DmChars;
    appendAligned(text, pp::node(s->Value), 0);
    return text + terminator(s);
}

WideString TKxPlsql_ExprLeftSidePP::print(TKxPlsql_ExprLeftSide* n) {
    return pp::node(n->Expression);
}

WideString TKxPlsql_ProcBasicStmtPP::print(TKxPlsql_ProcBasicStmt* s) {
    if (s->Expression == nullptr) return {};
    // A label belongs to the statement like to every other one; the table of statements
    // that write it leaves this one out, which would drop its tokens.
    return labelLine(s) + pp::node(s->Expression) + terminator(s);
}

WideString TKxPlsql_SqlStmtPP::print(TKxPlsql_SqlStmt* s) {
    WideString text = labelLine(s);
    TCustomSqlStatement* sql = s->SqlStatement.get();
    if (sql == nullptr) return text;
    // The statement's printer answers its own text when it would lose a word, and so does a
    // statement without a printer.
    WideString body = pp::node(sql);
    // The ";" belongs to the wrapped statement; a statement without a printer of its own
    // gives its text without it.
    TSourceToken* end =
        sql->TerminatorToken != nullptr ? sql->TerminatorToken : sql->SemicolonToken;
    if (end == nullptr) end = s->SemicolonToken;
    if (end != nullptr && !pp::endsWithTerminator(body))
        body = TrimRightSpaceAndLinebreak(body) + tok(end);
    return text + body;
}

WideString TKxPlsql_DummyStmtPP::print(TKxPlsql_DummyStmt* s) {
    WideString text;
    for (int i = 0; s->Tokens && i < s->Tokens->Count(); ++i) text += tok(s->Tokens->GetItem(i));
    return text;
}

// ---------------------------------------------------------------------------------------------
// EXECUTE IMMEDIATE

namespace {

/// The solid tokens of an Oracle text: quoted literals and names by their exact texts, other
/// words in upper case (the case rules may change them); false when it does not tokenize.
bool solidTokens(const WideString& text, std::vector<WideString>& out) {
    TQuorinParser reader(DbVOracle);
    reader.SqlText.SetText(text);
    if (reader.SQLTextToTokenList() != 0) return false;
    TSourceTokenList* list = reader.GetSourceTokenList();
    for (int i = 0; i < list->Count(); ++i) {
        TSourceToken* t = list->GetItem(i);
        if (t->TokenType == ttReturn || t->TokenType == ttWhiteSpace) continue;
        WideString text = t->AsText;
        if (!text.empty() && text.front() != u'\'' && text.front() != u'"')
            for (WideChar& c : text)
                if (c >= u'a' && c <= u'z') c = static_cast<WideChar>(c - u'a' + u'A');
        out.push_back(text);
    }
    return true;
}

WideString replaceAll(WideString text, const WideString& from, const WideString& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != WideString::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

/// The quoted statement text laid out by a nested facade: a quote, the lines one column in,
/// and the closing quote on a line of its own. Empty when it is not laid out: past the
/// nesting limit, when the nested run reports errors, or when the laid-out statement does not
/// read as the same tokens (so a literal inside it is never changed).
WideString laidOutDynamicSql(const WideString& quoted) {
    thread_local int depth = 0;  // nested runs on this thread
    if (depth >= 8 || quoted.size() <= 2 || quoted.front() != u'\'' || quoted.back() != u'\'')
        return {};
    const WideString body = quoted.substr(1, quoted.size() - 2);
    // One literal: every quote inside is doubled.
    if (replaceAll(body, u"''", u"").find(u'\'') != WideString::npos) return {};
    const WideString inner = replaceAll(body, u"''", u"'");
    WideString formatted;
    {
        TQuorinParser nested(DbVOracle);
        TWideStringList lines;
        lines.SetText(inner);
        nested.SetSqlText(lines);
        ++depth;
        int rc = -1;
        try {
            rc = nested.PrettyPrint();
        } catch (...) {
            --depth;
            throw;
        }
        --depth;
        if (rc != 0) return {};
        const TWideStringList& out = nested.GetFormattedSqlText();
        for (int i = 0; i < out.Count(); ++i) formatted += out[i] + WideString(return_code);
    }
    // One line break before the closing quote, however many blank lines the statement text
    // ends with: a text laid out before (a second print) gives the same literal again.
    const std::size_t end = formatted.find_last_not_of(u" \t\r\n");
    if (end == WideString::npos) return {};
    formatted = formatted.substr(0, end + 1) + WideString(return_code);
    const WideString moved = pp::indent(formatted, 1);
    std::vector<WideString> before;
    std::vector<WideString> after;
    if (!solidTokens(inner, before) || !solidTokens(moved, after) || before != after) return {};
    // Its line breaks are layout and move with the enclosing text; a literal or comment inside
    // that spans lines would move with them.
    if (pp::holdsMultiLineToken(moved, DbVOracle)) return {};
    return WideString(u"'") + replaceAll(moved, u"'", u"''") + u"'";
}

/// The text without the blanks and line breaks around it.
WideString trimmed(const WideString& text) {
    const std::size_t b = text.find_first_not_of(u" \t\r\n");
    if (b == WideString::npos) return {};
    return text.substr(b, text.find_last_not_of(u" \t\r\n") - b + 1);
}

}  // namespace

WideString TKxPlsql_ExecImmeStmtPP::print(TKxPlsql_ExecImmeStmt* s) {
    const WideString written = trimmed(pp::node(s->DynamicString));
    WideString sql = written;
    // The statement in the literal as the nested run lays it out; its line breaks are layout,
    // so they move under the first line here and in every enclosing printer.
    const WideString laidOut = laidOutDynamicSql(pp::unhidden(written));
    if (!laidOut.empty()) {
        sql = laidOut;
        pp::noteLaidOutLiteral(written);
    }
    WideString text = labelLine(s) + kw(s, 1) + DmChars + kw(s, 2) + DmChars;
    text += moveLines(sql, 18);
    if (s->BulkToken != nullptr)
        text += DmChars + tok(s->BulkToken) + DmChars + tok(s->CollectToken);
    if (s->IntoToken != nullptr) {
        const int col = pp::column(text);
        text += DmChars + tok(s->IntoToken) + DmChars;
        text += moveLines(s->IntoExpr != nullptr ? pp::node(s->IntoExpr) : listText(s->IntoTargets),
                          col + 5);
    }
    if (s->UsingToken != nullptr) {
        text += WideString(return_code) + DmChars + tok(s->UsingToken);
        WideString args;
        for (int i = 0; i < countOf(s->UsingArguments); ++i) {
            auto* a = dynamic_cast<TKx_DummyNode*>(nodeAt(s->UsingArguments, i));
            if (a == nullptr) continue;
            if (i > 0) args += separatorOf(a);
            switch (a->Int1) {
                case 2:
                case 3:
                    args += tok(a->Token2) + DmChars;
                    break;
                case 4:
                    args += tok(a->Token2) + DmChars + tok(a->Token3) + DmChars;
                    break;
                default:
                    break;
            }
            args += pp::node(a->Node1);
        }
        text += DmChars + args;
    }
    if (auto* r = s->ReturningClause; r != nullptr && r->Token1 != nullptr) {
        endLine(text);
        text += tok(r->Token1) + DmChars + tok(r->Token2) + DmChars +
                (s->ReturningExpr != nullptr ? pp::node(s->ReturningExpr) : pp::node(r->Node2));
    }
    return text + terminator(s);
}

// ---------------------------------------------------------------------------------------------
// Declarations

WideString TKxPlsql_VarDeclStmtPP::print(TKxPlsql_VarDeclStmt* s) {
    WideString text = labelLine(s);
    if (s->DeclKind == 6) {
        text += kw(s, 1) + DmChars + kw(s, 2) + kw(s, 3) + s->GetVarNameAsPrettyText() + kw(s, 4) +
                pp::node(s->DefaultPart) + kw(s, 5);
        return text + terminator(s);
    }
    const WideString name = s->GetVarNameAsPrettyText();
    if (s->DeclKind == 3) {
        text += kw(s, 1) + DmChars + name + DmChars + kw(s, 2);
    } else {
        text += KxFormat(AlignWidth, name, gFmtOpt->VarAlign_option == aloLeft) + DmChars;
        if (s->DeclKind == 5 || s->DeclKind == 2) text += DmChars + kw(s, 1);
    }
    if (TKx_TypeName* type = s->GetVarDataType()) text += DmChars + pp::node(type);
    if (s->ConstraintToken != nullptr) {
        // RANGE bounds of a subtype.
        text += DmChars + tok(s->ConstraintToken) + DmChars + pp::node(s->ConstraintNode);
    }
    if (s->GetIsNotNull())
        text += DmChars + kw(s->NotNullNode, 1) + DmChars + kw(s->NotNullNode, 2);
    if (s->DefaultPart != nullptr) {
        text += DmChars;
        appendAligned(text, pp::node(s->DefaultPart), 0);
    }
    return text + terminator(s);
}

WideString TKxPlsql_opt_declaration_exprPP::print(TKxPlsql_opt_declaration_expr* d) {
    WideString text = kw(d, 1);
    if (d->Expression != nullptr) {
        text += DmChars;
        appendAligned(text, pp::node(d->Expression), 0);
    }
    return text;
}

WideString TKxPlsql_CursorDeclStmtPP::print(TKxPlsql_CursorDeclStmt* s) {
    WideString text = labelLine(s) + kw(s, 1);
    if (s->IsRefCursor) {
        text += DmChars + pp::node(s->TypeName) + DmChars + tok(s->IsAsToken) + DmChars +
                tok(s->RefToken) + DmChars + tok(s->CursorToken);
        if (s->ReturnToken != nullptr)
            text += DmChars + tok(s->ReturnToken) + DmChars + pp::node(s->ReturnType);
        return text + terminator(s);
    }
    text += DmChars + tok(s->CursorNameToken);
    TKx_DummyNode* part = s->ParameterPart;
    if (auto* params = part != nullptr ? dynamic_cast<TKx_List*>(part->Node2) : nullptr) {
        text += kw(part, 1);
        WideString list;
        for (int i = 0; i < countOf(params); ++i) {
            list += moveLines(pp::node(nodeAt(params, i)), pp::column(list));
            if (i + 1 < countOf(params))
                pp::placeSeparator(list, separatorOf(params->GetItems(i + 1)),
                                   gFmtOpt->Parameters_Style,
                                   gFmtOpt->Parameters_LinefeedsComma_option);
        }
        text += moveLines(list, pp::column(text)) + kw(part, 2);
    }
    if (s->ReturnToken != nullptr)
        text += DmChars + tok(s->ReturnToken) + DmChars + pp::node(s->ReturnType);
    if (s->SelectStatement) {
        text += DmChars + tok(s->IsAsToken) + WideString(return_code);
        text += u"  " + moveLines(pp::node(s->SelectStatement.get()), 2);
    }
    return text + terminator(s);
}

WideString TKxPlsql_CursorParamDeclPP::print(TKxPlsql_CursorParamDecl* p) {
    WideString text = tok(p->ParameterName);
    if (p->InToken != nullptr) text += DmChars + tok(p->InToken);
    text += DmChars + pp::node(p->DataType);
    if (p->DefaultValue != nullptr) {
        text += DmChars;
        appendAligned(text, pp::node(p->DefaultValue), 0);
    }
    return text;
}

namespace {

/// CREATE OR REPLACE, TYPE, the name, the OID pair and IS of a TABLE or VARRAY type.
template <typename Def>
WideString typeHead(Def* s) {
    WideString text = labelLine(s);
    if (s->CreateOrReplace != nullptr) text += createOrReplaceText(s->CreateOrReplace) + DmChars;
    text += kw(s, 1) + DmChars + pp::node(s->TypeName);
    if (s->OidToken != nullptr) text += DmChars + tok(s->OidToken) + DmChars + tok(s->OidValue);
    return text + DmChars + tok(s->IsToken);
}

template <typename Def>
void notNull(WideString& text, Def* s) {
    if (s->IsNotNull != 0)
        text += DmChars + kw(s->NotNullClause, 1) + DmChars + kw(s->NotNullClause, 2);
}

}  // namespace

WideString TKxPlsql_TableTypeDefStmtPP::print(TKxPlsql_TableTypeDefStmt* s) {
    WideString text = typeHead(s);
    text += DmChars + kw(s, 2) + DmChars + kw(s, 3) + DmChars + pp::node(s->ElementType);
    notNull(text, s);
    if (s->IndexBy != nullptr) text += DmChars + pp::node(s->IndexBy);
    return text + terminator(s);
}

WideString TKxPlsql_VarrayTypeDefStmtPP::print(TKxPlsql_VarrayTypeDefStmt* s) {
    WideString text = typeHead(s);
    if (s->ArrayForm == 2)
        text += DmChars + kw(s, 2) + DmChars + kw(s, 3) + kw(s, 4) + tok(s->SizeLimit) + kw(s, 5) +
                DmChars + kw(s, 6);
    else
        text += DmChars + kw(s, 2) + kw(s, 3) + tok(s->SizeLimit) + kw(s, 4) + DmChars + kw(s, 5);
    text += DmChars + pp::node(s->ElementType);
    notNull(text, s);
    return text + terminator(s);
}

WideString TKxPlsql_RecordTypeDefStmtPP::print(TKxPlsql_RecordTypeDefStmt* s) {
    WideString text = labelLine(s) + kw(s, 1) + DmChars + pp::node(s->TypeName) + DmChars +
                      kw(s, 2) + DmChars + kw(s, 3) + kw(s, 4);
    WideString fields;
    for (int i = 0; i < countOf(s->Fields); ++i) {
        fields += pp::node(nodeAt(s->Fields, i));
        if (i + 1 < countOf(s->Fields)) {
            fields += separatorOf(s->Fields->GetItems(i + 1));
            endLine(fields);
        }
    }
    text += moveLines(fields, pp::column(text) + 1) + kw(s, 5);
    return text + terminator(s);
}

WideString TKxPlsql_FieldDeclPP::print(TKxPlsql_FieldDecl* f) {
    WideString text = tok(f->FieldName) + DmChars + pp::node(f->DataType);
    notNull(text, f);
    if (f->DefaultValue != nullptr) {
        text += DmChars;
        appendAligned(text, pp::node(f->DefaultValue), 0);
    }
    return text;
}

WideString TKxPlsql_PragmaDeclStmtPP::print(TKxPlsql_PragmaDeclStmt* s) {
    WideString text = labelLine(s) + kw(s, 1) + DmChars + kw(s, 2);
    const int n = pp::rawCount(s);
    auto names = [&] {
        const WideString list =
            s->PragmaNames != nullptr ? NamelistAsPrettyText(s->PragmaNames, false) : WideString();
        text += moveLines(list, pp::column(text));
    };
    if (s->IsTimestamp) {
        text += kw(s, 3) + kw(s, 4) + kw(s, 5);
    } else if (n == 4) {
        text += kw(s, 3);
        names();
        text += kw(s, 4);
    } else if (n == 6) {
        text += kw(s, 3) + kw(s, 4) + kw(s, 5);
        names();
        text += kw(s, 6);
    } else {
        // Any other form keeps its further words as they come.
        for (int i = 3; i <= n; ++i) text += kw(s, i);
    }
    return text + terminator(s);
}

}  // namespace zant
