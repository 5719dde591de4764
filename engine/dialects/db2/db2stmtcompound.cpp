// The DB2 statement base and the compound statements: creating and binding the nested
// statements of a body, rebuilt text, walk and layout; see db2stmt.h.
#include <unordered_set>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/kxrunoptions.h"
#include "core/sourcetokenlist.h"
#include "dialects/db2/db2routinenodes.h"
#include "dialects/db2/db2statements.h"
#include "dialects/db2/db2stmt.h"
#include "dialects/db2/db2stmtroutines.h"
#include "dialects/db2/db2stmtcontrol.h"
#include "dialects/db2/db2stmtdecl.h"
#include "dialects/db2/db2stmtsimple.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"
#include "platform/widecase.h"

namespace zant {

namespace {

using parsenodes::declaredKey;
using parsenodes::tokenText;
using parsenodes::visit;

/// The generic statement type of a nested data-change or definition node; sstUnknown otherwise.
TSqlStatementType genericType(int tag) {
    switch (tag) {
        case T_AlterTableStmt:
            return sstAlterTable;
        case T_CreateTableStmt:
            return sstCreateTable;
        case T_CreateViewStmt:
            return sstCreateView;
        case T_DeleteStmt:
            return sstDelete;
        case T_InsertStmt:
            return sstInsert;
        case T_MergeStmt:
            return sstMerge;
        case T_UpdateStmt:
            return sstUpdate;
        default:
            return sstUnknown;
    }
}

/// A new statement of the class that binds a node of `tag`.
TCustomSqlStatement* statementForTag(int tag, TDbVendor vendor) {
    // Queries are handled first because genericType has no case for T_SelectStmt, so one would
    // otherwise run through the switch below and come back as a TUnknownSqlStatement.
    if (tag == T_SelectStmt) return new TSelectSqlStatement(vendor);
    const TSqlStatementType generic = genericType(tag);
    // The factory's answer is tested because it may be nullptr. In that case the switch below
    // runs, and as it has no case for the generic tags either, the node ends up with a
    // TUnknownSqlStatement.
    if (generic != sstUnknown)
        if (TCustomSqlStatement* s = MakeDb2GenericStatement(generic)) return s;
    switch (tag) {
        case T_Db2ProcedureCompoundStatement:
            return new TDb2ProcedureCompoundStatement(vendor);
        case T_Db2DynamicCompoundStatement:
            return new TDb2DynamicCompoundStatement(vendor);
        case T_Db2SqlProcedureStatement:
            return new TDb2SqlProcedureStatement(vendor);
        case T_Db2SqlVariableDeclaration:
            return new TDb2SqlVariableDeclaration(vendor);
        case T_Db2ConditionDeclaration:
            return new TDb2ConditionDeclaration(vendor);
        case T_Db2StatementDeclaration:
            return new TDb2StatementDeclaration(vendor);
        case T_Db2DeclareCursorStatement:
            return new TDb2DeclareCursorStatement(vendor);
        case T_Db2ReturnCodesDeclaration:
            return new TDb2ReturnCodesDeclaration(vendor);
        case T_Db2HandlerDeclaration:
            return new TDb2HandlerDeclaration(vendor);
        case T_Db2CallStmt:
            return new TDb2CallStmt(vendor);
        case T_Db2SignalStatement:
            return new TDb2SignalStatement(vendor);
        case T_Db2SetVariableStatement:
            return new TDb2SetVariableStatement(vendor);
        case T_Db2OpenCursorStmt:
            return new TDb2OpenCursorStmt(vendor);
        case T_Db2CloseCursorStmt:
            return new TDb2CloseCursorStmt(vendor);
        case T_Db2FetchCursorStmt:
            return new TDb2FetchCursorStmt(vendor);
        case T_Db2DummyStmt:
            return new TDb2DummyStmt(vendor);
        case T_Db2IfStmt:
            return new TDb2IfStmt(vendor);
        case T_Db2CaseStmt:
            return new TDb2CaseStmt(vendor);
        case T_Db2WhileStmt:
            return new TDb2WhileStmt(vendor);
        case T_Db2RepeatStmt:
            return new TDb2RepeatStmt(vendor);
        case T_Db2LoopStmt:
            return new TDb2LoopStmt(vendor);
        case T_Db2ForStmt:
            return new TDb2ForStmt(vendor);
        case T_Db2IterateStmt:
            return new TDb2IterateStmt(vendor);
        case T_Db2LeaveStmt:
            return new TDb2LeaveStmt(vendor);
        case T_Db2GotoStmt:
            return new TDb2GotoStmt(vendor);
        case T_Db2ReturnStmt:
            return new TDb2ReturnStmt(vendor);
        default:
            // A tag without a case still gets an object, so both ParseNodeToStmt overloads can use
            // the result without a null test.
            return new TUnknownSqlStatement(vendor);
    }
}

/// Root, events, terminator and binding of a new nested statement.
void bindNested(TCustomSqlStatement* caller, TCustomSqlStatement* s, TKx_Node* node) {
    // Root and the four handlers have to be in place before DoParseStatement runs: the new
    // statement reads Root while it binds, and the statements nested in it copy the handlers from
    // it in the same way.
    s->Root = node;
    s->SetOnStatementField(caller->OnStatementField());
    s->SetOnStatementTable(caller->OnStatementTable());
    s->SetOnTableToken(caller->OnTableToken());
    s->SetOnFieldToken(caller->OnFieldToken());
    // The compound and control classes write and visit TerminatorToken, not the node's own ';'
    // field. Without this copy the ';' would be missing from their rebuilt text and from their
    // walk.
    s->TerminatorToken = node->SemicolonToken;
    // Zero means the binding succeeded. Any other result leaves Parsed as the statement's own
    // class has set it.
    if (s->DoParseStatement(caller) == 0) s->Parsed = true;
}

/// The body's statements, each on its own line: a line break after every one but the last.
WideString bodyText(TKxStatementList* statements) {
    WideString body;
    for (int i = 0; i < statements->Count(); ++i) {
        // A null entry adds no text of its own, but the line break below is still written for it.
        // With three entries, breaks follow indexes 0 and 1 and none follows index 2.
        if (TCustomSqlStatement* s = statements->GetStatement(i)) body += s->GetAsText();
        if (i + 1 < statements->Count()) body = PPAddLinebreak(std::move(body));
    }
    return body;
}

// Puts `body` on a new line after `text`, one indent in. The blanks appended here serve the first
// line of `body`; AdjustPos receives the same width for the lines that follow it.
void appendIndented(WideString& text, const WideString& body) {
    const int32_t indent = gFmtOpt->IdentLen;
    text = PPAddLinebreak(std::move(text));
    // A negative IdentLen would turn into an enormous count in the cast to size_t, so it is taken
    // as 0 here.
    text += WideString(static_cast<std::size_t>(indent < 0 ? 0 : indent), DmChars);
    text += AdjustPos(body, indent);
}

/// The BEGIN ... END text of both compound statements; `atomic` ends the BEGIN line.
WideString compoundText(_TDb2CustomStmt* node, TSourceToken* begin, const WideString& atomic,
                        TKxStatementList* statements, bool bodyEvenIfEmpty, TSourceToken* end,
                        TSourceToken* terminator) {
    // The pieces are appended strictly from left to right: label and blank, BEGIN with `atomic`,
    // the body, END on a new line, a blank and the end label, then the terminator directly behind.
    // `atomic` brings its own leading blank, so a block without it ends its first line right after
    // BEGIN.
    WideString text;
    if (node->LabelToken != nullptr) text += tokenText(node->LabelToken) + DmChars;
    text += tokenText(begin) + atomic;
    const WideString body = bodyText(statements);
    // For an empty body the flag decides. The procedure form passes true and still gets a body
    // line, while the dynamic form passes false, so END comes on the line after BEGIN.
    if (bodyEvenIfEmpty || !body.empty()) appendIndented(text, body);
    text = PPAddLinebreak(std::move(text)) + tokenText(end);
    if (node->EndLabelToken != nullptr) text += DmChars + tokenText(node->EndLabelToken);
    return text + tokenText(terminator);
}

/// Binds the declarations, then the statements, appending each to `statements`; an error
/// stops the binding and keeps what was bound.
void bindBody(TCustomSqlStatement* caller, TKx_List* declarations, TKx_List* items,
              TKxStatementList* statements) {
    // ParseNodeToStmt catches what is thrown while a single item is bound, and the loop then goes
    // on with the next item. This handler is for exceptions raised outside that call; they end
    // both lists at once.
    try {
        // Declarations come first so that `statements` has the order of the source. Text, walk and
        // layout all run through that one list by index and rely on this order.
        for (TKx_List* list : {declarations, items}) {
            if (list == nullptr) continue;
            for (TKxVisitedAbs* item : list->Items)
                if (TKx_Node* node = asNode(item))
                    TCustomDb2Stmt::ParseNodeToStmt(caller, node, statements);
        }
    } catch (...) {
    }
}

/// A blank line after every statement but the last whose end has no line break yet.
void blankLinesBetween(TKxStatementList* statements) {
    if (!RunInsertBlankLineInBatchSqls()) return;
    // The last statement is left out because the END that follows it gets its own line break in
    // p3_linebreak. A list with one statement or none is therefore left untouched.
    for (int i = 0; i + 1 < statements->Count(); ++i) {
        TCustomSqlStatement* s = statements->GetStatement(i);
        if (s == nullptr) continue;
        TSourceToken* end = s->GetEndToken();
        // Two breaks end the current line and leave one empty line. Only a count of 0 is replaced,
        // so a break that was set earlier survives and a second call changes nothing.
        if (end != nullptr && end->pp_linebreakafter() == 0) end->setpp_linebreakafter(2);
    }
}

// Hands each statement to ppv3 to be placed on a line of its own, IdentLen further in than
// `parent`. Null entries are skipped.
void layoutBody(TKx_Node* parent, TKxStatementList* statements) {
    for (int i = 0; i < statements->Count(); ++i)
        if (TCustomSqlStatement* s = statements->GetStatement(i))
            s->ppv3(parent, true, gFmtOpt->IdentLen, 0, nullptr, elUnknown);
}

/// The first statement, the statement itself or one nested in it, that no class binds whole;
/// nullptr when everything is bound by a class that writes it.
TCustomSqlStatement* firstUnbound(TCustomSqlStatement* s) {
    // A statement that failed to parse or has no node is the answer itself, and its children are
    // not examined. A null `s` also gives nullptr, which reads as bound, so callers have to test
    // for a missing statement before they call.
    if (s == nullptr || s->isnotParsedOrParseError() || s->GetRoot() == nullptr) return s;
    auto inList = [s](TKxStatementList* list) -> TCustomSqlStatement* {
        for (int i = 0; i < list->Count(); ++i) {
            TCustomSqlStatement* item = list->GetStatement(i);
            // A missing entry offers nothing to point at, so the statement that holds the list is
            // returned in its place.
            if (item == nullptr) return s;
            if (TCustomSqlStatement* u = firstUnbound(item)) return u;
        }
        return nullptr;
    };
    // The cast also matches TDb2ScriptBlock, which derives from this class, so a script block is
    // checked through its own list in the same way as a nested block.
    if (auto* c = dynamic_cast<TDb2ProcedureCompoundStatement*>(s)) return inList(c->Statements.get());
    if (auto* c = dynamic_cast<TDb2DynamicCompoundStatement*>(s)) return inList(c->Statements.get());
    if (auto* w = dynamic_cast<TDb2SqlProcedureStatement*>(s)) {
        // InnerStatement is empty when ParseNodeToStmt returned nullptr. DoParseStatement reports
        // success even then, so this test is what brings the failure to light.
        if (w->InnerStatement == nullptr) return s;
        return firstUnbound(w->InnerStatement.get());
    }
    if (auto* c = dynamic_cast<TDb2DeclareCursorStatement*>(s)) {
        if (c->SelectStatement == nullptr) return s;
        return firstUnbound(c->SelectStatement.get());
    }
    // A true result means the class is one that can hold nested statements, and `nested` then
    // lists them. The list may be empty, as for RETURN with a plain value, and the statement then
    // counts as bound. A false result leads on to the leaf types below.
    if (std::vector<TCustomSqlStatement*> nested; Db2NestedStatements(s, nested)) {
        for (TCustomSqlStatement* n : nested) {
            // A null entry stands for a part that should have been bound, such as the query of a
            // FOR, so the enclosing statement is the one reported.
            if (n == nullptr) return s;
            if (TCustomSqlStatement* u = firstUnbound(n)) return u;
        }
        return nullptr;
    }
    // These are the leaf types, which have no nested statements to check here. A new leaf class
    // added to statementForTag needs its type in this list as well, or each script block
    // containing it will be rejected as unbound.
    switch (s->SqlStatementType) {
        case sstSelect:
        case sstInsert:
        case sstUpdate:
        case sstDelete:
        case sstMerge:
        case sstDb2SqlVariableDeclaration:
        case sstDb2ConditionDeclaration:
        case sstDb2StatementDeclaration:
        case sstDb2ReturnCodesDeclaration:
        case sstDb2CallStmt:
        case sstDb2SignalStatement:
        case sstDb2Set:
        case sstDb2OpenCursorStmt:
        case sstDb2CloseCursorStmt:
        case sstDb2FetchCursorStmt:
        case sstDb2DummyStmt:
        case sstDb2IterateStmt:
        case sstDb2LeaveStmt:
        case sstDb2GotoStmt:
            return nullptr;
        // Types that are not listed count as unbound even when a class was created for them.
        // sstCreateTable, sstCreateView and sstAlterTable are examples: genericType knows them,
        // but this list does not.
        default:
            return s;
    }
}

/// Whether the statement and everything nested in it is bound by a class that writes it.
bool fullyBound(TCustomSqlStatement* s) { return s != nullptr && firstUnbound(s) == nullptr; }

/// Collects the tokens a walk offers.
class TokenCollector : public TKxVisitorAbs {
public:
    void PreExecute(TKxVisitedAbs* item) override {
        if (TSourceToken* t = item->AsSourceToken()) seen.insert(t);
    }
    // Tokens are compared by address, not by text. A block with two ';' tokens of which only the
    // first is visited is therefore still found to be incomplete.
    std::unordered_set<TSourceToken*> seen;
};

/// The first solid token of the statement but its comments that its walk does not offer (its
/// first word when the walk was cut short); nullptr when the walk offers them all.
TSourceToken* firstTokenNotWalked(TCustomSqlStatement* s) {
    // The walk has to finish before the loop below, because it fills both `seen` and the TooDeep
    // flag that the loop reads.
    TokenCollector walk;
    s->Iterate(&walk);
    TSourceTokenList* tokens = s->SourceTokenList.get();
    // Without a token list there is nothing to compare, and nullptr here would look like full
    // coverage. walkCoversTokens tests for the list itself first, so that this case does not count
    // as covered.
    if (tokens == nullptr) return nullptr;
    for (int i = 0; i < tokens->Count(); ++i) {
        TSourceToken* t = tokens->GetItem(i);
        if (t == nullptr || !t->IsSolidToken() || t->IsComment() || t->AsText.empty()) continue;
        if (walk.TooDeep || !walk.seen.contains(t)) return t;
    }
    return nullptr;
}

/// Whether the walk of the statement offers every solid token of it but its comments.
bool walkCoversTokens(TCustomSqlStatement* s) {
    return s->SourceTokenList != nullptr && firstTokenNotWalked(s) == nullptr;
}

/// A BEGIN block of the script, bound only when its classes cover all of it.
class TDb2ScriptBlock : public TDb2ProcedureCompoundStatement {
public:
    using TDb2ProcedureCompoundStatement::TDb2ProcedureCompoundStatement;
    int DoCheckSyntax() override {
        // The inherited check runs first, as the argument, and its result goes through
        // CheckDb2ScriptSyntax, whose answer is the one returned.
        return CheckDb2ScriptSyntax(this, TDb2ProcedureCompoundStatement::DoCheckSyntax());
    }
    int DoParseStatement(TCustomSqlStatement* owner) override {
        // The ';' or '@' that ends the block in the script.
        if (TerminatorToken == nullptr) TerminatorToken = SemicolonToken;
        // The inherited binding fills Statements, so it has to come before firstUnbound and the
        // walk, which both read that list. The terminator is set earlier still because Iterate
        // visits it, and a ';' left out of the walk would make the coverage test fail.
        const int result = TDb2ProcedureCompoundStatement::DoParseStatement(owner);
        TCustomSqlStatement* unbound = firstUnbound(this);
        if (result == 0 && unbound == nullptr && walkCoversTokens(this)) return 0;
        // `unbound` can point to a statement held in Statements, so the report has to be made
        // before the list is cleared below. A non-zero result of the inherited binding is passed
        // over here without a report.
        if (result == 0) Db2ReportFallback(this, unbound);
        // The block is bound entirely or not at all. The inherited method has already set Parsed
        // and filled the list, so both are taken back before 1 tells the caller that the block was
        // not bound.
        Statements->Clear();
        Parsed = false;
        return 1;
    }
};

}  // namespace

// The block class is local to this file, so this function is how other files get one. The object
// comes from a plain new and nothing here keeps hold of it, which leaves its ownership to the
// caller.
TCustomSqlStatement* MakeDb2ScriptBlock(TDbVendor vendor) { return new TDb2ScriptBlock(vendor); }

// A null `s` gives false here, in contrast to Db2FirstUnbound, whose nullptr stands for a missing
// statement as well as for a bound one.
bool Db2StatementBoundWhole(TCustomSqlStatement* s) { return fullyBound(s); }

// `s` must not be nullptr, because its token list is read at once. Each call makes a new walk over
// the statement, so the result is worth keeping if it is needed twice.
bool Db2WalkCoversTokens(TCustomSqlStatement* s) { return walkCoversTokens(s); }

TCustomSqlStatement* Db2FirstUnbound(TCustomSqlStatement* s) {
    return s != nullptr ? firstUnbound(s) : nullptr;
}

// Adds one warning to `s` that names the token where binding or coverage stopped. With `unbound`
// null that is the first token the walk missed; with a nested `unbound` it is where that statement
// starts; otherwise it is the first solid token of `s`.
void Db2ReportFallback(TCustomSqlStatement* s, TCustomSqlStatement* unbound) {
    // Once the ancestor statement has errors of its own, no warning is added to them.
    if (s == nullptr || s->GetAncestorStmt()->GetErrorCount() > 0) return;
    TSourceToken* at = nullptr;
    if (unbound == nullptr) at = firstTokenNotWalked(s);
    else if (unbound != s) {
        at = unbound->GetStartToken();
        // A statement without a class of its own knows its words through its node only.
        if (at == nullptr && unbound->GetRoot() != nullptr) at = unbound->GetRoot()->GetStartToken();
    }
    // This fallback serves the case where `unbound` is `s` itself, for which neither branch above
    // sets a token, and the case where a nested statement has no known start.
    if (at == nullptr && s->SourceTokenList != nullptr)
        for (int i = 0; i < s->SourceTokenList->Count() && at == nullptr; ++i)
            if (TSourceToken* t = s->SourceTokenList->GetItem(i); t->IsSolidToken() && !t->IsComment())
                at = t;
    // A message needs the text, line and column of a token, so nothing is reported when no token
    // was found.
    if (at == nullptr) return;
    s->SetErrorMessage(spWarning, unbound == nullptr ? kNotLaidOutMessage : kNotBoundMessage,
                       at->AsText, at->LineNo, at->ColumnNo);
}

// ---- TCustomDb2Stmt --------------------------------------------------------------------------

void TCustomDb2Stmt::ParseNodeToStmt(TCustomSqlStatement* caller, TKx_Node* node,
                                     TKxStatementList* list) {
    // The statement joins the list before it is bound, so one whose binding throws stays there and
    // firstUnbound can still come across it. The overload that returns the statement behaves
    // differently and discards it.
    try {
        TCustomSqlStatement* s = statementForTag(node->NodeTag, caller->DBVendor);
        list->Add(s);
        bindNested(caller, s, node);
    } catch (...) {
    }
}

namespace {

/// The variables of a declaration list (DECLARE a, b INTEGER; ...).
void addDeclaredVariables(TKx_List* declarations, std::unordered_set<WideString>& names) {
    if (declarations == nullptr) return;
    for (TKxVisitedAbs* item : declarations->Items) {
        // The declaration list also holds conditions, cursors and handlers. They fail this cast
        // and add no names.
        auto* declaration = dynamic_cast<_TDb2SqlVariableDeclaration*>(asNode(item));
        if (declaration == nullptr || declaration->VariableList == nullptr) continue;
        for (TKxVisitedAbs* v : declaration->VariableList->Items)
            if (const TSourceToken* name = v != nullptr ? v->AsSourceToken() : nullptr)
                names.insert(declaredKey(name));
    }
}

// Adds the key of each named parameter. Parameters without a name token and items of another class
// are skipped, and a routine without a parameter list adds nothing.
void addDeclaredParameters(TKx_List* parameters, std::unordered_set<WideString>& names) {
    if (parameters == nullptr) return;
    for (TKxVisitedAbs* item : parameters->Items)
        if (auto* p = dynamic_cast<TKx_Db2FuncParam*>(asNode(item)))
            if (p->ParameterNameToken != nullptr) names.insert(declaredKey(p->ParameterNameToken));
}

/// The declarations of a routine body that is a BEGIN block.
void addBodyVariables(TKx_Node* body, std::unordered_set<WideString>& names) {
    // Only the block's own declarations are collected; blocks nested among its statements are not
    // searched. A body that is missing or is not a block matches neither cast and adds nothing.
    if (auto* compound = dynamic_cast<_TDb2ProcedureCompoundStatement*>(body))
        addDeclaredVariables(compound->DeclarationNodes, names);
    else if (auto* dynamic = dynamic_cast<_TDb2DynamicCompoundStatement*>(body))
        addDeclaredVariables(dynamic->DeclarationNodes, names);
}

}  // namespace

// Tells whether `name` is a parameter or variable declared by the routine or block at Root. The
// first call collects the names, and later calls only look them up.
bool TCustomDb2Stmt::DeclaresVariable(const TSourceToken* name) {
    if (name == nullptr) return false;
    // The set is valid for one Root pointer and is rebuilt when Root points elsewhere. Changes
    // made inside the same tree after the first call are not noticed. An existing but empty set is
    // a valid result too, which is why the pointer is tested and not the size.
    if (!DeclaredNames_ || DeclaredNamesRoot_ != Root) {
        DeclaredNamesRoot_ = Root;
        DeclaredNames_ = std::make_unique<std::unordered_set<WideString>>();
        auto& names = *DeclaredNames_;
        if (auto* procedure = dynamic_cast<_TDb2CreateProcedure*>(Root)) {
            addDeclaredParameters(procedure->ParameterList, names);
            addBodyVariables(procedure->BodyNode, names);
        } else if (auto* function = dynamic_cast<_TDb2CreateFunction*>(Root)) {
            addDeclaredParameters(function->ParameterList, names);
            addBodyVariables(function->BodyNode, names);
        } else {
            // For anything but a CREATE of a procedure or function, Root itself may be the block.
            // Any other statement ends up with an empty set.
            addBodyVariables(Root, names);
        }
    }
    // Names were stored through declaredKey, so the lookup has to go through it as well for the
    // two to match. The empty test saves building a key when nothing was declared.
    return !DeclaredNames_->empty() && DeclaredNames_->count(declaredKey(name)) > 0;
}

// Binds one node and hands the new statement to the caller, who then owns it. If binding throws,
// the unique_ptr frees the statement and nullptr is returned. A binding that merely returns
// non-zero still gives the statement back.
TCustomSqlStatement* TCustomDb2Stmt::ParseNodeToStmt(TCustomSqlStatement* caller, TKx_Node* node) {
    std::unique_ptr<TCustomSqlStatement> s;
    try {
        s.reset(statementForTag(node->NodeTag, caller->DBVendor));
        bindNested(caller, s.get(), node);
    } catch (...) {
        return nullptr;
    }
    return s.release();
}

// ---- TDb2ProcedureCompoundStatement -----------------------------------------------------------

TDb2ProcedureCompoundStatement::TDb2ProcedureCompoundStatement(TDbVendor vendor)
    : TCustomDb2Stmt(vendor), Statements(std::make_unique<TKxStatementList>(true)) {
    SqlStatementType = sstDb2ProcedureCompoundStatement;
}

void TDb2ProcedureCompoundStatement::clear() {
    TCustomDb2Stmt::clear();
    Statements->Clear();
}

// Root is cast after the inherited call, and that call's result is passed on only when Root is not
// a block of this kind.
int TDb2ProcedureCompoundStatement::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TCustomDb2Stmt::DoParseStatement(owner);
    auto* node = dynamic_cast<_TDb2ProcedureCompoundStatement*>(Root);
    if (node == nullptr) return result;
    // Success is reported even if a nested statement could not be bound. Whether the whole content
    // was bound is a separate question that firstUnbound answers.
    Parsed = true;
    bindBody(this, node->DeclarationNodes, node->StatementNodes, Statements.get());
    return 0;
}

