// DROP TABLE, DROP VIEW, DROP INDEX and TRUNCATE TABLE: binding of their raw nodes, walks and
// rebuilt texts (see the header). The grammars of the dialects fill the nodes differently
// (the DB2 DROP TABLE keeps CASCADE CONSTRAINTS among its raw tokens, the MySQL one has a list
// of names), so each part is read where the tree holds it.
#include "statements/dropstatements.h"

#include <exception>
#include <stdexcept>
#include <unordered_set>

#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_ddlclause.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_helpers.h"
#include "platform/widestring.h"

namespace zant {

namespace {

using parsenodes::itemAt;
using parsenodes::rawCount;
using parsenodes::rawToken;
using parsenodes::rootAs;
using parsenodes::tokenText;
using parsenodes::visit;

// The tokens a walk visits.
class CollectTokens : public TKxVisitorAbs {
public:
    // The set has no order, so a reader that needs the first or last token must compare positions,
    // as TDropTableSqlStatement::GetAsText does.
    std::unordered_set<const TSourceToken*> seen;
    void Execute(TKxVisitedAbs* obj) override {
        // Just tokens passed to Execute are recorded. A terminator that a walk does not visit is
        // therefore absent, which is why WalkCoversStatement leaves it out of the comparison.
        TKxVisitorAbs::Execute(obj);
        if (TSourceToken* t = asToken(obj)) seen.insert(t);
    }
};

// Runs a binding step and then the coverage check: 0 when bound and every word is walked, 1
// without an error entry when a word would be left out (the fallback formatter then lays the
// statement out), -1 with an entry when the step raised.
template <typename Step>
int bindCovered(TCustomSqlStatement* statement, Step&& step) {
    // The step is a lambda that runs right here, so its captured references stay valid. Exceptions
    // derived from std::exception end here and do not reach the caller.
    try {
        step();
    } catch (const std::exception& e) {
        // Fields the step had set before it raised keep their values; Parsed is what tells that
        // the binding did not complete.
        statement->Parsed = false;
        statement->SetErrorMessage(spError, FromUtf8(e.what()), u"fatal error 100090", -1, -1);
        return -1;
    }
    // Set before the coverage walk and taken back below if a word was missed. In that case the
    // bound fields remain, but TDropTableSqlStatement::GetAsText sees Parsed as false and uses the
    // base text.
    statement->Parsed = true;
    if (WalkCoversStatement(statement)) return 0;
    statement->Parsed = false;
    return 1;
}

}  // namespace

// Compares the statement's own walk with its source tokens. An Iterate that forgets a word thus
// makes bindCovered return 1, so a newly bound clause has to be added to the walk too.
bool WalkCoversStatement(TCustomSqlStatement* statement) {
    CollectTokens collect;
    statement->Iterate(&collect);
    if (collect.TooDeep) return false;
    const TSourceTokenList* tokens = statement->SourceTokenList.get();
    // A statement without a token list has nothing to miss and counts as covered.
    for (int i = 0; tokens != nullptr && i < tokens->Count(); ++i) {
        const TSourceToken* t = tokens->GetItem(i);
        // The end-of-script token has no text and belongs to no statement's words.
        if (!t->IsSolidToken() || t == statement->TerminatorToken || t->AsText.empty()) continue;
        // The scan goes on past the terminator, so a solid token with text behind it also has to
        // be walked.
        if (collect.seen.count(t) == 0) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// DROP VIEW

TDropViewSqlStatement::TDropViewSqlStatement(TDbVendor vendor) : TCustomSqlStatement(vendor) {
    NodeTag = T_DropViewStmt;
    SqlStatementType = sstDropView;
}

TKx_DropViewSqlStatement* TDropViewSqlStatement::rawDropView() const {
    return rootAs<TKx_DropViewSqlStatement>(Root, T_DropViewStmt);
}

WideString TDropViewSqlStatement::GetName() const {
    // Read from the name node, so the result is empty before binding and after clear, whatever the
    // ViewName string holds.
    return ViewNameNode != nullptr ? ViewNameNode->GetAsText() : WideString();
}

void TDropViewSqlStatement::clear() {
    // Just the node link is dropped here; ViewName and IsCascade are overwritten by the next
    // binding step.
    ViewNameNode = nullptr;
    TCustomSqlStatement::clear();
}

int TDropViewSqlStatement::DoParseStatement(TCustomSqlStatement* owner) {
    TKx_DropViewSqlStatement* r = rawDropView();
    // With a root of another kind the method leaves before SetOwnerStmt and clear, so an earlier
    // binding stays as it was and no error entry is made.
    if (r == nullptr) return -1;
    SetOwnerStmt(owner);
    clear();
    return bindCovered(this, [&] {
        ViewNameNode = r->ViewName;
        // The text is copied at binding time because BuildSql works from this string and not from
        // the node.
        ViewName = ViewNameNode != nullptr ? ViewNameNode->GetAsText() : WideString();
        IsCascade = r->Cascade;
        // The raw tokens are the statement's fixed words and the name is a separate node, so all
        // of them can be marked without touching the name.
        for (int i = 0; i < rawCount(r); ++i) markKeyword(rawToken(r, i));
    });
}

// Visits the parts in source order: DROP and VIEW are raw tokens 0 and 1, then comes the name,
// then CASCADE and CONSTRAINTS as raw tokens 2 and 3.
void TDropViewSqlStatement::Iterate(TKxVisitorAbs* visitor) {
    TKx_DropViewSqlStatement* r = rawDropView();
    if (r == nullptr) {
        TCustomSqlStatement::Iterate(visitor);
        return;
    }
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(rawToken(r, 0), visitor);
        visit(rawToken(r, 1), visitor);
        visit(r->ViewName, visitor);
        // The two words are walked only when the flag is set. If the source held them without the
        // flag, the coverage check would find them missing and bindCovered would return 1.
        if (r->Cascade) {
            visit(rawToken(r, 2), visitor);
            visit(rawToken(r, 3), visitor);
        }
        visitor->PostExecute(this);
    });
}

void TDropViewSqlStatement::BuildSql() {
    // Writes fixed lower-case words around the stored name: for a view v with the flag set the
    // result is "drop view v cascade constraints".
    SqlText = u"drop view " + ViewName;
    if (IsCascade) SqlText += u" cascade constraints";
}

// ---------------------------------------------------------------------------------------------
// DROP INDEX

TDropIndexSqlStatement::TDropIndexSqlStatement(TDbVendor vendor) : TCustomSqlStatement(vendor) {
    NodeTag = T_DropIndexStmt;
    SqlStatementType = sstDropIndex;
}

TKx_DropIndexSqlStatement* TDropIndexSqlStatement::rawDropIndex() const {
    return rootAs<TKx_DropIndexSqlStatement>(Root, T_DropIndexStmt);
}

WideString TDropIndexSqlStatement::GetName() const {
    // As with DROP VIEW, the name comes from the node and is empty while nothing is bound.
    return IndexNameNode != nullptr ? IndexNameNode->GetAsText() : WideString();
}

void TDropIndexSqlStatement::clear() {
    IndexNameNode = nullptr;
    TCustomSqlStatement::clear();
}

// Same order as for DROP VIEW: check the root, set the owner, clear, then bind under the coverage
// check.
int TDropIndexSqlStatement::DoParseStatement(TCustomSqlStatement* owner) {
    TKx_DropIndexSqlStatement* r = rawDropIndex();
    if (r == nullptr) return -1;
    SetOwnerStmt(owner);
    clear();
    return bindCovered(this, [&] {
        IndexNameNode = r->IndexName;
        IndexName = IndexNameNode != nullptr ? IndexNameNode->GetAsText() : WideString();
        WithForce = r->WithForce;
        // Covers FORCE as well when it was written, since it is raw token 2 next to DROP and
        // INDEX.
        for (int i = 0; i < rawCount(r); ++i) markKeyword(rawToken(r, i));
    });
}

void TDropIndexSqlStatement::Iterate(TKxVisitorAbs* visitor) {
    TKx_DropIndexSqlStatement* r = rawDropIndex();
    if (r == nullptr) {
        TCustomSqlStatement::Iterate(visitor);
        return;
    }
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(rawToken(r, 0), visitor);
        visit(rawToken(r, 1), visitor);
        visit(r->IndexName, visitor);
        // FORCE stands after the name in the source, so it is visited after it although it is
        // stored with the leading keywords.
        if (r->WithForce) visit(rawToken(r, 2), visitor);
        visitor->PostExecute(this);
    });
}

