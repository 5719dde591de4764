// Tables and table lists of the statement model: names, aliases, hints, texts, XML and walks.
#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_query.h"
#include "nodes/u_parsenodes_tablesource.h"
#include "statements/sqlstatement.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

namespace {

using parsenodes::nodeText;
using parsenodes::rawToken;
using parsenodes::tokenText;

// Models one table source of a SQL statement and the list that holds such tables. TableType
// decides which node carries the source: TableAttr, TableExpr(), TableFunc(), Subquery or
// OtherSourceNode(). The name, alias, prefix and link getters look first at strings assigned to
// the table and then at the parsed nodes, and GetAsText builds on them to write the SQL. Iterate
// hands the same parts to a visitor and keeps the same order as GetAsText, so a change to the
// order in one belongs in the other too. A table list deletes its tables only while OwnsItems_ is
// set.
WideString trimmed(const WideString& text) {
    // Strips blanks, carriage returns and line feeds but not tabs. For " AS t\n", b stops at 1 and
    // e at 5, which leaves "AS t". Text made only of blanks brings b up to e and gives an empty
    // string.
    std::size_t b = 0, e = text.size();
    while (b < e && (text[b] == u' ' || text[b] == u'\r' || text[b] == u'\n')) ++b;
    while (e > b && (text[e - 1] == u' ' || text[e - 1] == u'\r' || text[e - 1] == u'\n')) --e;
    return text.substr(b, e - b);
}

/// The tokens of one table hint in written order; the index list stands for nullptr.
std::vector<TKxVisitedAbs*> hintParts(TKxVisitedAbs* item) {
    auto* h = dynamic_cast<_TMssqlTableHintItem*>(item);
    // Any other kind of hint is its own single part, so Iterate can run one loop over both kinds.
    if (h == nullptr) return {item};
    std::vector<TKxVisitedAbs*> parts;
    for (TSourceToken* t : {h->_stHintName, h->_stIndex, h->_stLeftParen}) if (t) parts.push_back(t);
    if (h->IndexList != nullptr) parts.push_back(h->IndexList);
    for (TSourceToken* t : {h->_stRightParen, h->_stEquals, h->_stIndexValue}) if (t) parts.push_back(t);
    return parts;
}

/// One hint as written, with single blanks only around "=" (INDEX = 1) and after INDEX before
/// its index name (INDEX ix1), none in INDEX(a).
WideString hintText(TKxVisitedAbs* item, bool pretty) {
    auto word = [&](TSourceToken* t) { return pretty ? t->GetAsPrettyText() : t->AsText; };
    if (dynamic_cast<_TMssqlTableHintItem*>(item) == nullptr) {
        if (TSourceToken* t = asToken(item)) return word(t);
        TKx_Node* n = asNode(item);
        return n == nullptr ? WideString() : pretty ? n->GetAsPrettyText() : n->GetAsText();
    }
    WideString text;
    for (TKxVisitedAbs* part : hintParts(item)) {
        if (auto* list = dynamic_cast<TKx_List*>(part)) {
            text += pretty ? NamelistAsPrettyText(list, false) : NamelistAsText(list, false);
            continue;
        }
        auto* t = asToken(part);
        if (t == nullptr) continue;
        auto* h = static_cast<_TMssqlTableHintItem*>(item);
        // Without an "=" nothing else would part the value from the word before it, and INDEX ix1
        // would run together as INDEXix1.
        const bool bareIndexValue = t == h->_stIndexValue && h->_stEquals == nullptr;
        // For INDEX = 1, the "=" gets a blank through the first test, and the 1 gets one because
        // the text now ends in "=". The tokens of INDEX(a) meet none of the three tests and are
        // joined directly.
        if (t->AsText == u"=" || (!text.empty() && text.back() == u'=') || bareIndexValue)
            text += u" ";
        text += word(t);
    }
    return text;
}

}  // namespace

TKxTable::TKxTable(TKxComponent* AOwner)
    : TKx_Node(AOwner), Fields(std::make_unique<TKxFieldList>()) {
    // Stays null when the owner is not a statement.
    OwnerStmtOfTable = dynamic_cast<TCustomSqlStatement*>(AOwner);
}