void TDb2ProcedureCompoundStatement::BuildSql() {
    auto* node = dynamic_cast<_TDb2ProcedureCompoundStatement*>(Root);
    if (node == nullptr) return;
    // Up to two words can follow BEGIN, as in ATOMIC or NOT ATOMIC. Each one brings its own
    // leading blank, so the result is either empty or ready to be joined to BEGIN.
    WideString atomic;
    if (auto* a = dynamic_cast<TKx_DummyNode*>(node->AtomicNode)) {
        if (a->Token1 != nullptr) atomic += DmChars + tokenText(a->Token1);
        if (a->Token2 != nullptr) atomic += DmChars + tokenText(a->Token2);
    }
    SqlText = compoundText(node, node->BeginToken, atomic, Statements.get(), true,
                           node->EndKeywordToken, TerminatorToken);
}

// Offers the tokens and nested statements in source order. The coverage check compares this walk
// with the token list, so a token field that is added to the node has to be visited here too, or
// script blocks that use it will be rejected.
void TDb2ProcedureCompoundStatement::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2ProcedureCompoundStatement*>(Root);
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (node != nullptr) {
            visit(node->LabelToken, visitor);
            visit(node->BeginToken, visitor);
            if (auto* a = dynamic_cast<TKx_DummyNode*>(node->AtomicNode)) {
                visit(a->Token1, visitor);
                visit(a->Token2, visitor);
            }
            for (int i = 0; i < Statements->Count(); ++i)
                visit(Statements->GetStatement(i), visitor);
            visit(node->EndKeywordToken, visitor);
            visit(node->EndLabelToken, visitor);
        }
        visit(TerminatorToken, visitor);
        visitor->PostExecute(this);
    });
}

