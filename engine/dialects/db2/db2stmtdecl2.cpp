// The DB2 return-code and handler declarations: binding (the handler binds its statement through
// the procedure-statement wrapper), rebuilt text, walk and layout; see db2stmtdecl.h.
#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "dialects/db2/db2routinenodes.h"
#include "dialects/db2/db2stmtdecl.h"
#include "dialects/db2/db2stmthelpers.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

namespace {

using db2stmt::appendWord;

using db2stmt::plainText;

using parsenodes::tokenText;
using parsenodes::visit;

}  // namespace

// ---- TDb2ReturnCodesDeclaration ---------------------------------------------------------------

TDb2ReturnCodesDeclaration::TDb2ReturnCodesDeclaration(TDbVendor vendor) : TCustomDb2Stmt(vendor) {
    SqlStatementType = sstDb2ReturnCodesDeclaration;
}

// Marks the names SQLSTATE and SQLCODE and their type words as keywords; the parentheses and the
// length are left alone. The result is 0 whatever the base returned.
int TDb2ReturnCodesDeclaration::DoParseStatement(TCustomSqlStatement* owner) {
    TCustomDb2Stmt::DoParseStatement(owner);
    if (auto* node = dynamic_cast<_TDb2ReturnCodesDeclaration*>(Root))
        for (TSourceToken* t : {node->SqlstateToken, node->CharTypeToken, node->SqlcodeToken,
                                node->IntTypeToken})
            markKeyword(t);
    Parsed = true;
    return 0;
}

// DECLARE SQLSTATE CHAR ( 5 ) DEFAULT '00000';   each part after one blank, so the text has
// blanks inside the parentheses; the default value's later lines stand under its first word.
void TDb2ReturnCodesDeclaration::BuildSql() {
    auto* node = dynamic_cast<_TDb2ReturnCodesDeclaration*>(Root);
    if (node == nullptr) return;
    WideString text = tokenText(node->DeclareToken);
    // The two forms are told apart by which name token is set, not by a kind field. DECLARE
    // SQLCODE INTEGER skips this block and takes the next one.
    if (node->SqlstateToken != nullptr)
        for (TSourceToken* t : {node->SqlstateToken, node->CharTypeToken, node->LeftParenToken,
                                node->LengthToken, node->RightParenToken})
            appendWord(text, tokenText(t));
    if (node->SqlcodeToken != nullptr)
        for (TSourceToken* t : {node->SqlcodeToken, node->IntTypeToken})
            appendWord(text, tokenText(t));
    if (auto* d = dynamic_cast<TKx_DummyNode*>(node->DefaultClause)) {
        appendWord(text, tokenText(d->Token1));
        // Leading blanks are cut off so that the first word stands exactly one blank after
        // DEFAULT; otherwise the column worked out below would not match it.
        const WideString value = plainText(d->Node1);
        // The length is read before the blank is appended, hence the + 1. "DECLARE SQLCODE INTEGER
        // DEFAULT" is 31 characters long, so the value starts at column 32 and its later lines are
        // moved there. An empty value adds neither text nor a trailing blank.
        if (!value.empty()) text += DmChars + AdjustPos(value, GetPPLength(text) + 1);
    }
    SqlText = text + tokenText(TerminatorToken);
}

// Follows the same two-form choice as BuildSql, so the visitor meets the tokens in the order they
// are written, followed by the default clause and the terminator.
void TDb2ReturnCodesDeclaration::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2ReturnCodesDeclaration*>(Root);
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (node != nullptr) {
            visit(node->DeclareToken, visitor);
            if (node->SqlstateToken != nullptr)
                for (TSourceToken* t : {node->SqlstateToken, node->CharTypeToken,
                                        node->LeftParenToken, node->LengthToken,
                                        node->RightParenToken})
                    visit(t, visitor);
            if (node->SqlcodeToken != nullptr) {
                visit(node->SqlcodeToken, visitor);
                visit(node->IntTypeToken, visitor);
            }
            if (auto* d = dynamic_cast<TKx_DummyNode*>(node->DefaultClause)) {
                visit(d->Token1, visitor);
                visit(d->Node1, visitor);
            }
        }
        visit(TerminatorToken, visitor);
        visitor->PostExecute(this);
    });
}