void TDropIndexSqlStatement::BuildSql() {
    SqlText = u"drop index " + IndexName;
    if (WithForce) SqlText += u" force";
}

// ---------------------------------------------------------------------------------------------
// DROP TABLE

TDropTableSqlStatement::TDropTableSqlStatement(TDbVendor vendor) : TCustomSqlStatement(vendor) {
    NodeTag = T_DropTableStmt;
    SqlStatementType = sstDropTable;
}

TKx_DropTableStmt* TDropTableSqlStatement::rawDropTable() const {
    return rootAs<TKx_DropTableStmt>(Root, T_DropTableStmt);
}

// The MySQL tree keeps the temporary words in a holder (Slot1), IF EXISTS as the raw tokens of
// another (Slot2) and RESTRICT or CASCADE as a token (Slot3).
TSourceToken* TDropTableSqlStatement::temporaryToken(int i) const {
    TKx_DropTableStmt* r = rawDropTable();
    auto* words = r != nullptr ? dynamic_cast<TKx_DummyNode*>(asNode(r->Slot1)) : nullptr;
    if (words == nullptr) return nullptr;
    // Index 0 and 1 give the first and second temporary word; any other index gives nullptr. A
    // holder with one word leaves the second empty.
    return i == 0 ? words->Token1 : i == 1 ? words->Token2 : nullptr;
}