void TDb2ProcedureCompoundStatement::p3_linebreak() {
    auto* node = dynamic_cast<_TDb2ProcedureCompoundStatement*>(Root);
    if (node != nullptr && node->EndKeywordToken != nullptr)
        node->EndKeywordToken->setpp_linebreakbefore(1);
}

// The nested layouts run first because blankLinesBetween only changes end tokens without a line
// break. In this order it respects breaks that the nested statements have set on their own ends.
void TDb2ProcedureCompoundStatement::p3_subnode() {
    if (dynamic_cast<_TDb2ProcedureCompoundStatement*>(Root) == nullptr) return;
    layoutBody(this, Statements.get());
    blankLinesBetween(Statements.get());
}

// ---- TDb2DynamicCompoundStatement -------------------------------------------------------------

TDb2DynamicCompoundStatement::TDb2DynamicCompoundStatement(TDbVendor vendor)
    : TCustomDb2Stmt(vendor), Statements(std::make_unique<TKxStatementList>(true)) {
    SqlStatementType = sstDb2DynamicCompoundStatement;
}

void TDb2DynamicCompoundStatement::clear() {
    TCustomDb2Stmt::clear();
    Statements->Clear();
}

int TDb2DynamicCompoundStatement::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TCustomDb2Stmt::DoParseStatement(owner);
    auto* node = dynamic_cast<_TDb2DynamicCompoundStatement*>(Root);
    if (node == nullptr) return result;
    Parsed = true;
    bindBody(this, node->DeclarationNodes, node->StatementNodes, Statements.get());
    return 0;
}

