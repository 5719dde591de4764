// The PL/SQL printers of the program structure (subprograms, parameters, blocks, sections,
// handlers), the shared pieces of all PL/SQL printers, and CreatePP of their owner classes.
#include "printers/plsqlconcretepp.h"

#include <algorithm>
#include <limits>
#include <unordered_set>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/kxrunoptions.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/oracle/plsqlstatement.h"
#include "dialects/oracle/plsqlunits.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "printers/plsqlconcretepp_shared.h"
#include "statements/sqlstatement.h"

namespace zant {

// ---------------------------------------------------------------------------------------------
// CreatePP of the owner classes: each makes its printer once, owned by the node.

using pp::makePrinter;

void TKxPlsql_SubProgram::CreatePP() { makePrinter<TKxPlsql_SubProgramPP>(this); }
void TKxPlsql_ParameterDecl::CreatePP() { makePrinter<TKxPlsql_ParameterDeclPP>(this); }
void TKxPlsql_Block::CreatePP() { makePrinter<TKxPlsql_BlockPP>(this); }
void TKxPlsql_Decl::CreatePP() { makePrinter<TKxPlsql_DeclPP>(this); }
void TkxPlsql_ProcSect::CreatePP() { makePrinter<TKxPlsql_ProcSectPP>(this); }
void TKxPlsql_Exceptionhandler::CreatePP() { makePrinter<TKxPlsql_ExceptionhandlerPP>(this); }
void TKxPlsql_IfStmt::CreatePP() { makePrinter<TKxPlsql_IfStmtPP>(this); }
void TKxPlsql_ElsifStmt::CreatePP() { makePrinter<TKxPlsql_ElsifStmtPP>(this); }
void TKxPlsql_LoopStmt::CreatePP() { makePrinter<TKxPlsql_LoopStmtPP>(this); }
void TKxPlsql_ForallStmt::CreatePP() { makePrinter<TKxPlsql_ForallStmtPP>(this); }
void TKxPlsql_CaseStmt::CreatePP() { makePrinter<TKxPlsql_CaseStmtPP>(this); }
void TKxPlsql_CaseExpr::CreatePP() { makePrinter<TKxPlsql_CaseExprPP>(this); }
void TKxPlsql_CaseExprWhenClause::CreatePP() { makePrinter<TKxPlsql_CaseExprWhenClausePP>(this); }
void TKxPlsql_ExitStmt::CreatePP() { makePrinter<TKxPlsql_ExitStmtPP>(this); }
void TKxPlsql_GotoStmt::CreatePP() { makePrinter<TKxPlsql_GotoStmtPP>(this); }
void TKxPlsql_NullStmt::CreatePP() { makePrinter<TKxPlsql_NullStmtPP>(this); }
void TKxPlsql_RaiseStmt::CreatePP() { makePrinter<TKxPlsql_RaiseStmtPP>(this); }
void TKxPlsql_ReturnStmt::CreatePP() { makePrinter<TKxPlsql_ReturnStmtPP>(this); }
void TKxPlsql_AssignStmt::CreatePP() { makePrinter<TKxPlsql_AssignStmtPP>(this); }
void TKxPlsql_ExprLeftSide::CreatePP() { makePrinter<TKxPlsql_ExprLeftSidePP>(this); }
void TKxPlsql_ProcBasicStmt::CreatePP() { makePrinter<TKxPlsql_ProcBasicStmtPP>(this); }
void TKxPlsql_SqlStmt::CreatePP() { makePrinter<TKxPlsql_SqlStmtPP>(this); }
void TKxPlsql_DummyStmt::CreatePP() { makePrinter<TKxPlsql_DummyStmtPP>(this); }
void TKxPlsql_ExecImmeStmt::CreatePP() { makePrinter<TKxPlsql_ExecImmeStmtPP>(this); }
void TKxPlsql_OpenStmt::CreatePP() { makePrinter<TKxPlsql_OpenStmtPP>(this); }
void TKxPlsql_OpenforStmt::CreatePP() { makePrinter<TKxPlsql_OpenforStmtPP>(this); }
void TKxPlsql_FetchStmt::CreatePP() { makePrinter<TKxPlsql_FetchStmtPP>(this); }
void TKxPlsql_CloseStmt::CreatePP() { makePrinter<TKxPlsql_CloseStmtPP>(this); }
void TKxPlsql_VarDeclStmt::CreatePP() { makePrinter<TKxPlsql_VarDeclStmtPP>(this); }
void TKxPlsql_opt_declaration_expr::CreatePP() {
    makePrinter<TKxPlsql_opt_declaration_exprPP>(this);
}
void TKxPlsql_CursorDeclStmt::CreatePP() { makePrinter<TKxPlsql_CursorDeclStmtPP>(this); }
void TKxPlsql_CursorParamDecl::CreatePP() { makePrinter<TKxPlsql_CursorParamDeclPP>(this); }
void TKxPlsql_TableTypeDefStmt::CreatePP() { makePrinter<TKxPlsql_TableTypeDefStmtPP>(this); }
void TKxPlsql_VarrayTypeDefStmt::CreatePP() { makePrinter<TKxPlsql_VarrayTypeDefStmtPP>(this); }
void TKxPlsql_RecordTypeDefStmt::CreatePP() { makePrinter<TKxPlsql_RecordTypeDefStmtPP>(this); }
void TKxPlsql_FieldDecl::CreatePP() { makePrinter<TKxPlsql_FieldDeclPP>(this); }
void TKxPlsql_PragmaDeclStmt::CreatePP() { makePrinter<TKxPlsql_PragmaDeclStmtPP>(this); }

// ---------------------------------------------------------------------------------------------
// Shared pieces

namespace plsqlpp {

// Raw tokens are numbered from 1 here while pp::raw counts from 0, so kw(node, 1) is the node's
// first own word. The printers below address words by position, so a change in the order in which
// a node stores its raw tokens changes what they print.
WideString kw(TKx_Node* node, int n) { return pp::tok(pp::raw(node, n - 1)); }

// The result already ends in its line break, so a caller can append the statement directly. A
// missing statement or label gives an empty text and no empty line.
WideString labelLine(TKxPlsql_Stmt* s) {
    if (s == nullptr || s->LabelToken == nullptr) return {};
    return PPAddLinebreak(pp::tok(s->LabelBeginToken) + pp::tok(s->LabelToken) +
                          pp::tok(s->LabelEndToken));
}

// A node of another type is printed through its own printer, and null gives an empty text. Callers
// test for empty before they add the blank that follows.
WideString createOrReplaceText(TKx_Node* createOrReplace) {
    auto* c = dynamic_cast<TKxCreateOrReplace*>(createOrReplace);
    if (c == nullptr) return createOrReplace != nullptr ? pp::node(createOrReplace) : WideString();
    WideString text = pp::tok(c->CreateToken);
    pp::appendWord(text, pp::tok(c->OrToken));
    pp::appendWord(text, pp::tok(c->ReplaceToken));
    return text;
}

WideString terminator(TKx_Node* s) {
    return s != nullptr ? pp::tok(s->SemicolonToken) : WideString();
}

void endLine(WideString& text) { pp::addLinebreak(text); }

WideString moveLines(const WideString& block, int column) { return pp::indentBlock(block, column); }

// The blanks indent the first line and moveLines the later ones, so text must already stand at the
// start of a line. With IdentLen 2 a block of lines "a" and "b" becomes "  a" and "  b".
void appendIndented(WideString& text, const WideString& block) {
    const int indent = gFmtOpt->IdentLen;
    text += pp::blanks(indent);
    text += moveLines(block, indent);
}

// Later lines of the part start k columns right of where its first line begins. If the last line
// of text is 10 columns long and k is 0, they start at column 10.
void appendAligned(WideString& text, const WideString& part, int k) {
    text += moveLines(part, pp::column(text) + k);
}

// A separator is stored on the item that follows it, so callers pass the next item to get the
// comma or semicolon after the current one. List items may be nodes or bare tokens; null or
// another type gives an empty text.
WideString separatorOf(TKxVisitedAbs* item) {
    if (auto* n = dynamic_cast<TKx_Node*>(item)) return pp::tok(n->SeparatorToken);
    if (auto* t = dynamic_cast<TSourceToken*>(item)) return pp::tok(t->GetSeparatorToken());
    return {};
}

// Columns that a comma takes in front of a name when it starts the line: 1 for "," and 2 for ", ".
// With the comma at the line end the names are not shifted, hence 0.
int commaWidth() {
    switch (gFmtOpt->Parameters_LinefeedsComma_option) {
        case lfBeforeComma:
            return 1;
        case lfbeforeCommaWithSpace:
            return 2;
        default:
            return 0;
    }
}

// Handlers are joined with breaks between them only, and the text neither starts nor ends with
// one. The caller therefore adds the break before EXCEPTION and the one before END. EXCEPTION
// itself is not indented and so lines up with BEGIN.
WideString handlersText(TKx_List* handlers, TSourceToken* exceptionToken) {
    WideString joined;
    for (int i = 0; i < countOf(handlers); ++i) {
        if (i > 0) joined += WideString(return_code);
        joined += pp::node(nodeAt(handlers, i));
    }
    WideString text = pp::tok(exceptionToken) + WideString(return_code);
    appendIndented(text, joined);
    return text;
}

WideString listText(TKx_List* list) {
    if (list == nullptr) return {};
    return ExprlistAsPrettyText(list, elUnknown);
}

}  // namespace plsqlpp

using namespace plsqlpp;
using pp::tok;

// ---------------------------------------------------------------------------------------------
// Subprogram and parameters

namespace {

/// The parameter list from the line after the name: "     (" and the parameters, each later
/// line at column 6, the separators placed by the parameter options.
WideString parameterList(TKx_Node* listNode, TKx_List* params) {
    // Names are brought to a common width only when each parameter has its own line; in the other
    // styles w and c stay 0.
    const bool stacked = gFmtOpt->Parameters_Style == asStacked;
    const int c = stacked ? commaWidth() : 0;
    int w = 0;
    if (stacked) {
        for (int i = 0; i < countOf(params); ++i) {
            auto* p = dynamic_cast<TKxPlsql_ParameterDecl*>(nodeAt(params, i));
            if (p == nullptr || p->NameToken == nullptr) continue;
            const int len = static_cast<int>(p->NameToken->GetAsPrettyText().size());
            // The first name has no comma before it and counts as it is, while each later one
            // counts with its leading comma. With c = 1 and the names "id" and "name", w is first
            // 2 and then 4 + 1 = 5.
            if (i == 0)
                w = len;
            else if (len + c > w)
                w = len + c;
        }
    }
    WideString list;
    for (int i = 0; i < countOf(params); ++i) {
        TKx_Node* p = nodeAt(params, i);
        if (p == nullptr) continue;
        // The width must be set before pp::node runs the printer, which reads AlignWidth. Later
        // parameters get w - c because the comma fills the rest: with w = 5 and c = 1 the first
        // name takes 5 columns and the next takes "," plus 4, so what follows the names starts in
        // the same column.
        if (p->CustomPP() != nullptr) p->CustomPP()->AlignWidth = i == 0 ? w : w - c;
        // A parameter that spans several lines keeps its later lines under its own first
        // character, wherever it starts in the line.
        list += moveLines(pp::node(p), pp::column(list));
        if (i + 1 < countOf(params))
            pp::placeSeparator(list, separatorOf(params->GetItems(i + 1)),
                               gFmtOpt->Parameters_Style,
                               gFmtOpt->Parameters_LinefeedsComma_option);
    }
    // Five blanks and the opening parenthesis fill six columns, so the later lines at column 6
    // start exactly under the first parameter.
    return u"     " + kw(listNode, 1) + moveLines(list, 6) + kw(listNode, 2);
}

/// Variable declarations of a subprogram or section: the widest declared name.
int declaredNameWidth(TKx_List* decls) {
    // Declarations that are not TKxPlsql_VarDeclStmt are passed over, and without any variable the
    // width is 0. Unlike in TKxPlsql_DeclPP, the parameter style plays no part here.
    int w = 0;
    for (int i = 0; i < countOf(decls); ++i)
        if (auto* v = dynamic_cast<TKxPlsql_VarDeclStmt*>(nodeAt(decls, i)))
            w = std::max(w, static_cast<int>(v->GetVarNameAsPrettyText().size()));
    return w;
}

}  // namespace

// Each optional part brings the break or blank in front of it, so a part that is absent leaves no
// gap. Keep this when adding a part. The raw words are taken by position: 1 stands before the
// name, 2 opens the body and 3 closes it.
WideString TKxPlsql_SubProgramPP::print(TKxPlsql_SubProgram* s) {
    WideString text = createOrReplaceText(s->CreateOrReplace);
    if (!text.empty()) text += DmChars;
    for (TSourceToken* m : {s->MethodKindToken, s->MapOrderToken, s->ConstructorToken})
        if (m != nullptr) text += tok(m) + DmChars;
    text += kw(s, 1) + DmChars + pp::node(s->ProcedureName);
    if (s->ParameterList != nullptr) {
        // "()" and a lone trailing "," come as a parameter without a name.
        bool any = false;
        for (int i = 0; i < countOf(s->ParameterList); ++i)
            if (auto* p = dynamic_cast<TKxPlsql_ParameterDecl*>(nodeAt(s->ParameterList, i)))
                any = any || p->NameToken != nullptr;
        // Parentheses that were written are kept even when they are empty, because ParameterHolder
        // then has raw tokens. Only a list with neither a named parameter nor such tokens is
        // dropped.
        if (any || pp::rawCount(s->ParameterHolder) > 0) {
            endLine(text);
            text += parameterList(s->ParameterHolder, s->ParameterList);
        }
    }
    if (s->ReturnToken != nullptr) {
        endLine(text);
        text += tok(s->ReturnToken) + DmChars + pp::node(s->ReturnType);
    }
    // PIPELINED, the other options and AUTHID (on a line of its own) in their written order.
    struct Option {
        int at;
        WideString text;
        bool ownLine;
    };
    std::vector<Option> options;
    // The sort key is the token's place in the source token list. A token that is null or belongs
    // to no list gets the largest int and so sorts last.
    auto at = [](const TSourceToken* t) {
        return t != nullptr && t->Container != nullptr ? t->PosInList
                                                       : std::numeric_limits<int>::max();
    };
    if (s->PipelinedToken != nullptr)
        options.push_back({at(s->PipelinedToken), tok(s->PipelinedToken), false});
    for (int i = 0; i < countOf(s->FuncHints); ++i)
        if (TKx_Node* option = nodeAt(s->FuncHints, i))
            options.push_back({at(option->GetStartToken()), pp::node(option), false});
    if (auto* a = s->AuthidClause)
        options.push_back({at(a->Token1), tok(a->Token1) + DmChars + tok(a->Token2), true});
    // The sort has to be stable so that options without a position keep the order in which they
    // were pushed. For example, PIPELINED at 20, a hint at 14 and AUTHID at 17 come out as hint,
    // AUTHID, PIPELINED; PIPELINED then follows on the AUTHID line, since only AUTHID starts a new
    // one.
    std::stable_sort(options.begin(), options.end(),
                     [](const Option& x, const Option& y) { return x.at < y.at; });
    for (const Option& option : options) {
        if (option.ownLine)
            endLine(text);
        else
            text += DmChars;
        text += option.text;
    }
    if (s->SelfReturnToken != nullptr) {
        endLine(text);
        text += tok(s->SelfReturnToken) + DmChars + tok(s->SelfToken) + DmChars +
                tok(s->SelfAsToken) + DmChars + tok(s->ResultToken);
    }
    if (s->UsingToken != nullptr) {
        // A function implemented by a type has no body.
        endLine(text);
        if (s->AggregateToken != nullptr) text += tok(s->AggregateToken) + DmChars;
        text += tok(s->UsingToken) + DmChars + pp::node(s->ImplementationType);
        // Returning here keeps IS or AS, the declarations, BEGIN and END from being printed.
        return text + terminator(s);
    }
    endLine(text);
    text += tok(s->IsAsToken);
    if (countOf(s->Declarations) > 0) {
        const int w = declaredNameWidth(s->Declarations);
        WideString decls;
        for (int i = 0; i < countOf(s->Declarations); ++i) {
            TKx_Node* d = nodeAt(s->Declarations, i);
            if (d == nullptr) continue;
            // The common width is handed over before pp::node prints the declaration, as with the
            // parameters.
            if (d->CustomPP() != nullptr) d->CustomPP()->AlignWidth = w;
            if (i > 0) endLine(decls);
            decls += pp::node(d);
        }
        endLine(text);
        appendIndented(text, decls);
    }
    text += WideString(return_code) + kw(s, 2);
    // Statements only decides whether there is a body; its text comes from ProcSect, so both must
    // be set.
    if (s->Statements != nullptr && s->ProcSect) {
        text += WideString(return_code);
        appendIndented(text, pp::node(s->ProcSect.get()));
    }
    if (s->ExceptionHandlers != nullptr)
        text += WideString(return_code) + handlersText(s->ExceptionHandlers, s->ExceptionToken);
    text += WideString(return_code) + kw(s, 3);
    if (s->EndLabel != nullptr) text += DmChars + tok(s->EndLabel);
    return text + terminator(s);
}

WideString TKxPlsql_ParameterDeclPP::print(TKxPlsql_ParameterDecl* p) {
    const WideString name = tok(p->NameToken);
    // A parameter without a name is printed as a single blank, so an empty list comes out as "(
    // )".
    if (name.empty()) return u" ";
    const TAlignOption align = gFmtOpt->Parameters_align_option;
    // AlignWidth is the value that parameterList set just before this call. The blank added here
    // and the one that each following part brings make two blanks after the name, as in "p  IN
    // NUMBER" when the width is 1.
    WideString text = KxFormat(AlignWidth, name, align == aloLeft) + DmChars;
    // Mode 2 is IN, 3 is OUT and 4 is IN OUT. With any other value no mode is printed, and the
    // data type follows the name directly.
    switch (p->ModeValue) {
        case 2:
            text += DmChars + tok(p->InToken);
            break;
        case 3:
            text += DmChars + tok(p->OutToken);
            break;
        case 4:
            text += DmChars + tok(p->InToken) + DmChars + tok(p->OutToken);
            break;
        default:
            break;
    }
    if (p->NocopyToken != nullptr) text += DmChars + tok(p->NocopyToken);
    text += DmChars + pp::node(p->DataType);
    if (p->DefaultValue != nullptr) {
        text += DmChars;
        // The later lines of a long default value start under its first character.
        appendAligned(text, pp::node(p->DefaultValue), 0);
    }
    return text;
}

// ---------------------------------------------------------------------------------------------
// Block, sections, handlers

WideString TKxPlsql_BlockPP::print(TKxPlsql_Block* b) {
    // The label is printed by the declaration section's printer too, so this text can be non-empty
    // in a block without DECLARE.
    WideString text = pp::node(b->DeclSection);
    // A label line already ends in its line break; BEGIN follows it without an empty line.
    if (!text.empty()) endLine(text);
    text += kw(b, 1);
    endLine(text);
    appendIndented(text, pp::node(b->ProcSect.get()));
    if (b->ExceptionHandlers != nullptr)
        text += WideString(return_code) + handlersText(b->ExceptionHandlers, b->ExceptionToken);
    text += WideString(return_code) + kw(b, 2);
    if (b->EndLabel != nullptr) text += DmChars + tok(b->EndLabel);
    return text + terminator(b);
}

WideString TKxPlsql_DeclPP::print(TKxPlsql_Decl* d) {
    WideString text;
    if (d->LabelToken != nullptr) {
        // The marks around the label are the raw tokens of LabelNode, whereas the name is held by
        // the section itself.
        text = kw(d->LabelNode, 1) + tok(d->LabelToken) + kw(d->LabelNode, 2);
        endLine(text);
    }
    if (d->DeclareToken != nullptr) text += tok(d->DeclareToken);
    TKx_List* decls = d->Declarations;
    // Without declarations the result is the label line, DECLARE, both or nothing.
    // TKxPlsql_BlockPP relies on the empty text to place BEGIN without a break before it.
    if (countOf(decls) == 0) return text;
    int w = 0;
    int c = 0;
    bool first = true;
    // Only declarations of kind 1 take part in the alignment. Others are neither measured nor
    // given a width, and they do not use up the place of the first variable.
    auto isVariable = [](TKx_Node* n) {
        auto* v = dynamic_cast<TKxPlsql_VarDeclStmt*>(n);
        return v != nullptr && v->DeclKind == 1 ? v : nullptr;
    };
    if (gFmtOpt->Parameters_Style == asStacked) {
        for (int i = 0; i < countOf(decls); ++i) {
            auto* v = isVariable(nodeAt(decls, i));
            if (v == nullptr) continue;
            const int len = static_cast<int>(tok(v->VarNameToken).size());
            if (first) {
                w = len;
                first = false;
                if (w != 0) c = commaWidth();
            } else if (len + c > w) {
                w = len + c;
            }
        }
    }
    WideString items;
    // The flag is reset so that the second pass treats the same variable as the first one as the
    // measuring pass did.
    first = true;
    for (int i = 0; i < countOf(decls); ++i) {
        TKx_Node* item = nodeAt(decls, i);
        if (item == nullptr) continue;
        if (isVariable(item) != nullptr && item->CustomPP() != nullptr) {
            item->CustomPP()->AlignWidth = first ? w : w - c;
            first = false;
        }
        items += moveLines(pp::node(item), pp::column(items));
        // The separator is written right after the item and ends its line, whatever the comma
        // option says. The last item gets neither, because its successor would hold the separator.
        if (i + 1 < countOf(decls)) {
            items += separatorOf(decls->GetItems(i + 1));
            endLine(items);
        }
    }
    // The break after DECLARE is added only when there is something to put below it.
    if (!items.empty()) {
        endLine(text);
        appendIndented(text, items);
    }
    return text;
}

WideString TKxPlsql_ProcSectPP::print(TkxPlsql_ProcSect* p) {
    WideString text;
    // A section without a statement list counts as empty and gives an empty text.
    const int n = p->Stmts ? p->Stmts->Count() : 0;
    for (int i = 0; i < n; ++i) {
        TCustomSqlStatement* s = p->Stmts->GetStatement(i);
        if (s == nullptr) continue;
        text += pp::node(s);
        if (i + 1 == n) {
            // The line break after the last statement is the enclosing printer's. A statement
            // written as it stands ends in the break after its line comment, and read again in
            // the empty line that this gave: kept, each print would add one more line.
            while (!text.empty() && (text.back() == u'\r' || text.back() == u'\n' ||
                                     text.back() == DmChars || text.back() == u'\t'))
                text.pop_back();
            break;
        }
        // A statement may already end in a line break, so only the missing ones are added. With
        // blank lines switched on, a text ending in no break gets two and one ending in a single
        // break gets one more, which leaves one empty line either way. Without the option, one
        // break is enough.
        const int breaks = LinesAtTheEndofStr(text);
        const bool blank = RunInsertBlankLineInBatchSqls();
        if (breaks == 0) {
            text += WideString(return_code);
            if (blank) text += WideString(return_code);
        } else if (breaks == 1 && blank) {
            text += WideString(return_code);
        }
    }
    return text;
}

// In kind 1 all three words are raw tokens, as in WHEN OTHERS THEN. In kind 2 the names are a node
// of their own, so THEN is already the second raw token. For any other kind only the first word is
// printed.
WideString TKxPlsql_ExceptionhandlerPP::print(TKxPlsql_Exceptionhandler* h) {
    WideString text = kw(h, 1);
    if (h->HandlerKind == 1) {
        text += DmChars + kw(h, 2) + DmChars + kw(h, 3);
    } else if (h->HandlerKind == 2) {
        text += DmChars + pp::node(h->ExceptionNames) + DmChars + kw(h, 2);
    }
    text += WideString(return_code);
    // This indent is relative to WHEN, and handlersText later indents the whole handler once more.
    // With IdentLen 2 the statements end up 4 columns right of EXCEPTION.
    appendIndented(text, pp::node(h->ProcSect.get()));
    return text;
}

}  // namespace zant
