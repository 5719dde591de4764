// Blocks, declaration parts, statement sections and exception handlers of PL/SQL: binding,
// clearing, rebuilt text, walks and layout.
//   <<outer>>
//   DECLARE
//       v NUMBER;
//   BEGIN
//       v := 1;
//   EXCEPTION
//       WHEN OTHERS THEN
//         NULL;
//   END outer;
#include "core/kxfmtopt.h"
#include "dialects/oracle/plsqlstatement.h"
#include "dialects/oracle/plsqlstmthelpers.h"
#include "nodes/u_nodes_small.h"

namespace zant {

using namespace plsqlstmt;

namespace {

/// Binds the items of a raw list in order and appends each to `bound` right after its binding;
/// the last non-zero result, else 0.
int bindStatements(TKx_List* raw, TKxStatementList* bound, TCustomSqlStatement* owner) {
    int result = 0;
    if (raw == nullptr) return 0;
    for (TKxVisitedAbs* item : raw->Items) {
        auto* s = dynamic_cast<TCustomSqlStatement*>(item);
        // Raw items that are not statements are skipped, so the bound list can be shorter than the
        // raw one and an index in one need not match the other.
        if (s == nullptr) continue;
        const int r = s->DoParseStatement(owner);
        if (r != 0) result = r;
        bound->Add(s);
    }
    return result;
}

// Resets the PL/SQL statements in a raw list; items of other types are left as they are. The list
// itself is not emptied, so callers must run this before they drop their pointer to it.
void clearItems(TKx_List* raw) {
    if (raw == nullptr) return;
    for (TKxVisitedAbs* item : raw->Items) {
        if (auto* s = dynamic_cast<TKxPlsql_Stmt*>(item)) s->DoClear();
    }
}

}  // namespace

// ---- TkxPlsql_ProcSect -----------------------------------------------------------------------

int TkxPlsql_ProcSect::DoParse(TCustomSqlStatement* statement) {
    TKxPlsql_Node::DoParse(statement);
    // Binding appends, so without this a second DoParse would list every statement twice.
    Stmts->Clear();
    return bindStatements(RawStatements, Stmts.get(), statement);
}

int TkxPlsql_ProcSect::DoClear() {
    // Must come before RawStatements is nulled, since the items are reached through that pointer.
    clearItems(RawStatements);
    RawStatements = nullptr;
    return TKxPlsql_Node::DoClear();
}

// Statements one blank line apart.
WideString TkxPlsql_ProcSect::GetAsText() {
    WideString text;
    for (int i = 0; i < Stmts->Count(); ++i) {
        TCustomSqlStatement* s = Stmts->GetStatement(i);
        if (s == nullptr) continue;
        text += s->GetAsText();
        // Nothing follows the last statement, so the section text gets no trailing blank line from
        // here.
        if (i + 1 == Stmts->Count()) break;
        // Tops the text up to two line breaks, counting those the statement's own text already
        // ends with: none adds two, one adds one, two or more add nothing.
        const int lines = LinesAtTheEndofStr(text);
        if (lines == 0)
            text += WideString(return_code) + WideString(return_code);
        else if (lines == 1)
            text += return_code;
    }
    return text;
}

void TkxPlsql_ProcSect::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        // RawStatements acts as the switch for the walk although Stmts is what gets walked. A
        // section that has not been given its raw list, or has been cleared, visits no statements.
        if (RawStatements != nullptr)
            for (int i = 0; i < Stmts->Count(); ++i) visit(Stmts->GetStatement(i), visitor);
        visitor->PostExecute(this);
    });
}

// Takes effect only when the blank-line run option is on, and leaves alone any end token that
// already has a line break set.
void TkxPlsql_ProcSect::p3_linebreak() { blankLinesBetween(Stmts.get()); }

// Statements start new lines at offset 0 within the section. The nesting indent comes from the
// caller: a block passes BEStyle_BlockIndentSize, an exception handler passes IdentLen.
void TkxPlsql_ProcSect::p3_subnode() {
    for (int i = 0; i < Stmts->Count(); ++i)
        if (TCustomSqlStatement* s = Stmts->GetStatement(i))
            s->ppv3(this, true, 0, 0, nullptr, elUnknown);
}

// ---- TKxPlsql_Decl ---------------------------------------------------------------------------