void TDb2DynamicCompoundStatement::BuildSql() {
    auto* node = dynamic_cast<_TDb2DynamicCompoundStatement*>(Root);
    if (node == nullptr) return;
    SqlText = compoundText(node, node->BeginToken, DmChars + tokenText(node->AtomicToken),
                           Statements.get(), false, node->EndKeywordToken, TerminatorToken);
}

void TDb2DynamicCompoundStatement::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2DynamicCompoundStatement*>(Root);
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (node != nullptr) {
            visit(node->LabelToken, visitor);
            visit(node->BeginToken, visitor);
            visit(node->AtomicToken, visitor);
            for (int i = 0; i < Statements->Count(); ++i) {
                // Classes derived from TCustomDb2Stmt visit their TerminatorToken in their own
                // Iterate. The cast below singles out the other classes, so that a ';' is not
                // offered twice.
                TCustomSqlStatement* s = Statements->GetStatement(i);
                visit(s, visitor);
                // The generic query and data-change classes leave their ';' out of their walk.
                if (s != nullptr && dynamic_cast<TCustomDb2Stmt*>(s) == nullptr)
                    visit(s->TerminatorToken, visitor);
            }
            visit(node->EndKeywordToken, visitor);
            visit(node->EndLabelToken, visitor);
        }
        visit(TerminatorToken, visitor);
        visitor->PostExecute(this);
    });
}

