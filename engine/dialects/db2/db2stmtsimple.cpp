// The DB2 statements of a routine body that hold no other statement: binding, rebuilt text and
// walk; only FETCH adds a line break of its own to the layout. See db2stmtsimple.h.
#include "dialects/db2/db2stmtsimple.h"

#include <unordered_set>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/sourcetokenlist.h"
#include "dialects/db2/db2routinenodes.h"
#include "dialects/db2/db2stmtcontrol.h"
#include "dialects/db2/db2stmtdecl.h"
#include "dialects/db2/db2stmthelpers.h"
#include "dialects/db2/db2stmtroutines.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

namespace {

using db2stmt::appendPart;

using parsenodes::tokenText;
using parsenodes::visit;

// Callers list optional tokens without testing them, so a token that was not written reaches
// tokenText as null. The order of the list is the order of the words in the text.
void appendTokens(WideString& text, std::initializer_list<TSourceToken*> tokens) {
    for (TSourceToken* t : tokens) appendPart(text, tokenText(t));
}

// Counterpart of appendTokens for the walks. Where a BuildSql and an Iterate both name a run of
// tokens, the two runs should stay the same.
void visitTokens(TKxVisitorAbs* visitor, std::initializer_list<TSourceToken*> tokens) {
    for (TSourceToken* t : tokens) visit(t, visitor);
}

/// The words a raw-token node kept, in order. The grammar keeps the blanks and comments between
/// them too; they are no words of the statement (a comment stays in the script's tokens).
std::vector<TSourceToken*> rawWords(TKx_Node* node) {
    std::vector<TSourceToken*> words;
    // A node that kept no tokens gives an empty vector, which is why callers test empty() before
    // they take front().
    if (node->RawTokens == nullptr) return words;
    for (int i = 0; i < node->RawTokens->Count(); ++i) {
        TSourceToken* t = node->RawTokens->GetItem(i);
        if (t != nullptr && t->IsSolidToken() && !t->IsComment()) words.push_back(t);
    }
    return words;
}

/// The words of a raw-token node, each after one blank; nothing when it kept none.
void appendRawTokens(WideString& text, TKx_Node* node) {
    for (TSourceToken* t : rawWords(node)) appendPart(text, tokenText(t));
}

// Uses the same filter as appendRawTokens, so the walk offers exactly the words that the rebuilt
// text contains.
void visitRawTokens(TKx_Node* node, TKxVisitorAbs* visitor) {
    for (TSourceToken* t : rawWords(node)) visit(t, visitor);
}

/// The steps of a walk inside its frame: the statement's own parts, then its ';'.
template <typename Parts>
void walkSteps(TCustomSqlStatement* s, TKxVisitorAbs* visitor, Parts&& parts) {
    // The terminator is visited here and not in parts(), so a statement whose root is of another
    // class still offers its ';': the early return in a caller's lambda leaves only that lambda.
    visitor->PreExecute(s);
    parts();
    visit(s->TerminatorToken, visitor);
    visitor->PostExecute(s);
}

}  // namespace

// ---- TDb2CallStmt -----------------------------------------------------------------------------

TDb2CallStmt::TDb2CallStmt(TDbVendor vendor) : TCustomDb2Stmt(vendor) {
    // This is the type of the bound statement. In the registry of script statements CALL is
    // sstDb2Call, which MakeDb2ScriptStatement maps to this class.
    SqlStatementType = sstDb2CallStmt;
}

int TDb2CallStmt::DoParseStatement(TCustomSqlStatement* owner) {
    TCustomDb2Stmt::DoParseStatement(owner);
    auto* node = dynamic_cast<_TDb2CallStmt*>(Root);
    // The arguments are bound as function arguments. CALL p without parentheses has no list, so
    // there is nothing to bind.
    if (node != nullptr && node->ArgumentList != nullptr)
        ParseExprlist(node->ArgumentList, this, elfuncArg);
    // Parsed is set even when the root is not a CALL node, and the result is 0 in either case.
    // TDb2ScriptStatement therefore checks the tag of the root before it calls this method.
    Parsed = true;
    return 0;
}