TKxTable::~TKxTable() = default;

// Gives functions that return a const reference one lasting empty string to refer to.
const WideString& TKxTable::emptyText() {
    static const WideString empty;
    return empty;
}

// Creates the side record on first use, so a table that needs none of its values does not carry
// one. Code that only wants to look should test side_ first, as clear() does.
TKxTableSide& TKxTable::side() {
    if (!side_) side_ = std::make_unique<TKxTableSide>();
    return *side_;
}

TKxFieldList* TKxTable::ResolvedColumns() { return &*side().ResolvedColumns; }

TKxConstraintList* TKxTable::Constraints() { return &*side().Constraints; }

// Resets assigned strings, flags, hints, constraints and fields, but leaves node pointers such as
// TableAttr, Subquery and AliasClause attached. SetIshasAs reaches into the alias clause itself,
// so the clause loses its AS mark as well.
void TKxTable::clear() {
    SetIshasAs(false);
    // Tested directly because side() would create a record only to have it emptied.
    if (side_) {
        side_->IsTableCollection = false;
        side_->TableName.clear();
        side_->TableAlias.clear();
        side_->TablePrefix.clear();
        side_->DbLink.clear();
        side_->TableHints = nullptr;
        if (side_->Constraints) side_->Constraints->Clear();
    }
    TableType = lttUnknown;
    SetHintsWithKeyword(true);
    Fields->Clear();
}

TKx_Attr* TKxTable::nameAttr() const {
    if (TableAttr != nullptr) return TableAttr;
    return TableFunc() != nullptr ? TableFunc()->funcname : nullptr;
}

TSourceToken* TKxTable::TableNameToken() const {
    return TableAttr != nullptr ? TableAttr->getlasttoken() : nullptr;
}

// A token set on the table itself wins over the one in the alias clause.
TSourceToken* TKxTable::AliasToken() const {
    if (TableAliasToken != nullptr) return TableAliasToken;
    return AliasClause != nullptr ? AliasClause->GetAliasToken() : nullptr;
}

WideString TKxTable::GetTablenameFromAttr() {
    TKx_Attr* a = nameAttr();
    return a != nullptr ? a->Getlastname() : WideString();
}

WideString TKxTable::GetTablename() {
    // An assigned name wins whatever TableType says. Otherwise the type picks the node, and for
    // expressions, functions and subqueries the "name" is the whole text of that node.
    if (!TableName().empty()) return TableName();
    switch (TableType) {
        case lttAttr: return GetTablenameFromAttr();
        case lttExpr:
            return nodeText(TableExpr());
        case lttfunc:
            return nodeText(TableFunc());
        case lttSubquery: return Subquery != nullptr ? Subquery->GetAsText() : WideString();
        case lttMsSQLContainFreeTableRef:
        case lttMssqlOpenRowSet:
        case lttMssqlOpenXml:
        case lttTableValueConstructor:
        case lttMssqlChangeTable:
        case lttDataChangeTableRef:
            return nodeText(OtherSourceNode());
        case lttMssqlMerge:
            // The parentheses are added here, so GetAsText leaves out its own pair for this type;
            // otherwise they would be doubled.
            return u"(" + nodeText(OtherSourceNode()) + u")";
        default: return {};
    }
}

WideString TKxTable::GetTableAlias() {
    // The assigned alias has three states: a single blank means no alias even if the alias clause
    // has one, an empty string means nothing was assigned and the clause decides, and other text
    // is the alias itself.
    if (TableAlias() == u" ") return {};
    if (!TableAlias().empty()) return TableAlias();
    return AliasClause != nullptr ? AliasClause->GetAliastext() : WideString();
}

WideString TKxTable::GetTableAliasWithAs() {
    if (TableAlias() == u" ") return {};
    if (!TableAlias().empty()) return TableAlias();
    // Takes the text of the whole clause instead of the alias alone. It is trimmed because
    // GetAsText puts its own blank in front. An assigned alias is returned as it stands, with no
    // AS added.
    return AliasClause != nullptr ? trimmed(AliasClause->GetAsText()) : WideString();
}