void TDb2DynamicCompoundStatement::p3_linebreak() {
    auto* node = dynamic_cast<_TDb2DynamicCompoundStatement*>(Root);
    if (node == nullptr) return;
    if (node->EndKeywordToken != nullptr) node->EndKeywordToken->setpp_linebreakbefore(1);
    // In this class the blank lines belong to the line break step, whereas the procedure form sets
    // them in p3_subnode after its nested layouts.
    blankLinesBetween(Statements.get());
}

void TDb2DynamicCompoundStatement::p3_subnode() {
    if (dynamic_cast<_TDb2DynamicCompoundStatement*>(Root) == nullptr) return;
    layoutBody(this, Statements.get());
}

// ---- TDb2SqlProcedureStatement ----------------------------------------------------------------

TDb2SqlProcedureStatement::TDb2SqlProcedureStatement(TDbVendor vendor) : TCustomDb2Stmt(vendor) {
    SqlStatementType = sstDb2SqlProcedureStatement;
}

void TDb2SqlProcedureStatement::clear() {
    InnerStatement.reset();
    TCustomDb2Stmt::clear();
}

// Wraps a single statement that may carry a label. A statement that could not be bound leaves
// InnerStatement empty, and the method still sets Parsed and returns 0; firstUnbound then names
// the wrapper as the unbound statement.
int TDb2SqlProcedureStatement::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TCustomDb2Stmt::DoParseStatement(owner);
    auto* node = dynamic_cast<_TDb2SqlProcedureStatement*>(Root);
    if (node == nullptr || node->StatementNode == nullptr) return result;
    try {
        InnerStatement.reset(TCustomDb2Stmt::ParseNodeToStmt(this, node->StatementNode));
    } catch (...) {
        return result;
    }
    Parsed = true;
    return 0;
}

