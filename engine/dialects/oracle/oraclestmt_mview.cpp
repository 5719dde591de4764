// CREATE MATERIALIZED VIEW and its LOG: binding of their raw nodes, rebuilt and pretty texts,
// walks and layouts.
//
//   create materialized view sales_mv build immediate refresh fast on demand
//   enable query rewrite as select region, sum(amount) total from sales group by region
//
//   CREATE MATERIALIZED VIEW sales_mv
//   BUILD IMMEDIATE
//   REFRESH FAST ON DEMAND
//   ENABLE QUERY REWRITE
//   AS
//   SELECT region, ...
#include "dialects/oracle/oraclestmt_mview.h"

#include <exception>
#include <initializer_list>

#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "dialects/oracle/oraclestmt_ddl.h"
#include "dialects/oracle/oraclerawnodes.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_parsenodes_helpers.h"
#include "platform/widestring.h"

namespace zant {

namespace {

using parsenodes::breakBefore;
using parsenodes::itemAt;
using parsenodes::nodeText;
using parsenodes::rootAs;
using parsenodes::tokenText;
using parsenodes::trimmedLeft;
using parsenodes::visit;

// The present parts joined by one blank.
WideString joined(bool pretty, std::initializer_list<TKxVisitedAbs*> parts) {
    // Tokens are tried before nodes, and a part that is neither is passed over. Callers can
    // therefore list optional words without testing them: a create token, an absent word and a
    // view token come out as two words with a single blank between them.
    WideString text;
    for (TKxVisitedAbs* part : parts) {
        WideString piece;
        if (TSourceToken* t = asToken(part))
            piece = tokenText(t, pretty);
        else if (TKx_Node* n = asNode(part))
            piece = trimmedLeft(nodeText(n, pretty));
        else
            continue;
        // This test has to come before the separator is added, otherwise a part with empty text
        // would leave a doubled or trailing blank.
        if (piece.empty()) continue;
        if (!text.empty()) text += u" ";
        text += piece;
    }
    return text;
}

// Appends a clause on a line of its own; nothing for an empty clause.
void addLine(WideString& text, const WideString& clause) {
    // Because an empty clause returns before the break is added, text() can pass its optional
    // clauses straight from joined() without leaving blank lines.
    if (clause.empty()) return;
    text = PPAddLinebreak(std::move(text)) + clause;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CREATE MATERIALIZED VIEW

TOracleCreateMaterializedViewStmt::TOracleCreateMaterializedViewStmt(TDbVendor vendor)
    : TCustomOracleSqlStmt(vendor) {
    SqlStatementType = sstOracleCreateMaterializedView;
}

// Callers must test the result for null before reading a field; most methods here then fall back
// to the base class or return at once.
_TOracleCreateMaterializedViewStmt* TOracleCreateMaterializedViewStmt::raw() const {
    return rootAs<_TOracleCreateMaterializedViewStmt>(Root, T_OracleCreateMaterializedViewStmt);
}

// Returns 0 on success and -1 on failure. The keywords are marked first, then the query is bound
// as a child statement, and the token check runs last because it needs the complete walk, query
// included.
int TOracleCreateMaterializedViewStmt::DoParseStatement(TCustomSqlStatement* owner) {
    _TOracleCreateMaterializedViewStmt* r = raw();
    if (r == nullptr) return -1;
    SetOwnerStmt(owner);
    clear();
    // Reset before anything can fail, so a failed rebinding does not leave the query of an earlier
    // one for text(), Iterate() and p3_subnode() to use.
    QueryStatement = nullptr;
    try {
        markKeywords({r->Materialized, r->PrebuiltOn, r->Prebuilt, r->PrebuiltTable, r->ReducedWith,
                      r->Reduced, r->ReducedPrecision, r->Cache, r->Build, r->BuildWhen, r->For,
                      r->Update, r->EnableDisable, r->Query, r->Rewrite});
        MarkOracleViewAliases(r->ColumnAliases);
        if (r->QueryNode != nullptr) {
            // The child gets this statement as its owner. A query that yields no statement, or one
            // that did not parse, fails the whole binding.
            QueryStatement = makeSubqueryStatement(r->QueryNode, this);
            if (QueryStatement == nullptr || !QueryStatement->Parsed) return -1;
        }
        // Must be set before the token check below: Iterate() takes the base class's walk while
        // Parsed is false, so the check would not be testing the walk defined here.
        Parsed = true;
        MarkOracleClauseKeywords(this);
        // Checked for a top-level statement only; with an owner the test is skipped. On failure
        // Parsed goes back to false, which sends the texts and the walk to the base class.
        if (owner == nullptr && !OracleWalkOffersEveryToken(this)) {
            Parsed = false;
            return -1;
        }
        return 0;
    } catch (const std::exception& e) {
        // The exception may come after Parsed was set to true above, so it is cleared here as
        // well.
        Parsed = false;
        SetErrorMessage(spError, FromUtf8(e.what()), u"fatal error 100090", -1, -1);
        return -1;
    }
}

// Shared by BuildSql (plain) and GetAsPrettyText (pretty), so both give the same clause order and
// line structure. That order is fixed here and matches the one in Iterate(); a new clause has to
// be added to both.
WideString TOracleCreateMaterializedViewStmt::text(bool pretty) {
    _TOracleCreateMaterializedViewStmt* r = raw();
    if (r == nullptr) return {};
    WideString text = joined(pretty, {r->Create, r->Materialized, r->View, r->ViewName});
    addLine(text, joined(pretty, {r->ColumnAliases}));
    // OF is tied to its type name: without the name no line is written, even if the token is
    // there. The tests on Prebuilt, Update and Rewrite below work the same way for their groups of
    // words.
    if (r->TypeName != nullptr) addLine(text, joined(pretty, {r->Of, r->TypeName}));
    // Prebuilt decides for the whole group, so the reduced-precision words appear only as the tail
    // of the ON PREBUILT line.
    if (r->Prebuilt != nullptr)
        addLine(text, joined(pretty, {r->PrebuiltOn, r->Prebuilt, r->PrebuiltTable,
                                      r->ReducedWith, r->Reduced, r->ReducedPrecision}));
    addLine(text, joined(pretty, {r->PhysicalProperties}));
    addLine(text, joined(pretty, {r->Cache}));
    addLine(text, joined(pretty, {r->Parallel}));
    addLine(text, joined(pretty, {r->Build, r->BuildWhen}));
    addLine(text, joined(pretty, {r->UsingIndex}));
    addLine(text, joined(pretty, {r->Refresh}));
    if (r->Update != nullptr) addLine(text, joined(pretty, {r->For, r->Update}));
    if (r->Rewrite != nullptr) addLine(text, joined(pretty, {r->EnableDisable, r->Query, r->Rewrite}));
    addLine(text, tokenText(r->As, pretty));
    if (QueryStatement != nullptr) {
        const WideString query =
            pretty ? QueryStatement->GetAsPrettyText() : QueryStatement->GetAsText();
        // Measured after AS is in the text but before the blank, which the 1 accounts for. With AS
        // alone on the last line that is 2 + 1 = 3, so the query's later lines are shifted by
        // three to stand under its first character.
        const int column = GetPPLength(text) + 1;
        text += u' ';
        text += AdjustPos(query, column);
    }
    return text;
}

// Without a root or a successful binding the base class supplies the text, since the parts read by
// text() cannot be relied on then.
void TOracleCreateMaterializedViewStmt::BuildSql() {
    if (raw() == nullptr || !Parsed) {
        TCustomSqlStatement::BuildSql();
        return;
    }
    SqlText = text(false);
    // The terminator is added here and not in text(), so the pretty text ends with the query.
    if (TerminatorToken != nullptr) SqlText += TerminatorToken->AsText;
}

WideString TOracleCreateMaterializedViewStmt::GetAsPrettyText() {
    if (raw() == nullptr || !Parsed) return TCustomSqlStatement::GetAsPrettyText();
    return text(true);
}

// The parts go to the visitor in source order. Binding a top-level statement depends on this list:
// a token that no part offers makes DoParseStatement return -1.
void TOracleCreateMaterializedViewStmt::Iterate(TKxVisitorAbs* visitor) {
    _TOracleCreateMaterializedViewStmt* r = raw();
    if (r == nullptr || !Parsed) {
        TCustomSqlStatement::Iterate(visitor);
        return;
    }
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        // The element type is spelled out because the parts are a mix of token and node pointers,
        // from which a plain braced list could not deduce one common type.
        for (TKxVisitedAbs* part : std::initializer_list<TKxVisitedAbs*>{
                 r->Create, r->Materialized, r->View, r->ViewName, r->ColumnAliases, r->Of,
                 r->TypeName, r->PrebuiltOn, r->Prebuilt, r->PrebuiltTable, r->ReducedWith,
                 r->Reduced, r->ReducedPrecision, r->PhysicalProperties, r->Cache, r->Parallel,
                 r->Build, r->BuildWhen, r->UsingIndex, r->Refresh, r->For, r->Update,
                 r->EnableDisable, r->Query, r->Rewrite, r->As})
            visit(part, visitor);
        // The query is walked through its bound statement, not through the raw QueryNode, and
        // comes after AS as in the source.
        if (QueryStatement != nullptr) QueryStatement->Iterate(visitor);
        visitor->PostExecute(this);
    });
}

// Handles the clauses that open with a token of this statement. The ones held as nodes, such as
// the refresh clause, are laid out in p3_subnode() instead.
void TOracleCreateMaterializedViewStmt::p3_linebreak() {
    _TOracleCreateMaterializedViewStmt* r = raw();
    if (r == nullptr) return;
    // Tied to the type name just as in text(), so the layout and the rebuilt text agree on when OF
    // starts a line.
    if (r->TypeName != nullptr) breakBefore(r->Of);
    if (r->Prebuilt != nullptr) breakBefore(r->PrebuiltOn);
    breakBefore(r->Cache);
    breakBefore(r->Build);
    if (r->Update != nullptr) breakBefore(r->For);
    breakBefore(r->EnableDisable);
    breakBefore(r->As);
}

void TOracleCreateMaterializedViewStmt::p3_subnode() {
    _TOracleCreateMaterializedViewStmt* r = raw();
    if (r == nullptr) return;
    // These clauses are optional and ppv3 is called through the pointer, hence the null test.
    for (TKx_Node* clause :
         {r->ColumnAliases, r->PhysicalProperties, r->Parallel, r->UsingIndex, r->Refresh})
        if (clause != nullptr) clause->ppv3(this, true, 0, 0, nullptr, elUnknown);
    // The query is laid out by its own statement and receives the AS token it follows; the clauses
    // above receive no such token.
    if (QueryStatement != nullptr) QueryStatement->ppv3(this, false, 0, 0, r->As, elUnknown);
}

// ---------------------------------------------------------------------------------------------
// CREATE MATERIALIZED VIEW LOG

TOracleCreateMaterializedViewLogStmt::TOracleCreateMaterializedViewLogStmt(TDbVendor vendor)
    : TCustomOracleSqlStmt(vendor) {
    SqlStatementType = sstOracleCreateMaterializedViewLog;
}

_TOracleCreateMaterializedViewLogStmt* TOracleCreateMaterializedViewLogStmt::raw() const {
    return rootAs<_TOracleCreateMaterializedViewLogStmt>(Root,
                                                         T_OracleCreateMaterializedViewLogStmt);
}

// Works like the view's binding but has no query to bind: mark the words, set Parsed, then check
// the walk.
int TOracleCreateMaterializedViewLogStmt::DoParseStatement(TCustomSqlStatement* owner) {
    _TOracleCreateMaterializedViewLogStmt* r = raw();
    if (r == nullptr) return -1;
    SetOwnerStmt(owner);
    clear();
    try {
        markKeywords({r->Materialized, r->Log, r->NewValuesKind, r->New, r->Values});
        // Set ahead of the check because this class's Iterate() also uses its own part list only
        // while Parsed is true.
        Parsed = true;
        MarkOracleClauseKeywords(this);
        if (owner == nullptr && !OracleWalkOffersEveryToken(this)) {
            Parsed = false;
            return -1;
        }
        return 0;
    } catch (const std::exception& e) {
        Parsed = false;
        SetErrorMessage(spError, FromUtf8(e.what()), u"fatal error 100090", -1, -1);
        return -1;
    }
}

// The head forms the first line and addLine() puts the present clauses below it. A log with one
// option and INCLUDING NEW VALUES gives three lines: head, option, INCLUDING NEW VALUES.
WideString TOracleCreateMaterializedViewLogStmt::GetAsPrettyText() {
    _TOracleCreateMaterializedViewLogStmt* r = raw();
    if (r == nullptr || !Parsed) return TCustomSqlStatement::GetAsPrettyText();
    WideString text =
        joined(true, {r->Create, r->Materialized, r->View, r->Log, r->On, r->TableName});
    if (r->Options != nullptr)
        for (int i = 0; i < r->Options->Count(); ++i)
            addLine(text, joined(true, {itemAt(r->Options, i)}));
    addLine(text, joined(true, {r->Parallel}));
    if (r->WithItems != nullptr) {
        WideString items;
        for (int i = 0; i < r->WithItems->Count(); ++i)
            if (TKx_Node* item = asNode(itemAt(r->WithItems, i))) items += item->GetAsPrettyText();
        addLine(text, tokenText(r->With, true) + u" " + items);
    }
    // VALUES decides for all three words, so INCLUDING or EXCLUDING is not written without it.
    if (r->Values != nullptr) addLine(text, joined(true, {r->NewValuesKind, r->New, r->Values}));
    return text;
}

void TOracleCreateMaterializedViewLogStmt::BuildSql() {
    // Tested here although GetAsPrettyText() has the same test: the fallback must be the base
    // class's BuildSql, not its pretty text put into SqlText.
    if (raw() == nullptr || !Parsed) {
        TCustomSqlStatement::BuildSql();
        return;
    }
    SqlText = GetAsPrettyText();
    if (TerminatorToken != nullptr) SqlText += TerminatorToken->AsText;
}

// Options and WITH items are visited one by one from their lists, at the places they have in the
// source, so that the token check made during binding can find them.
void TOracleCreateMaterializedViewLogStmt::Iterate(TKxVisitorAbs* visitor) {
    _TOracleCreateMaterializedViewLogStmt* r = raw();
    if (r == nullptr || !Parsed) {
        TCustomSqlStatement::Iterate(visitor);
        return;
    }
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        for (TKxVisitedAbs* part : std::initializer_list<TKxVisitedAbs*>{
                 r->Create, r->Materialized, r->View, r->Log, r->On, r->TableName})
            visit(part, visitor);
        if (r->Options != nullptr)
            for (int i = 0; i < r->Options->Count(); ++i) visit(itemAt(r->Options, i), visitor);
        visit(r->Parallel, visitor);
        visit(r->With, visitor);
        if (r->WithItems != nullptr)
            for (int i = 0; i < r->WithItems->Count(); ++i) visit(itemAt(r->WithItems, i), visitor);
        visit(r->NewValuesKind, visitor);
        visit(r->New, visitor);
        visit(r->Values, visitor);
        visitor->PostExecute(this);
    });
}