TSourceToken* TDropTableSqlStatement::ifExistsToken(int i) const {
    TKx_DropTableStmt* r = rawDropTable();
    // Index 0 is IF and 1 is EXISTS; DoParseStatement tests just the first to decide whether the
    // clause is there.
    return r != nullptr ? rawToken(asNode(r->Slot2), i) : nullptr;
}

TSourceToken* TDropTableSqlStatement::behaviourToken() const {
    TKx_DropTableStmt* r = rawDropTable();
    return r != nullptr ? asToken(r->Slot3) : nullptr;
}

// Oracle keeps CASCADE CONSTRAINTS in fields, DB2 as raw tokens 2 and 3.
TSourceToken* TDropTableSqlStatement::cascadeToken() const {
    TKx_DropTableStmt* r = rawDropTable();
    if (r == nullptr) return nullptr;
    // The field has priority. Raw tokens 0 and 1 are DROP and TABLE, so CASCADE is looked for at
    // 2, and the walk, the keyword marking and BuildSql need not know which grammar filled the
    // node.
    return r->_stCascade != nullptr ? r->_stCascade : rawToken(r, 2);
}

TSourceToken* TDropTableSqlStatement::constraintsToken() const {
    TKx_DropTableStmt* r = rawDropTable();
    if (r == nullptr) return nullptr;
    return r->_stConstraints != nullptr ? r->_stConstraints : rawToken(r, 3);
}

TSourceToken* TDropTableSqlStatement::purgeToken() const {
    TKx_DropTableStmt* r = rawDropTable();
    return r != nullptr ? r->_stPurge : nullptr;
}

WideString TDropTableSqlStatement::GetName() const {
    if (TableNameNode != nullptr) return TableNameNode->GetAsText();
    // getTables is not callable on a const object, hence the cast; the table list is only read.
    // With several tables the name of the first one is returned.
    auto* self = const_cast<TDropTableSqlStatement*>(this);
    TKxTable* first = self->getTables()->First();
    return first != nullptr ? first->GetTablename() : WideString();
}

WideString TDropTableSqlStatement::GetAsText() {
    // An assigned text takes precedence over anything taken from the tokens.
    if (!AssignedText().empty()) return AssignedText();
    if (!Parsed || rawDropTable() == nullptr) return TCustomSqlStatement::GetAsText();
    // The walked tokens as they stand in the script, from the first to the last, the blanks
    // between them kept: a text built word by word would double the blanks around the names
    // ("DROP TABLE  t ;").
    CollectTokens walk;
    Iterate(&walk);
    const TSourceToken* first = nullptr;
    const TSourceToken* last = nullptr;
    for (const TSourceToken* t : walk.seen) {
        // A token without a list or position cannot mark an end of the range.
        if (t->Container == nullptr || t->PosInList < 0) continue;
        // Positions compare only within one list, so the first usable token fixes the container
        // and tokens of other lists are passed over.
        if (first != nullptr && t->Container != first->Container) continue;
        if (first == nullptr || t->PosInList < first->PosInList) first = t;
        if (last == nullptr || t->PosInList > last->PosInList) last = t;
    }
    // No walked token had a usable position, so there is no range to copy. Past this line last is
    // set too, since both are assigned from the same token the first time.
    if (first == nullptr) return TCustomSqlStatement::GetAsText();
    WideString text;
    // Copies every token between the two ends, blanks and comments included. For "DROP TABLE t ;"
    // the range runs from DROP to the semicolon, because this class's walk visits the terminator.
    for (int i = first->PosInList; i <= last->PosInList; ++i)
        text += first->Container->GetItem(i)->AsText;
    return text;
}