void TDb2SqlProcedureStatement::BuildSql() {
    auto* node = dynamic_cast<_TDb2SqlProcedureStatement*>(Root);
    if (node == nullptr) return;
    WideString text;
    if (node->LabelToken != nullptr) text += tokenText(node->LabelToken) + DmChars;
    if (InnerStatement != nullptr) text += InnerStatement->GetAsText();
    SqlText = text + tokenText(TerminatorToken);
}

void TDb2SqlProcedureStatement::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2SqlProcedureStatement*>(Root);
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (node != nullptr) visit(node->LabelToken, visitor);
        visit(InnerStatement.get(), visitor);
        visit(TerminatorToken, visitor);
        visitor->PostExecute(this);
    });
}

// Only a labelled statement is changed: the label keeps its line and the statement starts on the
// next one. BuildSql differs here and writes both on one line with a blank between them.
void TDb2SqlProcedureStatement::p3_linebreak() {
    auto* node = dynamic_cast<_TDb2SqlProcedureStatement*>(Root);
    if (node == nullptr || node->LabelToken == nullptr || InnerStatement == nullptr) return;
    if (TSourceToken* start = InnerStatement->GetStartToken()) start->setpp_linebreakbefore(1);
}

void TDb2SqlProcedureStatement::p3_subnode() {
    if (dynamic_cast<_TDb2SqlProcedureStatement*>(Root) == nullptr) return;
    // The inner statement gets no line and no indent of its own, because the wrapper is what the
    // enclosing list has already placed.
    if (InnerStatement != nullptr) InnerStatement->ppv3(this, false, 0, 0, nullptr, elUnknown);
}

}  // namespace zant