int TKxPlsql_Decl::DoParse(TCustomSqlStatement* statement) {
    TKxPlsql_Node::DoParse(statement);
    Stmts->Clear();
    // Any non-zero binding result is flattened to 1, so the caller learns that a declaration
    // failed but not which code it gave.
    return bindStatements(Declarations, Stmts.get(), statement) != 0 ? 1 : 0;
}

int TKxPlsql_Decl::DoClear() {
    // The declarations are reset while the list is still reachable; the pointers are dropped
    // afterwards.
    clearItems(Declarations);
    LabelNode = nullptr;
    DeclareToken = nullptr;
    Declarations = nullptr;
    Stmts->Clear();
    return TKxPlsql_Node::DoClear();
}

WideString TKxPlsql_Decl::GetAsText() {
    WideString text;
    // The two raw items of LabelNode are the brackets around the name, so <<outer>> is put
    // together from item 0, LabelToken and item 1.
    if (LabelToken != nullptr)
        text = textOf(rawAt(LabelNode, 0)) + textOf(LabelToken) + textOf(rawAt(LabelNode, 1));
    if (!text.empty()) text = PPAddLinebreak(std::move(text));
    text += textOf(DeclareToken);
    WideString joined;
    for (int i = 0; i < Stmts->Count(); ++i) {
        TCustomSqlStatement* s = Stmts->GetStatement(i);
        if (s == nullptr) continue;
        joined += AdjustPos(s->GetAsText(), GetPPLength(joined));
        // Leaves before the separator lookup, because the last declaration has no successor whose
        // DECLARE would need writing.
        if (i + 1 == Stmts->Count()) break;
        joined = PPAddLinebreak(std::move(joined));
        // A DECLARE written again between two declarations stays before the second.
        if (TCustomSqlStatement* next = Stmts->GetStatement(i + 1);
            next != nullptr && next->SeparatorToken != nullptr)
            joined += next->SeparatorToken->AsText + DmChars;
    }
    // With no declaration text, the result ends right after DECLARE, with no indented part added.
    if (!joined.empty()) appendIndented(text, joined, gFmtOpt->IdentLen);
    return text;
}

void TKxPlsql_Decl::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (LabelToken != nullptr) {
            visit(rawAt(LabelNode, 0), visitor);
            visit(LabelToken, visitor);
            visit(rawAt(LabelNode, 1), visitor);
        }
        visit(DeclareToken, visitor);
        if (Declarations != nullptr) {
            // Walks the raw list rather than Stmts, so items that binding skipped as
            // non-statements are visited too. A repeated DECLARE is visited just before the
            // declaration it precedes.
            for (TKxVisitedAbs* item : Declarations->Items) {
                if (auto* node = item->AsKxNode()) visit(node->SeparatorToken, visitor);
                if (item != nullptr) item->Iterate(visitor);
            }
        }
        visitor->PostExecute(this);
    });
}

void TKxPlsql_Decl::p3_linebreak() {
    // The label's brackets hug its name: <<outer>>
    if (LabelToken != nullptr) {
        LabelToken->setpp_spacebefore(0);
        if (TSourceToken* open = rawAt(LabelNode, 0)) open->setpp_spaceafter(0);
        LabelToken->setpp_spaceafter(0);
        if (TSourceToken* close = rawAt(LabelNode, 1)) close->setpp_spacebefore(0);
    }
    if (DeclareToken != nullptr) DeclareToken->setpp_linebreakbefore(1);
}

void TKxPlsql_Decl::p3_subnode() {
    for (int i = 0; i < Stmts->Count(); ++i) {
        TCustomSqlStatement* s = Stmts->GetStatement(i);
        if (s == nullptr) continue;
        // A DECLARE repeated between two declarations starts a line of its own, like the first.
        if (s->SeparatorToken != nullptr) s->SeparatorToken->setpp_linebreakbefore(1);
        // Layout indents by BEStyle_BlockIndentSize, while GetAsText uses IdentLen, so the rebuilt
        // text and the formatted source can differ in depth.
        s->ppv3(this, true, gFmtOpt->BEStyle_BlockIndentSize, 0, nullptr, elUnknown);
    }
}

// ---- TKxPlsql_Block --------------------------------------------------------------------------