// CALL p ( 1,x );   the parentheses are parts of their own; the arguments keep their commas.
void TDb2CallStmt::BuildSql() {
    auto* node = dynamic_cast<_TDb2CallStmt*>(Root);
    // Without a root of the expected class SqlText keeps the value it had. The other BuildSql
    // methods below do the same.
    if (node == nullptr) return;
    WideString text = tokenText(node->CallToken);
    if (node->ProcedureNameNode != nullptr) appendPart(text, node->ProcedureNameNode->GetAsText());
    // The parentheses are written only together with an argument list, and Iterate visits them
    // under the same condition.
    if (node->ArgumentList != nullptr) {
        appendPart(text, tokenText(node->LeftParenToken));
        appendPart(text, ExprlistAstext(node->ArgumentList));
        appendPart(text, tokenText(node->RightParenToken));
    }
    // The terminator follows the last word without a blank. When there is none, the text simply
    // ends with that word.
    SqlText = text + tokenText(TerminatorToken);
}

void TDb2CallStmt::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2CallStmt*>(Root);
    VisitFrame(visitor, [&] {
        walkSteps(this, visitor, [&] {
            if (node == nullptr) return;
            visit(node->CallToken, visitor);
            visit(node->ProcedureNameNode, visitor);
            if (node->ArgumentList != nullptr) {
                visit(node->LeftParenToken, visitor);
                VisitExprlist(node->ArgumentList, visitor);
                visit(node->RightParenToken, visitor);
            }
        });
    });
}

// ---- TDb2SignalStatement ----------------------------------------------------------------------

TDb2SignalStatement::TDb2SignalStatement(TDbVendor vendor) : TCustomDb2Stmt(vendor) {
    SqlStatementType = sstDb2SignalStatement;
}

int TDb2SignalStatement::DoParseStatement(TCustomSqlStatement* owner) {
    TCustomDb2Stmt::DoParseStatement(owner);
    if (auto* node = dynamic_cast<_TDb2SignalStatement*>(Root)) {
        // These words are marked while the statement is bound, so that later steps can treat them
        // as keywords and not as names.
        markKeyword(node->SqlstateToken);
        markKeyword(node->ValueKeywordToken);
        // SIGNAL SQLSTATE VALUE SQLSTATE: the state is the keyword, not a string.
        markKeyword(node->SqlstateValueToken);
        if (auto* m = dynamic_cast<TKx_DummyNode*>(node->MessageClause)) markKeyword(m->Token2);
    }
    Parsed = true;
    return 0;
}

void TDb2SignalStatement::BuildSql() {
    auto* node = dynamic_cast<_TDb2SignalStatement*>(Root);
    if (node == nullptr) return;
    WideString text = tokenText(node->SignalToken);
    // SIGNAL names its state either by SQLSTATE, with an optional VALUE and the state itself, or
    // by a condition name. The three SQLSTATE tokens hang on the first one, and the condition name
    // is tested on its own.
    if (node->SqlstateToken != nullptr)
        appendTokens(text,
                     {node->SqlstateToken, node->ValueKeywordToken, node->SqlstateValueToken});
    if (node->ConditionNameToken != nullptr) appendPart(text, tokenText(node->ConditionNameToken));
    // The message clause is a dummy node with three words and then the message itself in Node1.
    // Iterate takes them in the same order.
    if (auto* m = dynamic_cast<TKx_DummyNode*>(node->MessageClause)) {
        appendTokens(text, {m->Token1, m->Token2, m->Token3});
        if (m->Node1 != nullptr) appendPart(text, m->Node1->GetAsText());
    }
    SqlText = text + tokenText(TerminatorToken);
}