int TDropTableSqlStatement::DoParseStatement(TCustomSqlStatement* owner) {
    TKx_DropTableStmt* r = rawDropTable();
    if (r == nullptr) return -1;
    SetOwnerStmt(owner);
    clear();
    return bindCovered(this, [&] {
        TempTableType = r->TempTableType;
        markKeyword(temporaryToken(0));
        markKeyword(temporaryToken(1));
        MySQL_if_exists = ifExistsToken(0) != nullptr;
        // Without this token both flags keep the values they had; with it, a single word is
        // compared twice, so at most one of them becomes true.
        if (TSourceToken* behaviour = behaviourToken()) {
            IsRestrict = MySameText(behaviour->AsText, u"RESTRICT");
            IsCascade = MySameText(behaviour->AsText, u"CASCADE");
        }
        // DB2 writes its non-reserved words (CASCADE, IMMEDIATE) in the identifier case.
        if (DBVendor != DbVDB2)
            for (TSourceToken* word : {cascadeToken(), constraintsToken(), purgeToken()})
                markKeyword(word);
        // Shared by both name forms. The table is created first because the name is resolved
        // against it, and it joins the statement's list only after it carries the drop effect.
        auto dropTable = [&](TKx_Attr* name) {
            TKxTable* table = createTable(name);
            name->doParse(this, table, eltable);
            table->SeteffectType(tetDrop);
            addToTables(table);
        };
        if (r->TableNameList != nullptr) {
            // MySQL: one table per name token; the name node belongs to the table.
            for (int i = 0; i < r->TableNameList->Count(); ++i) {
                TSourceToken* token = asToken(itemAt(r->TableNameList, i));
                // An entry of the list that is not a token is skipped and yields no table.
                if (token == nullptr) continue;
                auto* name = new TKx_Attr(this);
                name->FirstNameToken = token;
                dropTable(name);
            }
        } else if (r->TableName != nullptr) {
            dropTable(r->TableName);
        }
    });
}

// Follows source order, which splits the raw tokens: in DROP TEMPORARY TABLE IF EXISTS a, b
// RESTRICT the temporary word comes between raw tokens 0 and 1, and IF EXISTS after raw token 1.
void TDropTableSqlStatement::Iterate(TKxVisitorAbs* visitor) {
    TKx_DropTableStmt* r = rawDropTable();
    if (r == nullptr) {
        TCustomSqlStatement::Iterate(visitor);
        return;
    }
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(rawToken(r, 0), visitor);
        visit(temporaryToken(0), visitor);
        visit(temporaryToken(1), visitor);
        visit(rawToken(r, 1), visitor);
        visit(ifExistsToken(0), visitor);
        visit(ifExistsToken(1), visitor);
        TKxTableList* tables = getTables();
        for (int i = 0; i < tables->Count(); ++i) {
            TKxTable* table = tables->GetTable(i);
            // The comma before a MySQL name is kept by its token.
            if (i > 0 && table->TableAttr != nullptr && table->TableAttr->FirstNameToken != nullptr)
                visit(table->TableAttr->FirstNameToken->GetSeparatorToken(), visitor);
            table->Iterate(visitor);
        }
        visit(behaviourToken(), visitor);
        visit(cascadeToken(), visitor);
        visit(constraintsToken(), visitor);
        visit(purgeToken(), visitor);
        // Visited here, unlike in the DROP VIEW and DROP INDEX walks; GetAsText depends on it to
        // include the semicolon.
        visit(TerminatorToken, visitor);
        visitor->PostExecute(this);
    });
}