int TKxPlsql_Block::DoParseStatement(TCustomSqlStatement* owner) {
    // Binds declarations, then the body, then the handlers, all with this block as owner instead
    // of the outer statement. The last non-zero result wins: a declaration failure gives 1, a body
    // result of 3 then replaces it, and handlers returning 0 leave the 3.
    int result = TKxPlsql_Stmt::DoParseStatement(owner);
    if (DeclSection != nullptr) {
        // The label in front of DECLARE is held by the declaration part, so the block takes its
        // own label from there.
        SetBlockLabelToken(DeclSection->LabelToken);
        if (DeclSection->DoParse(this) != 0) result = 1;
    }
    if (Statements != nullptr) {
        // The section must receive the raw list before its DoParse, which reads the statements
        // from RawStatements.
        ProcSect->RawStatements = Statements;
        if (const int r = ProcSect->DoParse(this); r != 0) result = r;
    }
    if (ExceptionHandlers != nullptr) {
        for (TKxVisitedAbs* item : ExceptionHandlers->Items) {
            if (auto* handler = dynamic_cast<TKxPlsql_Exceptionhandler*>(item))
                if (const int r = handler->DoParse(this); r != 0) result = r;
        }
    }
    return result;
}

int TKxPlsql_Block::DoClear() {
    // The declaration part and the section clear their items first; the pointers leading to them
    // are reset only afterwards.
    if (DeclSection != nullptr) DeclSection->DoClear();
    ProcSect->DoClear();
    DeclSection = nullptr;
    Statements = nullptr;
    ExceptionHandlers = nullptr;
    EndLabel = nullptr;
    ProcSect->RawStatements = nullptr;
    return TKxPlsql_Stmt::DoClear();
}

WideString TKxPlsql_Block::GetAsText() {
    WideString text = DeclSection != nullptr ? DeclSection->GetAsText() : WideString();
    // A block without declaration text starts directly with BEGIN, with no empty line above it.
    if (!text.empty()) text = PPAddLinebreak(std::move(text));
    text += textOf(rawAt(this, 0));
    if (Statements != nullptr) appendIndented(text, ProcSect->GetAsText(), gFmtOpt->IdentLen);
    if (ExceptionHandlers != nullptr) {
        text = PPAddLinebreak(std::move(text));
        text += textOf(ExceptionToken);
        WideString handlers;
        for (TKxVisitedAbs* item : ExceptionHandlers->Items) {
            auto* node = item != nullptr ? item->AsKxNode() : nullptr;
            if (node == nullptr) continue;
            if (!handlers.empty()) handlers = PPAddLinebreak(std::move(handlers));
            handlers += node->GetAsText();
        }
        appendIndented(text, handlers, gFmtOpt->IdentLen);
    }
    text = PPAddLinebreak(std::move(text));
    text += textOf(rawAt(this, 1));
    // The end label is set off by DmChars while the semicolon is joined directly, which gives END
    // outer; for a block labelled outer.
    if (EndLabel != nullptr) text += DmChars + EndLabel->AsText;
    text += textOf(SemicolonToken);
    return text;
}

// Visits the parts in the order GetAsText writes them: declarations, BEGIN, body, EXCEPTION with
// its handlers, END, label and semicolon.
void TKxPlsql_Block::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(DeclSection, visitor);
        visit(rawAt(this, 0), visitor);
        if (Statements != nullptr) visit(ProcSect.get(), visitor);
        if (ExceptionHandlers != nullptr) {
            visit(ExceptionToken, visitor);
            for (TKxVisitedAbs* item : ExceptionHandlers->Items)
                if (item != nullptr) item->Iterate(visitor);
        }
        visit(rawAt(this, 1), visitor);
        visit(EndLabel, visitor);
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_Block::p3_linebreak() {
    // The first block of an IF branch keeps BEGIN after THEN when asked:
    //   IF a THEN BEGIN
    if (TSourceToken* begin = rawAt(this, 0)) {
        // elifstmt is the location layoutBranch passes for a block that opens a branch. BEGIN
        // stays on the line only if that location is present and the new-line option is off; a
        // block laid out as an ordinary statement gets elUnknown and starts its own line.
        const bool keepOnLine =
            p3_ownerlocations.contains(elifstmt) && !gFmtOpt->BEStyle_Block_leftBEOnNewline;
        begin->setpp_linebreakbefore(keepOnLine ? 0 : 1);
    }
    if (ExceptionHandlers != nullptr && ExceptionToken != nullptr)
        ExceptionToken->setpp_linebreakbefore(1);
    if (TSourceToken* end = rawAt(this, 1)) end->setpp_linebreakbefore(1);
}