void TDb2SignalStatement::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2SignalStatement*>(Root);
    VisitFrame(visitor, [&] {
        walkSteps(this, visitor, [&] {
            if (node == nullptr) return;
            visit(node->SignalToken, visitor);
            if (node->SqlstateToken != nullptr)
                visitTokens(visitor,
                            {node->SqlstateToken, node->ValueKeywordToken, node->SqlstateValueToken});
            visit(node->ConditionNameToken, visitor);
            if (auto* m = dynamic_cast<TKx_DummyNode*>(node->MessageClause)) {
                visitTokens(visitor, {m->Token1, m->Token2, m->Token3});
                visit(m->Node1, visitor);
            }
        });
    });
}

// ---- TDb2SetVariableStatement -----------------------------------------------------------------

TDb2SetVariableStatement::TDb2SetVariableStatement(TDbVendor vendor) : TCustomDb2Stmt(vendor) {
    SqlStatementType = sstDb2Set;
}

int TDb2SetVariableStatement::DoParseStatement(TCustomSqlStatement* owner) {
    TCustomDb2Stmt::DoParseStatement(owner);
    auto* node = dynamic_cast<_TDb2SetVariableStatement*>(Root);
    // Form 1 is a list of assignments, which are bound as expressions of this statement. Form 2
    // has no expressions and keeps only its raw words, so just its first word is handled below.
    if (node != nullptr && node->SetForm == 1 && node->AssignmentList != nullptr)
        ParseExprlist(node->AssignmentList, this, eldb2unknown);
    // SET INTEGRITY, SET CURRENT REFRESH: the word after SET is a keyword.
    if (node != nullptr && node->SetForm == 2)
        if (const std::vector<TSourceToken*> words = rawWords(node); !words.empty())
            markKeyword(words.front());
    Parsed = true;
    return 0;
}

// SET qty = 1,total = total + 1;   or   SET INTEGRITY FOR t1 OFF;
void TDb2SetVariableStatement::BuildSql() {
    auto* node = dynamic_cast<_TDb2SetVariableStatement*>(Root);
    if (node == nullptr) return;
    WideString text = tokenText(node->SetToken);
    // The form decides which part of the node is read: the assignment list for 1, the raw words
    // for 2. With any other form, or form 1 without a list, only SET and the terminator are
    // written.
    if (node->SetForm == 1 && node->AssignmentList != nullptr)
        appendPart(text, ExprlistAstext(node->AssignmentList));
    else if (node->SetForm == 2)
        appendRawTokens(text, node);
    SqlText = text + tokenText(TerminatorToken);
}

void TDb2SetVariableStatement::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2SetVariableStatement*>(Root);
    VisitFrame(visitor, [&] {
        walkSteps(this, visitor, [&] {
            if (node == nullptr) return;
            visit(node->SetToken, visitor);
            // The same choice as in BuildSql, so that what is visited matches what is written.
            if (node->SetForm == 1 && node->AssignmentList != nullptr)
                VisitExprlist(node->AssignmentList, visitor);
            else if (node->SetForm == 2)
                visitRawTokens(node, visitor);
        });
    });
}

// ---- TDb2OpenCursorStmt -----------------------------------------------------------------------

TDb2OpenCursorStmt::TDb2OpenCursorStmt(TDbVendor vendor) : TCustomDb2Stmt(vendor) {
    SqlStatementType = sstDb2OpenCursorStmt;
}

int TDb2OpenCursorStmt::DoParseStatement(TCustomSqlStatement* owner) {
    // Nothing is bound beyond the base class, because the parts of OPEN used here are single
    // tokens and a list of names, with no expression among them.
    TCustomDb2Stmt::DoParseStatement(owner);
    Parsed = true;
    return 0;
}