// Reads the alias clause only; an assigned alias, or the blank that hides the alias, has no effect
// here.
WideString TKxTable::getAliasName() {
    return AliasClause != nullptr ? AliasClause->getAliasName() : WideString();
}

bool TKxTable::GetIshasAs() const { return AliasClause != nullptr && AliasClause->WithAs; }

void TKxTable::SetIshasAs(bool value) {
    // Without an alias clause there is nowhere to keep the flag, and the call does nothing.
    if (AliasClause != nullptr) AliasClause->WithAs = value;
}

WideString TKxTable::GetTablePrefix() {
    if (!TablePrefix().empty()) return TablePrefix();
    TKx_Attr* a = nameAttr();
    return a != nullptr ? a->GetPrefix() : WideString();
}

// Joins whatever GetTablePrefix and GetTablename settle on, so assigned values count: prefix dbo
// and name t give dbo.t, and an empty prefix gives t with no leading dot.
WideString TKxTable::GetTableFullname() {
    const WideString prefix = GetTablePrefix();
    const WideString name = GetTablename();
    return prefix.empty() ? name : prefix + u"." + name;
}

WideString TKxTable::GetDisplayname() {
    const WideString alias = GetTableAlias();
    return alias.empty() ? GetTablename() : alias;
}

WideString TKxTable::GetDbLink() {
    if (!DbLink().empty()) return DbLink();
    TKx_Attr* a = nameAttr();
    return a != nullptr ? a->GetDbLink() : WideString();
}

TSourceToken* TKxTable::getSchemaToken() const {
    // The schema, database and server tokens are given only when TableType is lttAttr, so an
    // attribute left on a table of another type is not reported.
    return TableType == lttAttr && TableAttr != nullptr ? TableAttr->GetSchemaNameToken() : nullptr;
}
TSourceToken* TKxTable::getDatabaseToken() const {
    return TableType == lttAttr && TableAttr != nullptr ? TableAttr->GetDatabaseNameToken()
                                                        : nullptr;
}
TSourceToken* TKxTable::getServerToken() const {
    return TableType == lttAttr && TableAttr != nullptr ? TableAttr->GetServerNameToken() : nullptr;
}
WideString TKxTable::GetTableOnwer() {
    // Unlike getPrefixSchema, this asks for the attribute alone and does not check TableType.
    return TableAttr != nullptr ? tokenText(TableAttr->GetSchemaNameToken()) : WideString();
}
WideString TKxTable::getPrefixSchema() { return tokenText(getSchemaToken()); }
WideString TKxTable::getPrefixDatabase() { return tokenText(getDatabaseToken()); }
WideString TKxTable::getPrefixServer() { return tokenText(getServerToken()); }

TSourceToken* TKxTable::GetTablesourceToken() const {
    return TableType == lttAttr && TableAttr != nullptr ? TableAttr->GetObjectNameToken() : nullptr;
}

bool TKxTable::equalByName(const WideString& name) {
    const WideString alias = GetTableAlias();
    // An alias hides the table name: for a table t with alias a, the name a matches and t does
    // not. Without an alias the full text of the attribute is compared, so a table written dbo.t
    // matches dbo.t but not t.
    if (!alias.empty()) return MySameText(alias, name);
    if (TableType == lttAttr && TableAttr != nullptr) return MySameText(TableAttr->GetAsText(), name);
    return false;
}

WideString TKxTable::getFullAttrName() {
    // A short label stands in for the whole query text that GetTableFullname would return: alias s
    // gives (subquery, alias:s).
    if (TableType == lttSubquery) return u"(subquery, alias:" + GetTableAlias() + u")";
    return GetTableFullname();
}

bool TKxTable::searchColumnInAlias(TKxField* field) {
    return AliasClause != nullptr && AliasClause->searchColumn(field);
}

bool TKxTable::getIncludeColumnAlias() const {
    return AliasClause != nullptr && AliasClause->getIncludeColumnAlias();
}

