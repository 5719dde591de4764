// The DROP printers: a DROP TABLE, VIEW or INDEX statement is written as its words on one line,
// the dropped tables one blank apart after their commas:
//   DROP TABLE a, b CASCADE CONSTRAINTS
// Also CreatePP of their owner classes.
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"
#include "printers/concretepp.h"
#include "statements/dropstatements.h"

namespace zant {

namespace {

using pp::appendWord;
using pp::makePrinter;
using pp::tok;

}  // namespace

// Turns a parsed DROP statement back into one line of text. CreatePP gives a statement its
// printer; print then joins the words in output order, taking some from the raw parse node by
// index and others from the statement itself. Without a raw node the result is empty, terminator
// included.
void TDropTableSqlStatement::CreatePP() { makePrinter<TDropTableSqlStatementPP>(this); }
void TDropViewSqlStatement::CreatePP() { makePrinter<TDropViewSqlStatementPP>(this); }
void TDropIndexSqlStatement::CreatePP() { makePrinter<TDropIndexSqlStatementPP>(this); }

WideString TDropTableSqlStatementPP::print(TDropTableSqlStatement* s) {
    if (s->rawDropTable() == nullptr) return WideString();
    TKx_DropTableStmt* raw = s->rawDropTable();
    WideString text = tok(pp::raw(raw, 0));
    appendWord(text, tok(s->temporaryToken(0)));
    appendWord(text, tok(s->temporaryToken(1)));
    // Raw token 1 waits until here so that the temporary words land between it and raw token 0.
    appendWord(text, tok(pp::raw(raw, 1)));
    appendWord(text, tok(s->ifExistsToken(0)));
    appendWord(text, tok(s->ifExistsToken(1)));
    TKxTableList* tables = s->getTables();
    for (int i = 0; i < tables->Count(); ++i) {
        appendWord(text, tables->GetTable(i)->GetAsPrettyText());
        // The comma is a literal joined straight to the name. With two tables, i = 0 gives 1 < 2
        // and a comma, i = 1 gives 2 < 2 and none.
        if (i + 1 < tables->Count()) text += u",";
    }
    appendWord(text, tok(s->behaviourToken()));
    appendWord(text, tok(s->cascadeToken()));
    appendWord(text, tok(s->constraintsToken()));
    appendWord(text, tok(s->purgeToken()));
    // Plain + instead of appendWord keeps the terminator tight against the last word.
    return text + tok(s->TerminatorToken);
}

WideString TDropViewSqlStatementPP::print(TDropViewSqlStatement* s) {
    if (s->rawDropView() == nullptr) return WideString();
    TKx_DropViewSqlStatement* raw = s->rawDropView();
    WideString text = tok(pp::raw(raw, 0));
    appendWord(text, tok(pp::raw(raw, 1)));
    appendWord(text, pp::node(raw->ViewName));
    // Raw tokens 2 and 3 are written together or not at all, as this flag decides.
    if (raw->Cascade) {
        appendWord(text, tok(pp::raw(raw, 2)));
        appendWord(text, tok(pp::raw(raw, 3)));
    }
    return text + tok(s->TerminatorToken);
}

WideString TDropIndexSqlStatementPP::print(TDropIndexSqlStatement* s) {
    if (s->rawDropIndex() == nullptr) return WideString();
    TKx_DropIndexSqlStatement* raw = s->rawDropIndex();
    WideString text = tok(pp::raw(raw, 0));
    appendWord(text, tok(pp::raw(raw, 1)));
    appendWord(text, pp::node(raw->IndexName));
    // Raw token 2 is read only when WithForce is set.
    if (s->WithForce) appendWord(text, tok(pp::raw(raw, 2)));
    return text + tok(s->TerminatorToken);
}

}  // namespace zant
