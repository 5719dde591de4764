// The DB2 declarations without a nested statement: binding, rebuilt text and walk; see
// db2stmtdecl.h. Only the cursor declaration adds line breaks of its own to the layout.
#include "dialects/db2/db2stmtdecl.h"

#include "core/kxbasetype_text.h"
#include "dialects/db2/db2routinenodes.h"
#include "dialects/db2/db2stmthelpers.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

namespace {

using db2stmt::appendPart;

using parsenodes::tokenText;
using parsenodes::visit;

}  // namespace

// ---- TDb2SqlVariableDeclaration ---------------------------------------------------------------

TDb2SqlVariableDeclaration::TDb2SqlVariableDeclaration(TDbVendor vendor) : TCustomDb2Stmt(vendor) {
    SqlStatementType = sstDb2SqlVariableDeclaration;
}

// Drops the base result and reports success in every case, so the caller learns nothing here about
// a base failure. The cursor declaration further down differs: it hands the base result back when
// it has no query to bind.
int TDb2SqlVariableDeclaration::DoParseStatement(TCustomSqlStatement* owner) {
    TCustomDb2Stmt::DoParseStatement(owner);
    Parsed = true;
    return 0;
}

// Rebuilds the declaration on one line from the typed node. When Root is of another type the
// method leaves before touching SqlText, so the earlier text stays as it was.
void TDb2SqlVariableDeclaration::BuildSql() {
    auto* node = dynamic_cast<_TDb2SqlVariableDeclaration*>(Root);
    if (node == nullptr) return;
    WideString text = tokenText(node->DeclareToken);
    // appendPart drops a part's own leading blanks and puts one blank before it, so the name list
    // and the type are joined the same way whatever their texts start with. An empty part adds
    // nothing, not even the blank.
    appendPart(text, NamelistAsPrettyText(node->VariableList, false));
    if (node->DataTypeNode != nullptr) appendPart(text, node->DataTypeNode->GetAsText());
    // The clause is a generic node: Token1 is the word that opens it and Node1 the value. For
    // DEFAULT 0 the text grows by " DEFAULT" and then by " 0"; without a clause the cast gives
    // nullptr and both steps are skipped.
    if (auto* d = dynamic_cast<TKx_DummyNode*>(node->DefaultClause)) {
        appendPart(text, tokenText(d->Token1));
        if (d->Node1 != nullptr) appendPart(text, d->Node1->GetAsText());
    }
    // The terminator is joined without a blank, so the text ends in "DEFAULT 0;" and not in
    // "DEFAULT 0 ;".
    SqlText = text + tokenText(TerminatorToken);
}

void TDb2SqlVariableDeclaration::p3_space() {
    TCustomDb2Stmt::p3_space();
    if (auto* node = dynamic_cast<_TDb2SqlVariableDeclaration*>(Root))
        if (node->DataTypeNode != nullptr) node->DataTypeNode->p3_space();
}

// Offers the parts in the order BuildSql writes them, between PreExecute and PostExecute for the
// statement itself. The terminator stands outside the node check, so it is offered even when Root
// has another type.
void TDb2SqlVariableDeclaration::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2SqlVariableDeclaration*>(Root);
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (node != nullptr) {
            visit(node->DeclareToken, visitor);
            // A name list is walked through VisitNamelist and not through visit, and is checked
            // for nullptr first because a declaration's node may hold no list.
            if (node->VariableList != nullptr) VisitNamelist(node->VariableList, visitor);
            visit(node->DataTypeNode, visitor);
            if (auto* d = dynamic_cast<TKx_DummyNode*>(node->DefaultClause)) {
                visit(d->Token1, visitor);
                visit(d->Node1, visitor);
            }
        }
        visit(TerminatorToken, visitor);
        visitor->PostExecute(this);
    });
}

// ---- TDb2ConditionDeclaration -----------------------------------------------------------------

TDb2ConditionDeclaration::TDb2ConditionDeclaration(TDbVendor vendor) : TCustomDb2Stmt(vendor) {
    SqlStatementType = sstDb2ConditionDeclaration;
}

// Marks the leading words of the condition value, then reports success whatever the base returned.
// A Root of another type, or a value that is not a generic node, just skips the marking.
int TDb2ConditionDeclaration::DoParseStatement(TCustomSqlStatement* owner) {
    TCustomDb2Stmt::DoParseStatement(owner);
    if (auto* node = dynamic_cast<_TDb2ConditionDeclaration*>(Root))
        if (auto* v = dynamic_cast<TKx_DummyNode*>(node->ConditionValue)) {
            // Just the first two tokens are marked. The third one, which BuildSql and Iterate also
            // handle, keeps the token kind it had.
            markKeyword(v->Token1);
            markKeyword(v->Token2);
        }
    Parsed = true;
    return 0;
}