WideString TKxTable::hintsText(bool pretty) {
    if (TableHints() == nullptr || TableHints()->Count() == 0) return {};
    WideString text;
    for (int i = 0; i < TableHints()->Count(); ++i) {
        TKxVisitedAbs* item = TableHints()->GetItems(i);
        if (i > 0) {
            TKx_Node* n = asNode(item);
            // The separator is kept on the hint that follows it, which is why the first hint is
            // not asked for one. A hint that is a plain token has no such field and is parted by a
            // blank.
            TSourceToken* sep = n != nullptr ? n->SeparatorToken : nullptr;
            // Hints written without a comma between them stay so: (NOLOCK READPAST).
            text += sep == nullptr ? WideString(u" ") : pretty ? sep->GetAsPrettyText() : sep->AsText;
        }
        text += hintText(item, pretty);
    }
    return text;
}

std::vector<TSourceToken*> TKxTable::FrameTokens() const {
    std::vector<TSourceToken*> frame;
    // Only a collection source has frame tokens: the keyword and its two parentheses, less those
    // that are null. Any other table gives an empty list.
    if (auto* ref = dynamic_cast<TKx_TableRef*>(SourceNode); ref != nullptr && ref->IsCollection)
        for (TSourceToken* t :
             {ref->CollectionKeyword, ref->CollectionLeftParen, ref->CollectionRightParen})
            if (t != nullptr) frame.push_back(t);
    return frame;
}

WideString TKxTable::GetAsText() {
    // Assigned text replaces everything, including alias, hints and parentheses.
    if (!AssignedText().empty()) return AssignedText();
    WideString text;
    if (!TableName().empty()) {
        // Only an assigned prefix is used with an assigned name; the prefix of the attribute is
        // dropped. This differs from GetTableFullname, which falls back to it.
        text = TablePrefix().empty() ? TableName() : TablePrefix() + u"." + TableName();
    } else {
        switch (TableType) {
            case lttAttr: text = nodeText(TableAttr); break;
            case lttfunc:
                text = nodeText(TableFunc());
                break;
            case lttUnknown:
            case lttJoin: break;
            default: text = GetTablename(); break;
        }
    }
    // XMLTABLE ( ... ): the words inside, as written.
    if (auto* ref = dynamic_cast<TKx_TableRef*>(SourceNode); ref != nullptr && ref->WordsAsWritten)
        text += parsenodes::rawWordsText(ref->WordsAsWritten);
    // Both wrappers go on before the alias is added, so the alias ends up outside them: table t
    // with alias a becomes ONLY(t) a.
    if (OnlyToken() != nullptr) text = OnlyToken()->AsText + u"(" + text + u")";
    if (IsTableCollection()) text = u"Table (" + text + u")";
    // The place of the sample clause depends on the vendor: before the alias for Oracle, after it
    // for SQL Server, and after the trailing clause for DB2. Iterate repeats the same three tests.
    if (DBVendor == DbVOracle) {
        if (PartitionClause() != nullptr) text += u" " + PartitionClause()->GetAsText();
        if (SampleClause() != nullptr) text += u" " + SampleClause()->GetAsText();
    }
    if (FlashbackClause() != nullptr) text += u" " + FlashbackClause()->GetAsText();
    // Fetched once and written at one of two places, chosen by AliasAfterHints(), so it appears
    // either before or after the hints but not twice.
    const WideString alias = GetTableAliasWithAs();
    if (!alias.empty() && !AliasAfterHints()) text += u" " + alias;
    if (DBVendor == DbVMssql && SampleClause() != nullptr)
        text += u" " + SampleClause()->GetAsText();
    if (IndexHints() != nullptr)
        for (TKxVisitedAbs* item : IndexHints()->Items)
            if (TKx_Node* n = asNode(item)) text += u" " + n->GetAsText();
    const WideString hints = hintsText();
    // The flag picks the form: NOLOCK is written as with(NOLOCK) or as (NOLOCK).
    if (!hints.empty() && hints != u" ")
        text += HintsWithKeyword() ? u" with(" + hints + u")" : u" (" + hints + u")";
    if (!alias.empty() && AliasAfterHints()) text += u" " + alias;
    // PIVOT applies to the table with its hints and alias, so it is written after them.
    if (PivotTable() != nullptr) text += u" " + PivotTable()->GetAsText();
    if (TrailingClause() != nullptr)
        text += WideString(return_code) + TrailingClause()->GetAsText();
    if (DBVendor == DbVDB2 && SampleClause() != nullptr) text += u" " + SampleClause()->GetAsText();
    // Comes last so that the table's own parentheses enclose the alias, hints and pivot too. A
    // MERGE source already got its pair in GetTablename.
    if (LeftParen != nullptr && TableType != lttMssqlMerge) text = u"( " + text + u" )";
    return text;
}