void TDb2OpenCursorStmt::BuildSql() {
    auto* node = dynamic_cast<_TDb2OpenCursorStmt*>(Root);
    if (node == nullptr) return;
    WideString text = tokenText(node->OpenToken);
    appendPart(text, tokenText(node->CursorNameToken));
    // A variable list and a DESCRIPTOR name can both follow USING, so neither is written unless
    // the USING token is there.
    if (node->UsingToken != nullptr) {
        appendPart(text, tokenText(node->UsingToken));
        if (node->UsingVariableList != nullptr)
            appendPart(text, NamelistAsPrettyText(node->UsingVariableList, false));
        if (node->DescriptorToken != nullptr)
            appendTokens(text, {node->DescriptorToken, node->DescriptorNameToken});
    }
    SqlText = text + tokenText(TerminatorToken);
}

void TDb2OpenCursorStmt::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2OpenCursorStmt*>(Root);
    VisitFrame(visitor, [&] {
        walkSteps(this, visitor, [&] {
            if (node == nullptr) return;
            visitTokens(visitor, {node->OpenToken, node->CursorNameToken, node->UsingToken});
            if (node->UsingVariableList != nullptr) VisitNamelist(node->UsingVariableList, visitor);
            visitTokens(visitor, {node->DescriptorToken, node->DescriptorNameToken});
        });
    });
}

// ---- TDb2CloseCursorStmt ----------------------------------------------------------------------

TDb2CloseCursorStmt::TDb2CloseCursorStmt(TDbVendor vendor) : TCustomDb2Stmt(vendor) {
    SqlStatementType = sstDb2CloseCursorStmt;
}

int TDb2CloseCursorStmt::DoParseStatement(TCustomSqlStatement* owner) {
    TCustomDb2Stmt::DoParseStatement(owner);
    Parsed = true;
    return 0;
}

void TDb2CloseCursorStmt::BuildSql() {
    auto* node = dynamic_cast<_TDb2CloseCursorStmt*>(Root);
    if (node == nullptr) return;
    WideString text = tokenText(node->CloseToken);
    // WITH RELEASE is optional. Its two tokens are passed untested, and CLOSE c1 without them ends
    // after the cursor name.
    appendTokens(text, {node->CursorNameToken, node->WithToken, node->ReleaseToken});
    SqlText = text + tokenText(TerminatorToken);
}

void TDb2CloseCursorStmt::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2CloseCursorStmt*>(Root);
    VisitFrame(visitor, [&] {
        walkSteps(this, visitor, [&] {
            if (node == nullptr) return;
            visitTokens(visitor,
                        {node->CloseToken, node->CursorNameToken, node->WithToken, node->ReleaseToken});
        });
    });
}

// ---- TDb2FetchCursorStmt ----------------------------------------------------------------------

TDb2FetchCursorStmt::TDb2FetchCursorStmt(TDbVendor vendor) : TCustomDb2Stmt(vendor) {
    SqlStatementType = sstDb2FetchCursorStmt;
}

int TDb2FetchCursorStmt::DoParseStatement(TCustomSqlStatement* owner) {
    TCustomDb2Stmt::DoParseStatement(owner);
    Parsed = true;
    return 0;
}

// FETCH FROM c1
// INTO qty,total;
void TDb2FetchCursorStmt::BuildSql() {
    auto* node = dynamic_cast<_TDb2FetchCursorStmt*>(Root);
    if (node == nullptr) return;
    WideString text = tokenText(node->FetchToken);
    appendTokens(text, {node->FromToken, node->CursorNameToken});
    // INTO opens a new line in the rebuilt text, so a FETCH with a target takes two lines: FETCH
    // FROM c1, then INTO qty,total.
    if (node->IntoToken != nullptr) {
        text = PPAddLinebreak(std::move(text)) + tokenText(node->IntoToken);
        if (node->IntoVariableList != nullptr)
            appendPart(text, NamelistAsPrettyText(node->IntoVariableList, false));
    }
    // The rebuilt text gives USING DESCRIPTOR a line of its own as well. That differs from the
    // token layout, where p3_linebreak sets a break only before INTO.
    if (node->UsingToken != nullptr) {
        text = PPAddLinebreak(std::move(text)) + tokenText(node->UsingToken);
        appendTokens(text, {node->DescriptorToken, node->DescriptorNameToken});
    }
    SqlText = text + tokenText(TerminatorToken);
}