// Covers the two clauses that open with a token of this statement; options and the parallel clause
// are handled in p3_subnode().
void TOracleCreateMaterializedViewLogStmt::p3_linebreak() {
    _TOracleCreateMaterializedViewLogStmt* r = raw();
    if (r == nullptr) return;
    if (r->WithItems != nullptr) breakBefore(r->With);
    if (r->Values != nullptr) breakBefore(r->NewValuesKind);
}

// Options and the parallel clause are laid out without a preceding token, while the WITH items
// receive the WITH token they follow. List entries that are not nodes are skipped.
void TOracleCreateMaterializedViewLogStmt::p3_subnode() {
    _TOracleCreateMaterializedViewLogStmt* r = raw();
    if (r == nullptr) return;
    if (r->Options != nullptr)
        for (int i = 0; i < r->Options->Count(); ++i)
            if (TKx_Node* option = asNode(itemAt(r->Options, i)))
                option->ppv3(this, true, 0, 0, nullptr, elUnknown);
    if (r->Parallel != nullptr) r->Parallel->ppv3(this, true, 0, 0, nullptr, elUnknown);
    if (r->WithItems != nullptr)
        for (int i = 0; i < r->WithItems->Count(); ++i)
            if (TKx_Node* item = asNode(itemAt(r->WithItems, i)))
                item->ppv3(this, false, 0, 0, r->With, elUnknown);
}

// The caller owns the new statement, which is still unbound: its texts and walk come from the base
// class until DoParseStatement succeeds.
TCustomSqlStatement* MakeOracleMaterializedViewStatement(TSqlStatementType type,
                                                         TDbVendor vendor) {
    switch (type) {
        case sstOracleCreateMaterializedView:
            return new TOracleCreateMaterializedViewStmt(vendor);
        case sstOracleCreateMaterializedViewLog:
            return new TOracleCreateMaterializedViewLogStmt(vendor);
        default:
            return nullptr;
    }
}

}  // namespace zant