// GetAsPrettyText: with the join printers (engine/printers), which ask for a nested query's
// text as printers do.

WideString TKxTable::GetAsXmlText() {
    WideString x = u"<kxtable>";
    // Taken from the alias clause alone, so an assigned alias does not show up in the XML.
    const WideString alias = AliasClause != nullptr ? AliasClause->GetAsXmlText() : WideString();
    switch (TableType) {
        case lttAttr:
            x += u"<simpletable>" + (TableAttr != nullptr ? TableAttr->GetAsXmlText() : WideString()) +
                 alias;
            if (PartitionClause() != nullptr) x += PartitionClause()->GetAsXmlText();
            if (SampleClause() != nullptr) x += SampleClause()->GetAsXmlText();
            // The hints go in as plain text and not as XML from nodes, so they must be escaped
            // here.
            if (TableHints() != nullptr && TableHints()->Count() > 0)
                x += u"<queryhint>" + escapeXmlText(hintsText()) + u"</queryhint>";
            x += u"</simpletable>";
            break;
        case lttExpr:
            // An expression source writes an element only when it is a table collection.
            if (IsTableCollection() && TableExpr() != nullptr)
                x += u"<tabledtable>" + TableExpr()->GetAsXmlText() + alias + u"</tabledtable>";
            break;
        case lttfunc:
            if (TableFunc() != nullptr) x += TableFunc()->GetAsXmlText();
            if (AliasClause != nullptr) x += WideString(return_code) + alias;
            break;
        case lttSubquery: {
            const WideString q = Subquery != nullptr ? Subquery->GetAsXmlText() : WideString();
            x += IsTableCollection() ? u"<tabledtable>" + q + alias + u"</tabledtable>"
                                     : u"<subquerytable>" + q + alias + u"</subquerytable>";
            break;
        }
        case lttDataChangeTableRef:
            if (OtherSourceNode() != nullptr) x += OtherSourceNode()->GetAsXmlText();
            x += alias;
            break;
        case lttMsSQLContainFreeTableRef:
            if (OtherSourceNode() != nullptr)
                x += u"<containfreetable>" + OtherSourceNode()->GetAsXmlText() +
                     u"</containfreetable>";
            break;
        case lttMssqlOpenXml:
            if (OtherSourceNode() != nullptr)
                x += u"<openxml>" + OtherSourceNode()->GetAsXmlText() + u"</openxml>";
            break;
        case lttMssqlOpenRowSet:
        case lttMssqlMerge:
            if (OtherSourceNode() != nullptr) x += OtherSourceNode()->GetAsXmlText();
            break;
        default: break;
    }
    return x + u"</kxtable>";
}