// Writes the tokens one after another on a single line. For the example in the header this gives
// DECLARE, not_found, CONDITION, FOR and then the tokens of the value, with one blank between
// them. A token whose text is empty leaves no double blank, because appendPart ignores it.
void TDb2ConditionDeclaration::BuildSql() {
    auto* node = dynamic_cast<_TDb2ConditionDeclaration*>(Root);
    if (node == nullptr) return;
    WideString text = tokenText(node->DeclareToken);
    for (TSourceToken* t : {node->ConditionNameToken, node->ConditionToken, node->ForToken})
        appendPart(text, tokenText(t));
    if (auto* v = dynamic_cast<TKx_DummyNode*>(node->ConditionValue))
        for (TSourceToken* t : {v->Token1, v->Token2, v->Token3}) appendPart(text, tokenText(t));
    SqlText = text + tokenText(TerminatorToken);
}

// Walks the same tokens in the same order as BuildSql writes them, so a token added to the node
// has to be added in both places.
void TDb2ConditionDeclaration::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2ConditionDeclaration*>(Root);
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (node != nullptr) {
            for (TSourceToken* t : {node->DeclareToken, node->ConditionNameToken,
                                    node->ConditionToken, node->ForToken})
                visit(t, visitor);
            if (auto* v = dynamic_cast<TKx_DummyNode*>(node->ConditionValue))
                for (TSourceToken* t : {v->Token1, v->Token2, v->Token3}) visit(t, visitor);
        }
        visit(TerminatorToken, visitor);
        visitor->PostExecute(this);
    });
}

// ---- TDb2StatementDeclaration -----------------------------------------------------------------

TDb2StatementDeclaration::TDb2StatementDeclaration(TDbVendor vendor) : TCustomDb2Stmt(vendor) {
    SqlStatementType = sstDb2StatementDeclaration;
}

// Nothing beyond the base binding is needed: the names and the closing word are read straight from
// the node by BuildSql and Iterate.
int TDb2StatementDeclaration::DoParseStatement(TCustomSqlStatement* owner) {
    TCustomDb2Stmt::DoParseStatement(owner);
    Parsed = true;
    return 0;
}

// DECLARE s1, s2 STATEMENT is put together from the opening token, the text of the name list and
// the closing token; the terminator follows without a blank.
void TDb2StatementDeclaration::BuildSql() {
    auto* node = dynamic_cast<_TDb2StatementDeclaration*>(Root);
    if (node == nullptr) return;
    WideString text = tokenText(node->DeclareToken);
    appendPart(text, NamelistAsPrettyText(node->StatementNameList, false));
    appendPart(text, tokenText(node->StatementToken));
    SqlText = text + tokenText(TerminatorToken);
}

// The list goes through VisitNamelist, between the two tokens that enclose it in the text.
void TDb2StatementDeclaration::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2StatementDeclaration*>(Root);
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (node != nullptr) {
            visit(node->DeclareToken, visitor);
            if (node->StatementNameList != nullptr) VisitNamelist(node->StatementNameList, visitor);
            visit(node->StatementToken, visitor);
        }
        visit(TerminatorToken, visitor);
        visitor->PostExecute(this);
    });
}

}  // namespace zant

namespace zant {

// ---- TDb2DeclareCursorStatement ---------------------------------------------------------------

TDb2DeclareCursorStatement::TDb2DeclareCursorStatement(TDbVendor vendor) : TCustomDb2Stmt(vendor) {
    SqlStatementType = sstDb2DeclareCursorStatement;
}

// Drops the bound query along with the base state, so that BuildSql, Iterate and p3_subnode, which
// test or pass on this pointer, do not work with a query from an earlier parse.
void TDb2DeclareCursorStatement::clear() {
    TCustomDb2Stmt::clear();
    SelectStatement.reset();
}

// Binds the cursor's query as a select statement of its own. A Root of another type or a node
// without a query ends with the base result, and Parsed is then not set here; once the query has
// been handled the result is 0.
int TDb2DeclareCursorStatement::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TCustomDb2Stmt::DoParseStatement(owner);
    auto* node = dynamic_cast<_TDb2DeclareCursorStatement*>(Root);
    // Done before the early return below, so the words of the WITH RETURN clause are marked even
    // for a cursor that has no query node.
    if (node != nullptr)
        if (auto* r = dynamic_cast<TKx_DummyNode*>(node->WithReturnClause))
            for (TSourceToken* t : {r->Token1, r->Token2, r->Token3, r->Token4}) markKeyword(t);
    if (node == nullptr || node->SelectNode == nullptr) return result;
    try {
        SelectStatement = std::make_unique<TSelectSqlStatement>(DbVDB2);
        // The select works on the very node that the declaration's tree holds; no copy is made.
        SelectStatement->Root = node->SelectNode;
        // The four callbacks must be handed over before the select is parsed. Otherwise the tables
        // and fields found inside the query would not be reported to the listeners registered on
        // the declaration.
        SelectStatement->SetOnStatementField(OnStatementField());
        SelectStatement->SetOnStatementTable(OnStatementTable());
        SelectStatement->SetOnTableToken(OnTableToken());
        SelectStatement->SetOnFieldToken(OnFieldToken());
        // A non-zero result leaves the select's own Parsed flag unset but does not fail the
        // declaration, which goes on to set its flag and return 0.
        if (SelectStatement->DoParseStatement(this) == 0) SelectStatement->Parsed = true;
    } catch (...) {
        // An exception from binding the query stops here: the caller gets the base result, and
        // Parsed keeps the value it had after the base call.
        return result;
    }
    Parsed = true;
    return 0;
}