void TDb2FetchCursorStmt::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2FetchCursorStmt*>(Root);
    VisitFrame(visitor, [&] {
        walkSteps(this, visitor, [&] {
            if (node == nullptr) return;
            // INTO is visited with the leading tokens and its variables right after it, which
            // keeps the walk in the order of the text.
            visitTokens(visitor,
                        {node->FetchToken, node->FromToken, node->CursorNameToken, node->IntoToken});
            if (node->IntoVariableList != nullptr) VisitNamelist(node->IntoVariableList, visitor);
            visitTokens(visitor, {node->UsingToken, node->DescriptorToken, node->DescriptorNameToken});
        });
    });
}

// INTO starts a line whatever the FETCH options say; USING DESCRIPTOR stays on the FETCH line.
void TDb2FetchCursorStmt::p3_linebreak() {
    auto* node = dynamic_cast<_TDb2FetchCursorStmt*>(Root);
    if (node != nullptr && node->IntoToken != nullptr) node->IntoToken->setpp_linebreakbefore(1);
}

// ---- TDb2DummyStmt ----------------------------------------------------------------------------

TDb2DummyStmt::TDb2DummyStmt(TDbVendor vendor) : TCustomDb2Stmt(vendor) {
    SqlStatementType = sstDb2DummyStmt;
}

int TDb2DummyStmt::DoParseStatement(TCustomSqlStatement* owner) {
    TCustomDb2Stmt::DoParseStatement(owner);
    // The statement's first word (TERMINATE, PREPARE, ...) is its keyword.
    if (auto* node = dynamic_cast<_TDb2DummyStmt*>(Root))
        if (const std::vector<TSourceToken*> words = rawWords(node); !words.empty())
            markKeyword(words.front());
    Parsed = true;
    return 0;
}

void TDb2DummyStmt::BuildSql() {
    auto* node = dynamic_cast<_TDb2DummyStmt*>(Root);
    if (node == nullptr) return;
    WideString text;
    // The whole statement is its raw words, joined by single blanks. Comments and the original
    // spacing between the words do not appear in this text.
    appendRawTokens(text, node);
    SqlText = text + tokenText(TerminatorToken);
}

void TDb2DummyStmt::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2DummyStmt*>(Root);
    VisitFrame(visitor, [&] {
        walkSteps(this, visitor, [&] {
            if (node != nullptr) visitRawTokens(node, visitor);
        });
    });
}

// ---- Statements of the script -----------------------------------------------------------------