void TDropTableSqlStatement::BuildSql() {
    // Indexed by the numeric value of TempTableType, so the order of these strings must stay in
    // step with that enumeration.
    static const char16_t* const kHeads[] = {
        u"drop table ",
        u"drop temporary table ",
        u"drop temp table ",
        u"drop local temporary table ",
        u"drop local temp table ",
        u"drop global temporary table ",
        u"drop global temp table ",
    };
    const int kind = static_cast<int>(TempTableType);
    // A value outside 0 to 6 falls back to the plain "drop table " instead of reading past the
    // array.
    SqlText = kind >= 0 && kind < 7 ? kHeads[kind] : kHeads[0];
    if (MySQL_if_exists) SqlText += u"if exists ";
    TKxTableList* tables = getTables();
    for (int i = 0; i < tables->Count(); ++i) {
        // The comma is written without a blank, so two tables a and b give "drop table a,b".
        if (i > 0) SqlText += u",";
        SqlText += tables->GetTable(i)->GetAsText();
    }
    // MySQL takes its ending from the flags set while binding, the other dialects from the tokens.
    // There the CASCADE token alone stands for both words of "cascade constraints".
    if (DBVendor == DbVMysql) {
        if (IsRestrict) SqlText += u" restrict";
        if (IsCascade) SqlText += u" cascade";
    } else {
        if (cascadeToken() != nullptr) SqlText += u" cascade constraints";
        if (purgeToken() != nullptr) SqlText += u" purge";
    }
}

// ---------------------------------------------------------------------------------------------
// TRUNCATE TABLE

TTruncateTable::TTruncateTable(TDbVendor vendor) : TCustomSqlStatement(vendor) {
    SqlStatementType = sstTruncateTable;
}

void TTruncateTable::clear() {
    TruncateToken = nullptr;
    TableToken = nullptr;
    TrailingToken = nullptr;
    // Iterate and BuildSql test TableName to see whether the statement is bound, so after clear
    // both use the base versions.
    TableName = nullptr;
    TCustomSqlStatement::clear();
}

int TTruncateTable::DoParseStatement(TCustomSqlStatement* owner) {
    // The base version runs before the root is looked at, so it has been called even when the
    // method then returns -1.
    TCustomSqlStatement::DoParseStatement(owner);
    auto* r = rootAs<TKx_TruncateTable>(Root, T_TruncateTable);
    if (r == nullptr) return -1;
    return bindCovered(this, [&] {
        TruncateToken = r->TruncateKeyword;
        TableToken = r->TableKeyword;
        TrailingToken = r->TrailingKeyword;
        // DB2 is left out for the reason given in the DROP TABLE binding: its trailing word
        // follows the identifier case.
        if (DBVendor != DbVDB2) markKeyword(TrailingToken);
        TableName = dynamic_cast<TKx_Attr*>(r->TableName);
        // The cast gives null for a missing name and for a node of another type. bindCovered
        // catches the exception and turns it into an error entry and -1.
        if (TableName == nullptr) throw std::runtime_error("TTruncateTable: no table name");
        // The name node is passed as its own target here, where DROP TABLE passes the table it
        // created.
        TableName->doParse(this, TableName, eltruncatetable);
    });
}

void TTruncateTable::Iterate(TKxVisitorAbs* visitor) {
    // Tests the bound name and not the root, so a statement whose binding raised for want of a
    // name is walked by the base class.
    if (TableName == nullptr) {
        TCustomSqlStatement::Iterate(visitor);
        return;
    }
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(TruncateToken, visitor);
        visit(TableToken, visitor);
        visit(TableName, visitor);
        visit(TrailingToken, visitor);
        visitor->PostExecute(this);
    });
}

void TTruncateTable::BuildSql() {
    if (TableName == nullptr) {
        TCustomSqlStatement::BuildSql();
        return;
    }
    // Takes the words from the tokens, so the text keeps them as the tokens hold them, whereas the
    // DROP texts use fixed lower-case words. TABLE and the trailing word are added only when
    // present.
    SqlText = tokenText(TruncateToken, false);
    if (TableToken != nullptr) SqlText += DmChars + TableToken->AsText;
    SqlText += DmChars + TableName->GetAsText();
    if (TrailingToken != nullptr) SqlText += DmChars + TrailingToken->AsText;
}

}  // namespace zant