// Lays the text out on two or three lines: the cursor with its WITH HOLD, the WITH RETURN clause
// if there is one, and FOR with the query. The header's example becomes "DECLARE c1 CURSOR WITH
// HOLD" and, below it, "FOR SELECT a FROM t;".
void TDb2DeclareCursorStatement::BuildSql() {
    auto* node = dynamic_cast<_TDb2DeclareCursorStatement*>(Root);
    if (node == nullptr) return;
    WideString text = tokenText(node->DeclareToken);
    for (TSourceToken* t :
         {node->CursorNameToken, node->CursorToken, node->WithToken, node->HoldToken})
        appendPart(text, tokenText(t));
    if (auto* r = dynamic_cast<TKx_DummyNode*>(node->WithReturnClause)) {
        text = PPAddLinebreak(std::move(text)) + tokenText(r->Token1);
        for (TSourceToken* t : {r->Token2, r->Token3, r->Token4}) appendPart(text, tokenText(t));
    }
    text = PPAddLinebreak(std::move(text)) + tokenText(node->ForToken);
    if (SelectStatement != nullptr) {
        // Taken before the blank is added, hence the + 1. With FOR alone on the last line this is
        // 3 + 1 = 4, so the later lines of the query start under the S of SELECT.
        const int column = GetPPLength(text) + 1;
        text += DmChars + AdjustPos(SelectStatement->GetAsText(), column);
    }
    SqlText = text + tokenText(TerminatorToken);
}

// Walks the bound select statement instead of the raw query node, so a visitor meets the query in
// its analysed form.
void TDb2DeclareCursorStatement::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2DeclareCursorStatement*>(Root);
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (node != nullptr) {
            for (TSourceToken* t : {node->DeclareToken, node->CursorNameToken, node->CursorToken,
                                    node->WithToken, node->HoldToken})
                visit(t, visitor);
            if (auto* r = dynamic_cast<TKx_DummyNode*>(node->WithReturnClause))
                for (TSourceToken* t : {r->Token1, r->Token2, r->Token3, r->Token4})
                    visit(t, visitor);
            visit(node->ForToken, visitor);
            visit(SelectStatement.get(), visitor);
        }
        visit(TerminatorToken, visitor);
        visitor->PostExecute(this);
    });
}

// Sets the breaks at the same two places where BuildSql adds them: before the first word of the
// WITH RETURN clause and before FOR. Keep the two methods in step when the layout changes.
void TDb2DeclareCursorStatement::p3_linebreak() {
    auto* node = dynamic_cast<_TDb2DeclareCursorStatement*>(Root);
    if (node == nullptr) return;
    if (auto* r = dynamic_cast<TKx_DummyNode*>(node->WithReturnClause))
        if (r->Token1 != nullptr) r->Token1->setpp_linebreakbefore(1);
    if (node->ForToken != nullptr) node->ForToken->setpp_linebreakbefore(1);
}

// Lays out the query on the line of FOR, with FOR as the token its position is measured from. That
// token starts its line, because p3_linebreak puts a break before it. Without a bound query there
// is nothing to do.
void TDb2DeclareCursorStatement::p3_subnode() {
    auto* node = dynamic_cast<_TDb2DeclareCursorStatement*>(Root);
    if (node == nullptr || SelectStatement == nullptr) return;
    SelectStatement->ppv3(this, false, 0, 0, node->ForToken, elUnknown);
}

}  // namespace zant