namespace {

/// Collects the tokens a walk offers.
class TokenCollector : public TKxVisitorAbs {
public:
    void PreExecute(TKxVisitedAbs* item) override {
        // Nodes and statements pass through this hook too, but AsSourceToken gives null for them,
        // so only tokens are stored. A set keeps the look-ups in coversEveryWord cheap, and a
        // token visited twice does no harm.
        if (TSourceToken* t = item->AsSourceToken()) seen.insert(t);
    }
    std::unordered_set<TSourceToken*> seen;
};

/// A statement of the script bound by `Base`: the grammar's tree of the statement's own tag, a
/// walk over every word, and the ';' or '@' that ends it in the script as its terminator.
template <typename Base>
class TDb2ScriptStatement : public Base {
public:
    // The tag is the one node type that this statement accepts as its root.
    TDb2ScriptStatement(TDbVendor vendor, int tag) : Base(vendor), tag_(tag) {}
    // The check of the base class runs first and its result goes in as grammarResult, so
    // CheckDb2ScriptSyntax can turn a refusal into 0 for a form that DB2 accepts. The Base::
    // prefix is needed: without it the call would come back to this method.
    int DoCheckSyntax() override { return CheckDb2ScriptSyntax(this, Base::DoCheckSyntax()); }
    int DoParseStatement(TCustomSqlStatement* owner) override {
        // The root is tested before binding because the base classes set Parsed and return 0 even
        // if the root is of another class. Without this test a foreign tree could pass the first
        // half of the check below.
        if (this->Root == nullptr || this->Root->NodeTag != tag_) return unbound(owner);
        // This has to happen before the coverage check. The walk offers the ending ';' only
        // through TerminatorToken, so if it were left in SemicolonToken alone, a ';' among the
        // statement's tokens would count as an uncovered word.
        if (this->TerminatorToken == nullptr) this->TerminatorToken = this->SemicolonToken;
        // The order matters: the walk is meaningful only over a bound statement, and || skips it
        // when binding has failed.
        if (Base::DoParseStatement(owner) != 0 || !coversEveryWord()) return unbound(owner);
        return 0;
    }

private:
    // Undoes a binding that did not hold. Parsed has to be reset because the base class may
    // already have set it to true, and the owner is set here because on a wrong root the base
    // class never ran. The result 1 tells the caller that the statement stays unparsed.
    int unbound(TCustomSqlStatement* owner) {
        this->SetOwnerStmt(owner);
        this->Parsed = false;
        return 1;
    }
    bool coversEveryWord() {
        TokenCollector walk;
        this->Iterate(&walk);
        // A walk that stopped because the tree is too deep has not offered every word, so it
        // cannot prove coverage.
        if (walk.TooDeep) return false;
        TSourceTokenList* tokens = this->SourceTokenList.get();
        // Without a token list there is nothing to compare with, and that counts as not covered.
        if (tokens == nullptr) return false;
        for (int i = 0; i < tokens->Count(); ++i) {
            TSourceToken* t = tokens->GetItem(i);
            // Blanks, comments and tokens with empty text are not words, so the walk does not have
            // to offer them.
            if (t == nullptr || !t->IsSolidToken() || t->IsComment() || t->AsText.empty()) continue;
            // Tokens are compared by identity and not by their text. In SET a = a the two a's are
            // different tokens, and visiting only one of them leaves the statement uncovered.
            if (!walk.seen.contains(t)) return false;
        }
        return true;
    }
    int tag_;
};

}  // namespace

// Pairs each statement type with the class that binds it and the node tag its root must have. The
// object is created with new and returned as a raw pointer, so the caller has to take ownership.
TCustomSqlStatement* MakeDb2ScriptStatement(TSqlStatementType found, TDbVendor vendor) {
    switch (found) {
        case sstDb2Call:
            return new TDb2ScriptStatement<TDb2CallStmt>(vendor, T_Db2CallStmt);
        case sstDb2Set:
            return new TDb2ScriptStatement<TDb2SetVariableStatement>(vendor,
                                                                     T_Db2SetVariableStatement);
        case sstDb2Return:
            return new TDb2ScriptStatement<TDb2ReturnStmt>(vendor, T_Db2ReturnStmt);
        case sstDb2Declarecursor:
            return new TDb2ScriptStatement<TDb2DeclareCursorStatement>(
                vendor, T_Db2DeclareCursorStatement);
        case sstDb2StatementDeclaration:
            return new TDb2ScriptStatement<TDb2StatementDeclaration>(vendor,
                                                                     T_Db2StatementDeclaration);
        // These types share one class that keeps the statement only as its words. They also share
        // the T_Db2DummyStmt tag, so a statement of these types whose root has another tag stays
        // unparsed.
        case sstDb2Commit:
        case sstDb2Rollback:
        case sstDb2Savepoint:
        case sstDb2Releasesavepoint:
        case sstDb2Locktable:
        case sstDb2Connect:
        case sstDb2Execute:
        case sstDb2Refreshtable:
        case sstDB2Terminate:
        case sstDb2DummyStmt:
            return new TDb2ScriptStatement<TDb2DummyStmt>(vendor, T_Db2DummyStmt);
        // The caller has to handle nullptr, which stands for a type that is not built here, such
        // as the routines and triggers of MakeDb2RoutineStatement.
        default:
            return nullptr;
    }
}

}  // namespace zant