// The default value's later lines stand under its first word. The width is measured from
// DECLARE, which starts the line: measured from DEFAULT, which stands in the middle of it, the
// lines would stop short of the value.
//   DECLARE SQLSTATE CHAR(5) DEFAULT CASE
//                                      WHEN k = 1 THEN '00000'
void TDb2ReturnCodesDeclaration::p3_subnode() {
    auto* node = dynamic_cast<_TDb2ReturnCodesDeclaration*>(Root);
    if (node == nullptr) return;
    // With the second argument false the value stays on the line of the declaration; a declaration
    // without a default value has nothing to lay out.
    if (auto* d = dynamic_cast<TKx_DummyNode*>(node->DefaultClause))
        if (d->Node1 != nullptr) d->Node1->ppv3(this, false, 0, 0, node->DeclareToken, elUnknown);
}

// ---- TDb2HandlerDeclaration -------------------------------------------------------------------

TDb2HandlerDeclaration::TDb2HandlerDeclaration(TDbVendor vendor) : TCustomDb2Stmt(vendor) {
    SqlStatementType = sstDb2HandlerDeclaration;
}

// Releases the bound statement before the base state is reset. After this the pointer is nullptr
// until DoParseStatement binds a statement again.
void TDb2HandlerDeclaration::clear() {
    HandlerStatement.reset();
    TCustomDb2Stmt::clear();
}

// Marks the condition words and then binds the handler's statement. The base result is returned
// when Root has another type or when the binding throws, and Parsed is not set here in those
// cases. A node without a handler statement still counts as parsed.
int TDb2HandlerDeclaration::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TCustomDb2Stmt::DoParseStatement(owner);
    auto* node = dynamic_cast<_TDb2HandlerDeclaration*>(Root);
    if (node == nullptr) return result;
    // SQLSTATE [VALUE] 'xxxxx' items are keywords; an item of one word is a condition's name.
    if (node->ConditionValueList != nullptr)
        for (TKxVisitedAbs* item : node->ConditionValueList->Items)
            if (auto* c = dynamic_cast<TKx_DummyNode*>(item); c != nullptr && c->Token2 != nullptr) {
                // The number of tokens decides what is marked. SQLSTATE VALUE '22003' has three,
                // so the first two are keywords; SQLSTATE '22012' has two, so the second is the
                // literal and stays unmarked; overflow has one and does not get here.
                markKeyword(c->Token1);
                if (c->Token3 != nullptr) markKeyword(c->Token2);
            }
    // The general condition may be one word, such as SQLEXCEPTION, or two.
    if (auto* g = dynamic_cast<TKx_DummyNode*>(node->GeneralConditionNode)) {
        markKeyword(g->Token1);
        markKeyword(g->Token2);
    }
    if (node->HandlerStatementNode != nullptr) {
        try {
            // The raw pointer that comes back is owned by HandlerStatement from here on. If the
            // call throws, reset is not reached and the member keeps the value it had, which is
            // nullptr after clear.
            HandlerStatement.reset(
                TCustomDb2Stmt::ParseNodeToStmt(this, node->HandlerStatementNode));
        } catch (...) {
            return result;
        }
    }
    Parsed = true;
    return 0;
}

namespace {

/// SQLSTATE '22012', SQLSTATE VALUE '22003', overflow   the items as written, each comma right
/// after a blank and the next item right after the comma.
WideString conditionText(_TDb2HandlerDeclaration* node) {
    // The list of specific conditions comes first; the general condition is looked at when the
    // node has no list at all. With neither of them the text is empty.
    WideString text;
    if (node->ConditionValueList != nullptr) {
        bool first = true;
        for (TKxVisitedAbs* item : node->ConditionValueList->Items) {
            auto* c = dynamic_cast<TKx_DummyNode*>(item);
            if (c == nullptr) continue;
            // The separator is stored on the item that follows it, so it is written before that
            // item's own words. The flag follows the items actually written and not their index:
            // an entry that is skipped cannot leave a comma at the start of the text.
            if (!first) text += DmChars + tokenText(c->SeparatorToken);
            first = false;
            text += tokenText(c->Token1);
            for (TSourceToken* t : {c->Token2, c->Token3})
                if (t != nullptr) text += DmChars + tokenText(t);
        }
    } else if (auto* g = dynamic_cast<TKx_DummyNode*>(node->GeneralConditionNode)) {
        // One word, or two with a blank between them.
        text = tokenText(g->Token1);
        if (g->Token2 != nullptr) text += DmChars + tokenText(g->Token2);
    }
    return text;
}

}  // namespace