void TKxTable::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        // The walk uses the parsed nodes alone: an assigned text or table name changes what
        // GetAsText returns but not what a visitor sees.
        visitor->PreExecute(this);
        // Skips null, so optional parts can be passed without a test at each call.
        auto visit = [&](TKxVisitedAbs* item) {
            if (item != nullptr) item->Iterate(visitor);
        };
        TKx_Node* R = SourceNode;
        auto* ref = dynamic_cast<TKx_TableRef*>(R);
        // A MERGE source visits its parentheses in its own case below; without this test, and the
        // matching one for RightParen, they would be visited twice.
        if (LeftParen != nullptr && TableType != lttMssqlMerge) visit(LeftParen);
        if (OnlyToken() != nullptr) visit(OnlyToken());
        switch (TableType) {
            case lttAttr: visit(TableAttr); break;
            case lttExpr:
                visit(TableExpr());
                break;
            case lttfunc:
                visit(TableFunc());
                break;
            case lttSubquery: visit(Subquery); break;
            case lttMssqlChangeTable:
            case lttMsSQLContainFreeTableRef:
            case lttMssqlOpenRowSet:
            case lttMssqlOpenXml:
            case lttTableValueConstructor:
            case lttDataChangeTableRef:
                visit(OtherSourceNode());
                break;
            case lttMssqlMerge:
                // The parentheses belong to the MERGE: no alias or hint stands inside them.
                visit(LeftParen);
                visit(OtherSourceNode());
                visit(RightParen);
                break;
            default: break;
        }
        // XMLTABLE ( ... ): the words inside, as they stand.
        if (ref != nullptr && ref->WordsAsWritten != nullptr)
            for (int i = 0; i < ref->WordsAsWritten->GetRawTokens()->Count(); ++i)
                visit(ref->WordsAsWritten->GetRawTokens()->GetItem(i));
        if (DBVendor == DbVOracle) {
            visit(PartitionClause());
            visit(SampleClause());
        }
        visit(FlashbackClause());
        if (AliasClause != nullptr && !AliasAfterHints()) visit(AliasClause);
        if (DBVendor == DbVMssql) visit(SampleClause());
        if (IndexHints() != nullptr)
            for (TKxVisitedAbs* item : IndexHints()->Items) visit(item);
        // The parentheses and the keyword around the hints are raw tokens of the source node, so
        // it has to be a TKx_TableRef. Slot 2 is visited before slot 0, and slot 1 closes the
        // hints.
        if (TableHints() != nullptr && TableHints()->Count() > 0 && ref != nullptr) {
            if (HintsWithKeyword()) visit(rawToken(R, 2));
            visit(rawToken(R, 0));
            for (int i = 0; i < TableHints()->Count(); ++i) {
                TKxVisitedAbs* item = TableHints()->GetItems(i);
                // The separator belongs to this hint but stands before it in the source, so it is
                // visited first.
                if (i > 0)
                    if (TKx_Node* n = asNode(item)) visit(n->SeparatorToken);
                // A hint is taken apart here so that each token and the index list reach the
                // visitor in written order.
                for (TKxVisitedAbs* part : hintParts(item)) {
                    if (auto* list = dynamic_cast<TKx_List*>(part))
                        VisitNamelist(list, visitor);
                    else
                        visit(part);
                }
            }
            visit(rawToken(R, 1));
        }
        if (AliasClause != nullptr && AliasAfterHints()) visit(AliasClause);
        visit(PivotTable());  // in source order: after the hints and the alias
        visit(TrailingClause());
        if (DBVendor == DbVDB2) visit(SampleClause());
        if (RightParen != nullptr && TableType != lttMssqlMerge) visit(RightParen);
        visitor->PostExecute(this);
    });
}

void TKxTable::p3_subnode() {
    // Picks the one node that carries the source and passes ppv3 on to it, then to the pivot.
    // Alias and hints are not passed on, and a type without a case leaves part null.
    TKx_Node* part = nullptr;
    switch (TableType) {
        case lttAttr: part = TableAttr; break;
        case lttExpr:
            part = TableExpr();
            break;
        case lttfunc:
            part = TableFunc();
            break;
        case lttSubquery: part = Subquery; break;
        case lttDataChangeTableRef:
        case lttMsSQLContainFreeTableRef:
        case lttMssqlOpenRowSet:
        case lttMssqlOpenXml:
        case lttTableValueConstructor:
        case lttMssqlMerge:
            part = OtherSourceNode();
            break;
        default: break;
    }
    if (part != nullptr) part->ppv3(this, false, 0, 0, nullptr, elUnknown);
    if (PivotTable() != nullptr) PivotTable()->ppv3(this, false, 0, 0, nullptr, elUnknown);
}

// ---------------------------------------------------------------------------------------------
// TKxTableList