void TKxPlsql_Block::p3_subnode() {
    // No new line is requested here, because TKxPlsql_Decl::p3_linebreak already puts a line break
    // before DECLARE.
    if (DeclSection != nullptr) DeclSection->ppv3(this, false, 0, 0, nullptr, elUnknown);
    if (Statements != nullptr)
        ProcSect->ppv3(this, true, gFmtOpt->BEStyle_BlockIndentSize, 0, nullptr, elUnknown);
    if (ExceptionHandlers == nullptr) return;
    TKx_Node* first = nullptr;
    TKx_Node* last = nullptr;
    for (TKxVisitedAbs* item : ExceptionHandlers->Items) {
        TKx_Node* handler = item != nullptr ? item->AsKxNode() : nullptr;
        if (handler == nullptr) continue;
        // Handlers are placed at offset 0 because the range shift below adds the indent; passing
        // it here as well would indent them twice.
        handler->ppv3(this, true, 0, 0, nullptr, elUnknown);
        if (first == nullptr) first = handler;
        // With a single handler, first and last are the same node and the range covers just that
        // handler.
        last = handler;
    }
    // The handlers move right as one range, under EXCEPTION:
    //   EXCEPTION
    //       WHEN OTHERS THEN
    if (first != nullptr)
        p3_adjustOffsetWithStartEndToken(first->GetStartToken(), last->GetEndToken(), true,
                                         gFmtOpt->BEStyle_BlockIndentSize, 0, true);
}

// ---- TKxPlsql_Exceptionhandler ---------------------------------------------------------------

int TKxPlsql_Exceptionhandler::DoParse(TCustomSqlStatement* statement) {
    // A block passes itself as the statement, so the handler's statements are owned by the block
    // and not by the handler node.
    TKxPlsql_Node::DoParse(statement);
    int result = 0;
    if (Statements != nullptr) {
        ProcSect->RawStatements = Statements;
        result = ProcSect->DoParse(statement);
    }
    // bindExpression returns nothing, so the exception names have no influence on the handler's
    // result.
    if (ExceptionNames != nullptr) bindExpression(ExceptionNames, statement, elplsqlexpr);
    return result;
}

int TKxPlsql_Exceptionhandler::DoClear() {
    ProcSect->DoClear();
    // Kind 1 is the form without exception names, which agrees with ExceptionNames being reset
    // next.
    HandlerKind = 1;
    ExceptionNames = nullptr;
    Statements = nullptr;
    ProcSect->RawStatements = nullptr;
    return TKxPlsql_Node::DoClear();
}

WideString TKxPlsql_Exceptionhandler::GetAsText() {
    WideString text = textOf(rawAt(this, 0));
    // The raw items depend on the kind. Kind 1 has three, as in WHEN OTHERS THEN; otherwise item 1
    // is already THEN and the names stand between items 0 and 1. Iterate has to follow the same
    // split.
    if (HandlerKind == 1) {
        text += DmChars + textOf(rawAt(this, 1)) + DmChars + textOf(rawAt(this, 2));
    } else {
        appendSpaced(text, ExceptionNames);
        text += DmChars + textOf(rawAt(this, 1));
    }
    appendIndented(text, ProcSect->GetAsText(), gFmtOpt->IdentLen);
    return text;
}

void TKxPlsql_Exceptionhandler::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(rawAt(this, 0), visitor);
        if (HandlerKind == 1) {
            visit(rawAt(this, 1), visitor);
            visit(rawAt(this, 2), visitor);
        } else {
            visit(ExceptionNames, visitor);
            visit(rawAt(this, 1), visitor);
        }
        // The section is visited even when the handler has no statements; its null RawStatements
        // then keeps it from visiting any.
        visit(ProcSect.get(), visitor);
        visitor->PostExecute(this);
    });
}

// A lone statement takes the branch layout shared with IF: a plain statement is indented by
// BEStyle_IfElseSingleStmtIndentSize and a block follows the block options. Several statements, or
// none, go through the section with IdentLen.
void TKxPlsql_Exceptionhandler::p3_subnode() {
    if (ProcSect->Stmts->Count() == 1)
        p3_HandleProcSect(ProcSect->Stmts.get(), 0);
    else
        ProcSect->ppv3(this, true, gFmtOpt->IdentLen, 0, nullptr, elUnknown);
}

}  // namespace zant