// DECLARE EXIT HANDLER FOR
// SQLSTATE '22012' ,SQLSTATE '22003'
//   SET rc = -1;
void TDb2HandlerDeclaration::BuildSql() {
    // Without the expected node SqlText keeps its earlier value. With it, the text has up to three
    // parts, each on a new line: the head up to FOR, the conditions, and the handler's statement.
    auto* node = dynamic_cast<_TDb2HandlerDeclaration*>(Root);
    if (node == nullptr) return;
    WideString text = tokenText(node->DeclareToken);
    for (TSourceToken* t : {node->HandlerKindToken, node->HandlerToken, node->ForToken})
        appendWord(text, tokenText(t));
    text = PPAddLinebreak(std::move(text)) + conditionText(node);
    if (HandlerStatement != nullptr) {
        // A negative indent option counts as 0 here. The value is turned into an unsigned length
        // below, where -1 would become a huge number of blanks.
        const int32_t indent = gFmtOpt->IdentLen < 0 ? 0 : gFmtOpt->IdentLen;
        // The blanks indent the first line of the statement, and AdjustPos moves its later lines
        // to the same column. With an indent of 2 the statement SET rc = -1 becomes "  SET rc =
        // -1".
        text = PPAddLinebreak(text) + WideString(static_cast<std::size_t>(indent), DmChars) +
               AdjustPos(HandlerStatement->GetAsText(), indent);
    }
    // This is the declaration's own terminator, set right behind the last word of the handler's
    // statement.
    SqlText = text + tokenText(TerminatorToken);
}

// Offers the parts in the order of the rebuilt text: the head, the conditions, the statement, the
// terminator. The choice between list and general condition is the one conditionText makes, and
// the two have to stay alike.
void TDb2HandlerDeclaration::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2HandlerDeclaration*>(Root);
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (node != nullptr) {
            for (TSourceToken* t :
                 {node->DeclareToken, node->HandlerKindToken, node->HandlerToken, node->ForToken})
                visit(t, visitor);
            if (node->ConditionValueList != nullptr) {
                bool first = true;
                for (TKxVisitedAbs* item : node->ConditionValueList->Items) {
                    auto* c = dynamic_cast<TKx_DummyNode*>(item);
                    if (c == nullptr) continue;
                    // As in conditionText, the separator belongs to the item after it and is
                    // offered before that item's words; one stored on the first item is not
                    // offered.
                    if (!first) visit(c->SeparatorToken, visitor);
                    first = false;
                    for (TSourceToken* t : {c->Token1, c->Token2, c->Token3}) visit(t, visitor);
                }
            } else if (auto* g = dynamic_cast<TKx_DummyNode*>(node->GeneralConditionNode)) {
                visit(g->Token1, visitor);
                visit(g->Token2, visitor);
            }
            // The bound statement is walked, not the raw HandlerStatementNode, so the visitor sees
            // the wrapper and what was analysed below it.
            visit(HandlerStatement.get(), visitor);
        }
        visit(TerminatorToken, visitor);
        visitor->PostExecute(this);
    });
}

// Puts the break before the first word of the conditions, wherever that word is kept: in the first
// list item if the list has items, else in the general condition. The later conditions get no
// break and stay on that line.
void TDb2HandlerDeclaration::p3_linebreak() {
    auto* node = dynamic_cast<_TDb2HandlerDeclaration*>(Root);
    if (node == nullptr) return;
    TKx_DummyNode* first = nullptr;
    if (node->ConditionValueList != nullptr && !node->ConditionValueList->Items.empty())
        first = dynamic_cast<TKx_DummyNode*>(node->ConditionValueList->Items.front());
    else
        first = dynamic_cast<TKx_DummyNode*>(node->GeneralConditionNode);
    if (first != nullptr && first->Token1 != nullptr) first->Token1->setpp_linebreakbefore(1);
}

// Gives the handler's statement a line of its own, one indent step in. No token is passed to
// measure from, unlike for the default value above, which stays in the middle of its line. Without
// a bound statement nothing happens.
void TDb2HandlerDeclaration::p3_subnode() {
    if (dynamic_cast<_TDb2HandlerDeclaration*>(Root) == nullptr || HandlerStatement == nullptr)
        return;
    HandlerStatement->ppv3(this, true, gFmtOpt->IdentLen, 0, nullptr, elUnknown);
}

}  // namespace zant