bool TKxTableEnumerator::MoveNext() {
    // With two tables, a call at index 1 finds 1 >= 1 and fails without moving, so GetCurrent
    // still returns the last table. On an empty list the bound is -1.
    if (List_ == nullptr || Index_ >= List_->Count() - 1) return false;
    ++Index_;
    return true;
}

TKxTable* TKxTableEnumerator::GetCurrent() const {
    return List_ != nullptr ? List_->GetTable(Index_) : nullptr;
}

TKxTableList::~TKxTableList() {
    if (OwnsItems_) ClearAndFree();
}

// Neither null nor a repeated pointer is refused. In an owning list a table must stand only once,
// because ClearAndFree deletes every entry.
int TKxTableList::Add(TKxTable* table) {
    Items_.push_back(table);
    return Count() - 1;
}

void TKxTableList::Insert(int index, TKxTable* table) {
    // An index outside the list is moved to the nearest end: with three tables, -1 inserts at 0
    // and 9 appends at 3.
    if (index < 0) index = 0;
    if (index > Count()) index = Count();
    Items_.insert(Items_.begin() + index, table);
}

// Gives null for an index out of range; Extract and Remove rely on this as their own range check.
TKxTable* TKxTableList::GetTable(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return Items_[static_cast<std::size_t>(index)];
}

void TKxTableList::SetTable(int index, TKxTable* table) {
    // The replaced table is not deleted, even by an owning list, so the caller must still hold it.
    // An index out of range is ignored.
    if (index >= 0 && index < Count()) Items_[static_cast<std::size_t>(index)] = table;
}

// Compares pointers, so another table with the same name is not a match.
int TKxTableList::IndexOf(const TKxTable* table) const {
    for (int i = 0; i < Count(); ++i)
        if (Items_[static_cast<std::size_t>(i)] == table) return i;
    return -1;
}

// Takes the table out without deleting it; from then on the caller is in charge of it, even if the
// list owned it.
TKxTable* TKxTableList::Extract(int index) {
    TKxTable* t = GetTable(index);
    if (t != nullptr) Items_.erase(Items_.begin() + index);
    return t;
}

void TKxTableList::Remove(int index) {
    TKxTable* t = GetTable(index);
    if (t == nullptr) return;
    // The join links are cut while the table still exists, and only where they still point to it,
    // so a join that has since been given another table keeps that one.
    if (t->OwnerJoin != nullptr && t->OwnerJoin->JoinTable == t) t->OwnerJoin->JoinTable = nullptr;
    if (t->OwnerJoinItem != nullptr && t->OwnerJoinItem->JoinItemTable == t)
        t->OwnerJoinItem->JoinItemTable = nullptr;
    // Taken out before the delete, so the list does not hold a pointer to a deleted table.
    Extract(index);
    if (OwnsItems_) delete t;
}

void TKxTableList::Clear() {
    if (OwnsItems_) {
        ClearAndFree();
        // ClearAndFree drops ownership, so it is set again here; otherwise tables added later
        // would not be deleted by this list.
        OwnsItems_ = true;
        return;
    }
    Items_.clear();
}

void TKxTableList::ClearAndFree() {
    std::vector<TKxTable*> items;
    // The entries move to a local vector first, so the list is already empty while the table
    // destructors run.
    items.swap(Items_);
    // Deletes the tables whether or not the list owned them, and leaves it as a list that does not
    // own what is added next.
    OwnsItems_ = false;
    for (TKxTable* t : items) delete t;
}

// Returns the first match, or -1. The name may be an assigned one or, for a subquery, the whole
// query text. Entries must not be null, since each is called without a test.
int TKxTableList::GetTableIndexByName(const WideString& name) const {
    for (int i = 0; i < Count(); ++i)
        if (MySameText(Items_[static_cast<std::size_t>(i)]->GetTablename(), name)) return i;
    return -1;
}

// Looks at aliases only: a table t with alias a is found as a, not as t. A table without an alias
// takes part with an empty string.
int TKxTableList::GetTableIndexByAlias(const WideString& name) const {
    for (int i = 0; i < Count(); ++i)
        if (MySameText(Items_[static_cast<std::size_t>(i)]->GetTableAlias(), name)) return i;
    return -1;
}

}  // namespace zant
