// The least statement base, fields and tables (see the header).
#include "statements/sqlstatement.h"

#include <algorithm>
#include <tuple>
#include <typeinfo>
#include <vector>

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_value.h"

namespace zant {

namespace {

/// Two names are one when their texts agree ignoring case, enclosing double quotes and square
/// brackets removed ("[Orders]" names orders).
bool sameName(const TSourceToken* a, const TSourceToken* b) {
    if (a == nullptr || b == nullptr) return false;
    return MyCompareText(removequotefromstring(a->AsText), removequotefromstring(b->AsText)) == 0;
}

/// The word of a name as sameName compares it: quotes removed, each code point case-folded.
WideString nameKey(const TSourceToken* t) {
    const WideString text = removequotefromstring(t->AsText);
    WideString key;
    key.reserve(text.size());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        U16_NEXT(text.data(), i, length, c);
        c = u_foldCase(c, U_FOLD_CASE_DEFAULT);
        if (U_IS_BMP(c)) {
            key += static_cast<char16_t>(c);
        } else {
            key += static_cast<char16_t>(U16_LEAD(c));
            key += static_cast<char16_t>(U16_TRAIL(c));
        }
    }
    return key;
}

/// Token codes a statement never reports as columns: SQL Server RANK, SYSTEM_USER and KEY;
/// Oracle ROWID, NEXTVAL and SYSDATE (codes of the dialects' keyword data).
bool isIgnoredColumnCode(TDbVendor vendor, int32_t code) {
    if (vendor == DbVMssql) return code == 535 || code == 536 || code == 537;
    if (vendor == DbVOracle) return code == 504 || code == 457 || code == 528;
    return false;
}

/// The date and time a statement runs at, written without parentheses: a value, no column.
///   SELECT CURRENT_TIMESTAMP, a FROM t   -- reports t.a only
bool isDateTimeValueWord(const WideString& text) {
    for (const char16_t* word : {u"CURRENT_TIMESTAMP", u"CURRENT_DATE", u"CURRENT_TIME",
                                 u"LOCALTIMESTAMP", u"SYSTIMESTAMP"})
        if (MySameText(text, word)) return true;
    return false;
}

/// SQL Server INSERTED and DELETED.
bool isTriggerPseudoTable(TDbVendor vendor, int32_t code) {
    return vendor == DbVMssql && (code == 533 || code == 534);
}

/// The WITH clause of the statement or of the nearest enclosing statement that has one.
TKxCTE* nearestCTE(TCustomSqlStatement* s) {
    for (; s != nullptr; s = s->OwnerStmt)
        if (s->CTE != nullptr) return s->CTE;
    return nullptr;
}

/// The name token of a WITH entry; nullptr when none.
TSourceToken* cteNameToken(TKxVisitedAbs* item) {
    auto* cte = dynamic_cast<TCommonTableExpression*>(item);
    return cte != nullptr && cte->CteName != nullptr ? cte->CteName->getlasttoken() : nullptr;
}

/// Adds the token to the owner's related tokens once.
void relate(TSourceToken* owner, TSourceToken* token) {
    TSourceTokenList* related = owner->GetRelatedTokens();
    if (related->IndexOf(token) < 0) related->Add(token);
}

/// Kinds of name a column without a qualifier falls back to: a table, a temporary table, a
/// table variable (as a temporary table is) or a WITH entry.
bool isTableKind(TDBObjType kind) {
    return kind == ttObjTable || kind == ttobjTableTemp || kind == ttobjTableVar ||
           kind == ttobjTableCTE;
}

/// The name token of the table of the SQL Server trigger the statement stands in; nullptr
/// outside such a trigger.
TSourceToken* mssqlTriggerTableToken(TCustomSqlStatement* s) {
    for (; s != nullptr; s = s->OwnerStmt)
        if (s->SqlStatementType == sstMssqlCreateTrigger ||
            s->SqlStatementType == sstMssqlAlterTrigger)
            return s->TargetTable != nullptr ? s->TargetTable->TableNameToken() : nullptr;
    return nullptr;
}

/// Whether a column's qualifier names INSERTED or DELETED, itself (inserted.c) or through an
/// alias (FROM inserted i ... i.c).
bool namesTriggerPseudoTable(TDbVendor vendor, const TSourceToken* qualifier) {
    for (int hop = 0; qualifier != nullptr && hop < 3; ++hop) {
        if (isTriggerPseudoTable(vendor, qualifier->TokenCode)) return true;
        qualifier = qualifier->GetAliasOfToken();
    }
    return false;
}

/// The sender of a table event as a table record. The sender is mostly the record or the name
/// itself, whose exact classes answer without the cast, which searches the class tree.
TKxTable* senderTable(TKxComponent* sender) {
    if (sender == nullptr) return nullptr;
    const std::type_info& type = typeid(*sender);
    if (type == typeid(TKxTable)) return static_cast<TKxTable*>(sender);
    if (type == typeid(TKx_Attr)) return nullptr;
    return dynamic_cast<TKxTable*>(sender);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TCustomSqlStatement


int TCustomSqlStatement::AddTokenToList(TSourceToken* token) {
    token->OwnerStmt = this;
    return SourceTokenList->Add(token);
}

TSourceToken* TCustomSqlStatement::GetFirstToken() const {
    if (FirstToken != nullptr) return FirstToken;
    return SourceTokenList->Count() > 0 ? SourceTokenList->GetItem(0) : nullptr;
}

TSourceToken* TCustomSqlStatement::GetLastToken() const {
    if (LastToken != nullptr) return LastToken;
    const int n = SourceTokenList->Count();
    return n > 0 ? SourceTokenList->GetItem(n - 1) : nullptr;
}

TCustomSqlStatement* TCustomSqlStatement::GetAncestorStmt() {
    TCustomSqlStatement* s = this;
    while (s->OwnerStmt != nullptr) s = s->OwnerStmt;
    return s;
}

const TKx_List* TCustomSqlStatement::getChildNodes() {
    auto& list = Rare_->ChildList;
    if (!list) list = std::make_unique<TKx_List>(nullptr);
    list->Items.assign(Children_.begin(), Children_.end());
    return list.get();
}

void TCustomSqlStatement::AddChildNode(TCustomSqlStatement* child) {
    if (child == nullptr || child == this) return;
    if (child->ListedBy_ == this) return;
    if (const TRarelyUsed* rare = child->Rare_.get())
        for (const auto& [parent, index] : rare->ListedIn)
            if (parent == this) return;
    const int index = static_cast<int>(Children_.size());
    Children_.push_back(child);
    if (child->ListedBy_ == nullptr) {
        child->ListedBy_ = this;
        child->ListedAt_ = index;
    } else {
        child->Rare_->ListedIn.emplace_back(this, index);
    }
}

void TCustomSqlStatement::ClearChildNodes() {
    for (TCustomSqlStatement* child : Children_) {
        if (child == nullptr) continue;
        TRarelyUsed* rare = child->Rare_.get();
        if (rare != nullptr) {
            auto& listed = rare->ListedIn;
            listed.erase(std::remove_if(listed.begin(), listed.end(),
                                        [this](const auto& entry) { return entry.first == this; }),
                         listed.end());
        }
        if (child->ListedBy_ != this) continue;
        // A further listing moves up into the first place.
        child->ListedBy_ = nullptr;
        if (rare != nullptr && !rare->ListedIn.empty()) {
            std::tie(child->ListedBy_, child->ListedAt_) = rare->ListedIn.front();
            rare->ListedIn.erase(rare->ListedIn.begin());
        }
    }
    Children_.clear();
}

void TCustomSqlStatement::unlistFromParents() {
    if (ListedBy_ != nullptr)
        ListedBy_->Children_[static_cast<std::size_t>(ListedAt_)] = nullptr;
    ListedBy_ = nullptr;
    if (!Rare_) return;
    for (const auto& [parent, index] : Rare_->ListedIn)
        parent->Children_[static_cast<std::size_t>(index)] = nullptr;
    Rare_->ListedIn.clear();
}

TCustomSqlStatement* TCustomSqlStatement::GetAncestorSubProgram() {
    for (TCustomSqlStatement* s = OwnerStmt; s != nullptr; s = s->OwnerStmt)
        if (s->NodeTag == T_Plsql_ProcedureDecl || s->NodeTag == T_Plsql_Block) return s;
    return nullptr;
}

TKxFieldList* TCustomSqlStatement::getFields() {
    if (!Fields_) Fields_ = std::make_unique<TKxFieldList>();
    return Fields_.get();
}

TKxTableList* TCustomSqlStatement::getTables() {
    if (!Tables_) Tables_ = std::make_unique<TKxTableList>();
    return Tables_.get();
}

TKxFieldList* TCustomSqlStatement::getUnlinkedFields() {
    if (!UnlinkedFields_) UnlinkedFields_ = std::make_unique<TKxFieldList>();
    return UnlinkedFields_.get();
}

TKxValueList* TCustomSqlStatement::getParams() {
    if (!Params_) Params_ = std::make_unique<TKxValueList>(false);
    return Params_.get();
}

TKxValueList* TCustomSqlStatement::getSqlVars() {
    if (!SqlVars_) SqlVars_ = std::make_unique<TKxValueList>(false);
    return SqlVars_.get();
}

TSourceTokenList* TCustomSqlStatement::bagList(TokenBag& bag) {
    if (!bag.list) bag.list = std::make_unique<TSourceTokenList>(false);
    return bag.list.get();
}

void TCustomSqlStatement::addOnce(TokenBag& bag, TSourceToken* token) {
    if (token == nullptr) return;
    if (!bag.seen) bag.seen = std::make_unique<std::unordered_set<const TSourceToken*>>();
    if (!bag.seen->insert(token).second) return;
    bagList(bag)->Add(token);
}

TSourceTokenList* TCustomSqlStatement::getTableTokens() { return bagList(TableTokens_); }
TSourceTokenList* TCustomSqlStatement::getIndexTokens() { return bagList(Rare_->IndexTokens); }
TSourceTokenList* TCustomSqlStatement::getFunctionTokens() { return bagList(Rare_->FunctionTokens); }
TSourceTokenList* TCustomSqlStatement::getDatabaseTokens() { return bagList(Rare_->DatabaseTokens); }
TSourceTokenList* TCustomSqlStatement::getSchemaTokens() { return bagList(Rare_->SchemaTokens); }
TSourceTokenList* TCustomSqlStatement::getServerTokens() { return bagList(Rare_->ServerTokens); }
TSourceTokenList* TCustomSqlStatement::getViewTokens() { return bagList(Rare_->ViewTokens); }
TSourceTokenList* TCustomSqlStatement::getTriggerTokens() { return bagList(Rare_->TriggerTokens); }
TSourceTokenList* TCustomSqlStatement::getSequenceTokens() { return bagList(Rare_->SequenceTokens); }
TSourceTokenList* TCustomSqlStatement::getPackageTokens() { return bagList(Rare_->PackageTokens); }

TKxTable* TCustomSqlStatement::createTable(TKx_Attr* name) {
    auto* table = new TKxTable(this);
    table->TableAttr = name;
    table->TableType = lttAttr;
    table->OwnerStmt = this;
    table->SetDBVendor(DBVendor);
    return table;
}

void TCustomSqlStatement::addToTables(TKxTable* table) {
    if (table == nullptr) return;
    getTables()->Add(table);
    isTableACTE(table);
}

TKxTable* TCustomSqlStatement::findTable(TTableEffectType effect) {
    TKxTableList* tables = getTables();
    for (int i = 0; i < tables->Count(); ++i)
        if (tables->GetTable(i)->effectType == effect) return tables->GetTable(i);
    return nullptr;
}

TKxTable* TCustomSqlStatement::getFirstPhysicalTable() {
    TKxTableList* tables = getTables();
    for (int i = 0; i < tables->Count(); ++i)
        if (tables->GetTable(i)->GetIsPhysicalTable()) return tables->GetTable(i);
    return nullptr;
}

bool TCustomSqlStatement::isTableACTE(TSourceToken* token) {
    TKxCTE* cte = nearestCTE(this);
    if (token == nullptr || cte == nullptr) return false;
    for (TKxVisitedAbs* item : cte->CteItems->Items) {
        TSourceToken* name = cteNameToken(item);
        if (name == nullptr || name == token || MyCompareText(token->AsText, name->AsText) != 0)
            continue;
        token->SetParentObjectToken(name);
        relate(name, token);
        return true;
    }
    return false;
}

bool TCustomSqlStatement::isTableACTE(TKxTable* table) {
    TKxCTE* cte = nearestCTE(this);
    if (table == nullptr || cte == nullptr) return false;
    const WideString fullName = table->GetTableFullname();
    for (TKxVisitedAbs* item : cte->CteItems->Items) {
        TSourceToken* name = cteNameToken(item);
        if (name == nullptr || !MySameText(name->AsText, fullName)) continue;
        table->isCTE = true;
        return true;
    }
    return false;
}

std::vector<TCustomSqlStatement::TableNameEntry> TCustomSqlStatement::tablesNamed(
    const TSourceToken* token) {
    std::vector<TableNameEntry> found;
    if (token == nullptr) return found;
    TKxTableList* tables = getTables();
    const int count = tables->Count();
    // A list that changed other than by adding at its end is indexed again.
    TTableNameIndex& index = *TableNames_;
    if (index.count > std::max(0, count - 1) ||
        (index.count > 0 && tables->GetTable(index.count - 1) != index.last)) {
        index.names.clear();
        index.count = 0;
    }
    for (; index.count < count - 1; ++index.count) {
        TKxTable* table = tables->GetTable(index.count);
        if (TSourceToken* name = table->TableNameToken())
            index.names[nameKey(name)].push_back({table, false});
        if (TSourceToken* alias = table->AliasToken())
            index.names[nameKey(alias)].push_back({table, true});
        index.last = table;
    }
    const WideString key = nameKey(token);
    if (auto it = index.names.find(key); it != index.names.end()) found = it->second;
    if (count > 0) {
        TKxTable* last = tables->GetTable(count - 1);
        if (TSourceToken* name = last->TableNameToken(); name != nullptr && nameKey(name) == key)
            found.push_back({last, false});
        if (TSourceToken* alias = last->AliasToken(); alias != nullptr && nameKey(alias) == key)
            found.push_back({last, true});
    }
    return found;
}

bool TCustomSqlStatement::TableOrTableAlias(TSourceToken* token, TKxOwnerLocation location,
                                            TKxComponent* sender) {
    if (token == nullptr) return false;
    // The first table, in list order, whose physical name or alias is the token's word.
    for (const TableNameEntry& entry : tablesNamed(token)) {
        TKxTable* table = entry.table;
        if (!entry.isAlias) {
            TSourceToken* name = table->GetIsPhysicalTable() ? table->TableNameToken() : nullptr;
            if (name != nullptr && name != token && sameName(name, token)) {
                token->SetAliasOfToken(name);
                name->GetRelatedTokens()->Add(token);
                token->DBObjType = ttObjTable;
                return true;
            }
            continue;
        }
        TSourceToken* alias = table->AliasToken();
        if (alias != nullptr && alias != token && sameName(alias, token)) {
            token->SetAliasOfToken(alias);
            alias->GetRelatedTokens()->Add(token);
            token->DBObjType = ttObjTableAlias;
            return true;
        }
    }
    // The entries of the statement's WITH clause; for the query of an entry, those of the clause
    // that holds it, its own name too (a recursive entry qualifies columns by it).
    TSelectSqlStatement* select = AsSelect();
    const bool queryOfCTE = select != nullptr && select->isQueryOfCTE;
    if (TKxCTE* with = CTE != nullptr ? CTE : queryOfCTE ? nearestCTE(this) : nullptr) {
        for (TKxVisitedAbs* item : with->CteItems->Items) {
            TSourceToken* name = cteNameToken(item);
            if (name == nullptr || name == token || !sameName(name, token)) continue;
            token->SetAliasOfToken(name);
            relate(name, token);
            token->DBObjType = ttobjTableCTE;
            return true;
        }
    }
    // The query of a WITH entry does not see the other names around the WITH clause.
    if (queryOfCTE) return false;
    return OwnerStmt != nullptr && OwnerStmt->TableOrTableAlias(token, location, sender);
}

bool TCustomSqlStatement::fireOnMetaDatabaseTableColumn(TKxTable* table, TKxField* field) {
    return tableHasColumn(table, field->GetfieldAttrName());
}

bool TCustomSqlStatement::tableHasColumn(TKxTable* table, const WideString& column) {
    TCustomSqlStatement* top = GetAncestorStmt();
    if (!top->OnMetaDatabaseTableColumn()) return false;
    const TKx_Attr* name = table->TableAttr;
    if (name == nullptr) return false;
    const auto key = std::make_pair(static_cast<const TKxTable*>(table), column);
    auto& answers = top->Rare_->MetaAnswers;
    if (auto known = answers.find(key); known != answers.end())
        return known->second;
    auto text = [](const TSourceToken* t) { return t != nullptr ? t->AsText : WideString(); };
    TSourceToken* tableName = table->TableNameToken();
    const bool answer = top->OnMetaDatabaseTableColumn()(
        this, text(name->ServerNameToken()), text(name->DatabaseNameToken),
        text(name->SchemaNameToken), text(tableName), column);
    answers[key] = answer;
    return answer;
}

void TCustomSqlStatement::giveFieldToTable(TKxTable* table, TKxField* field, bool setSource) {
    if (!table->Fields->Contains(field)) table->Fields->Add(field);
    if (setSource) field->SetSourceTable(table);
}

bool TCustomSqlStatement::linkColumnToTable(TKxComponent* sender, TKxField* field) {
    return linkColumn(sender, field, false);
}

bool TCustomSqlStatement::linkColumn(TKxComponent* sender, TKxField* field, bool nested) {
    if (field == nullptr) return false;
    if (field->SourceTable != nullptr) return true;
    // The qualifier of a resolved column name: the t of t.c.
    TSourceToken* prefix = nullptr;
    if (field->FieldType == lftAttr && field->FieldAttr != nullptr &&
        field->FieldAttr->ColumnNameToken != nullptr)
        prefix = field->FieldAttr->ObjectNameToken;
    const bool isStar = field->GetfieldAttrName() == u"*";
    // An enclosing statement without tables makes no empty list by being asked.
    auto tableCount = [this] { return Tables_ ? Tables_->Count() : 0; };
    // The result columns of a derived table or of a WITH entry that the table names.
    auto inResultSet = [&](TKxTable* table, bool flag) {
        if (table->TableType == lttSubquery && table->Subquery != nullptr &&
            !table->getIncludeColumnAlias())
            return table->Subquery->searchColumnInResultSet(field, flag);
        if (table->isCTE)
            if (TKxCTE* cte = nearestCTE(this))
                return cte->searchColumnInResultSet(this, table, field, flag);
        return false;
    };
    bool linked = false;
    int failures = 0;
    if (prefix != nullptr) {
        // The first table, in list order, that the qualifier names or aliases.
        for (const TableNameEntry& entry : tablesNamed(prefix)) {
            TKxTable* table = entry.table;
            if (!sameName(prefix, entry.isAlias ? table->AliasToken() : table->TableNameToken()))
                continue;
            // d.x: x is also tied to the column of d that gives it; d stays its table.
            inResultSet(table, true);
            giveFieldToTable(table, field, true);
            linked = true;
            break;
        }
    }
    for (int i = 0; prefix == nullptr && i < tableCount(); ++i) {
        TKxTable* table = Tables_->GetTable(i);
        if (isStar) {
            giveFieldToTable(table, field, true);
            linked = true;
        } else if (table->TableType == lttAttr && table->TableAttr != nullptr &&
                   !table->isCTE && fireOnMetaDatabaseTableColumn(table, field)) {
            giveFieldToTable(table, field, true);
            linked = true;
            break;
        } else if (inResultSet(table, tableCount() == 1)) {
            giveFieldToTable(table, field, true);
            linked = true;
            break;
        } else {
            ++failures;
        }
    }
    if (!linked && OwnerStmt != nullptr) linked = OwnerStmt->linkColumn(sender, field, true);
    if (linked || nested) return linked;
    // Where the search started: a lone table (or the one table tried in vain) takes the column;
    // among several it stays unlinked.
    if (tableCount() == 1 || failures == 1) {
        giveFieldToTable(Tables_->GetTable(0), field, false);
        return true;
    }
    if (tableCount() > 1 && !getUnlinkedFields()->Contains(field))
        getUnlinkedFields()->Add(field);
    return false;
}

void TCustomSqlStatement::markFieldAlias(TKxField* field) {
    if (field->AliasClause == nullptr) return;
    if (TSourceToken* alias = field->AliasClause->AliasNameToken) {
        alias->DBObjType = ttObjFieldAlias;
        alias->Location = elfieldAlias;
        DoOnFieldTokenEvent(field, alias, nullptr, false);
    } else if (TSourceToken* last = field->AliasClause->GetAliasToken()) {
        last->DBObjType = ttObjFieldAlias;
        last->Location = elfieldAlias;
        DoOnFieldTokenEvent(field, last, field->getColumnToken(), false);
    }
}

void TCustomSqlStatement::DoOnFieldTokenEvent(TKxComponent* sender, TSourceToken* columnToken,
                                              TSourceToken* tableToken, bool flag) {
    if (columnToken == nullptr) return;
    switch (columnToken->DBObjType) {
        case ttObjOracleExceptionName:
        case ttobjConstant:
        case ttobjNamedParameter:
        case ttobjTriggerUpdate:
            return;
        default:
            break;
    }
    if (isIgnoredColumnCode(DBVendor, columnToken->TokenCode) ||
        isDateTimeValueWord(columnToken->AsText))
        return;
    // A name alone that an enclosing routine or block declares is its variable or parameter;
    // an INSERT column list names columns whatever the unit declares.
    if (tableToken == nullptr && columnToken->DBObjType != ttObjFieldAlias &&
        columnToken->Location != elinsertcolumns)
        for (TCustomSqlStatement* s = this; s != nullptr; s = s->OwnerStmt)
            if (s->DeclaresVariable(columnToken)) {
                columnToken->DBObjType = ttobjLocalVariable;
                return;
            }
    // A column of INSERTED or DELETED is a column of the trigger's table.
    if (tableToken != nullptr && columnToken->DBObjType != ttObjFieldAlias &&
        namesTriggerPseudoTable(DBVendor, tableToken)) {
        if (TSourceToken* triggerTable = mssqlTriggerTableToken(this)) {
            tableToken->SetChildObjectToken(columnToken);
            tableToken = triggerTable;
            flag = true;
        }
    }
    if (columnToken->DBObjType != ttObjFieldAlias && tableToken != nullptr) {
        switch (tableToken->DBObjType) {
            case ttObjTable:
            case ttobjTableCTE:
            case ttobjTableTemp:
            case ttobjTableVar: {
                if (flag) {
                    TSourceTokenList* related = tableToken->GetRelatedTokens();
                    if (columnToken->GetParentObjectToken() != tableToken ||
                        related->IndexOf(columnToken) < 0)
                        related->Add(columnToken);
                } else {
                    tableToken->SetChildObjectToken(columnToken);
                }
                columnToken->SetParentObjectToken(tableToken);
                break;
            }
            case ttObjTableAlias: {
                tableToken->SetChildObjectToken(columnToken);
                columnToken->SetParentObjectToken(tableToken);
                // An alias of a sub-query: the column links on to the select-list item it names.
                TSelectSqlStatement* subquery = tableToken->GetTableStmt();
                if (subquery == nullptr && tableToken->GetAliasOfToken() != nullptr)
                    subquery = tableToken->GetAliasOfToken()->GetTableStmt();
                if (subquery != nullptr) {
                    TSourceToken* item = subquery->isFieldInFields(columnToken, false);
                    if (item != nullptr && item->GetParentObjectToken() != nullptr) {
                        columnToken->SetParentObjectToken(item->GetParentObjectToken());
                        relate(item->GetParentObjectToken(), columnToken);
                    }
                }
                break;
            }
            default:
                break;
        }
    } else if (columnToken->DBObjType != ttObjFieldAlias) {
        // No table named: the statement's tables are asked; failing that, the first candidate
        // table takes the column.
        TSourceToken* owner = nullptr;
        const bool found = isfieldintable(owner, columnToken, true, columnToken->Location);
        if (found && owner != nullptr) {
            relate(owner, columnToken);
            columnToken->SetParentObjectToken(owner);
        } else if (!found && columnToken->RelatedTokensIfAny() &&
                   columnToken->RelatedTokensIfAny()->Count() > 0) {
            TSourceToken* first = columnToken->RelatedTokensIfAny()->GetItem(0);
            if (first != nullptr && isTableKind(first->DBObjType)) {
                relate(first, columnToken);
                columnToken->SetParentObjectToken(first);
                if (columnToken->RelatedTokensIfAny()->Count() > 1) columnToken->UniqueLink = false;
            }
        }
    }
    ReportFieldToken(sender, columnToken, this);
}

bool TCustomSqlStatement::isfieldintable(TSourceToken*& tableToken, TSourceToken* column,
                                         bool askEnclosing, TKxOwnerLocation location) {
    tableToken = nullptr;
    if (column == nullptr) return false;
    // The outermost statement is looked for only when a pseudo table asks for it: this runs for
    // every column at every level of a nesting, and the way up is as long as the nesting.
    TCustomSqlStatement* top = nullptr;
    auto inTrigger = [&] {
        if (top == nullptr) top = GetAncestorStmt();
        return top->SqlStatementType == sstMssqlCreateTrigger ||
               top->SqlStatementType == sstMssqlAlterTrigger;
    };
    bool found = false;
    // A statement without tables makes no empty list by being asked.
    for (int i = 0; Tables_ && i < Tables_->Count() && !found; ++i) {
        TKxTable* table = Tables_->GetTable(i);
        if (table->TableType == lttAttr) {
            TSourceToken* name = table->TableNameToken();
            if (name == nullptr) continue;
            if (isTriggerPseudoTable(DBVendor, name->TokenCode) && inTrigger()) {
                found = true;
                tableToken = top->TargetTable != nullptr ? top->TargetTable->TableNameToken()
                                                         : nullptr;
            } else if (tableHasColumn(table, column->AsText)) {
                found = true;
                tableToken = name;
            } else {
                relate(column, name);  // a candidate
            }
        } else if (table->TableType == lttSubquery && table->Subquery != nullptr) {
            if (TSourceToken* item = table->Subquery->isFieldInFields(column, true)) {
                found = true;
                tableToken = item->GetParentObjectToken();
            }
        }
    }
    if (!found && (SqlStatementType == sstCreateTable || SqlStatementType == sstAlterTable)) {
        found = true;
        tableToken = TargetTable != nullptr ? TargetTable->TableNameToken() : nullptr;
    }
    if (!found && askEnclosing && OwnerStmt != nullptr && Location != eltable)
        found = OwnerStmt->isfieldintable(tableToken, column, askEnclosing, location);
    // ORDER BY after a set operation: the queries of the chain, left first, without recursion.
    auto* select = !found && location == elorderby ? dynamic_cast<TSelectSqlStatement*>(this)
                                                   : nullptr;
    if (select != nullptr && select->SetOperator != sltNone) {
        std::vector<TSelectSqlStatement*> pending{select->RightStmt, select->LeftStmt};
        while (!found && !pending.empty()) {
            TSelectSqlStatement* q = pending.back();
            pending.pop_back();
            if (q == nullptr) continue;
            if (q->SetOperator != sltNone) {
                pending.push_back(q->RightStmt);
                pending.push_back(q->LeftStmt);
                continue;
            }
            found = q->isfieldintable(tableToken, column, false, location);
        }
    }
    return found;
}

// A name resolved twice is reported once: the report lists each column token one time.
void TCustomSqlStatement::ReportFieldToken(TKxComponent* sender, TSourceToken* token,
                                           TCustomSqlStatement* stmt) {
    TCustomSqlStatement* top = GetAncestorStmt();
    if (token == nullptr || !top->OnFieldToken()) return;
    auto& reported = top->ReportedFieldTokens_;
    if (!reported) reported = std::make_unique<std::unordered_set<const TSourceToken*>>();
    if (reported->insert(token).second) top->OnFieldToken()(sender, token, stmt);
}

void TCustomSqlStatement::DoOnTableTokenEvent(TKxComponent* sender, TSourceToken* token,
                                              bool flag) {
    if (token == nullptr || isTriggerPseudoTable(DBVendor, token->TokenCode)) return;
    TCustomSqlStatement* top = GetAncestorStmt();
    TKxTable* table = senderTable(sender);
    if (token->DBObjType == ttObjTableAlias) {
        if (table != nullptr && table->TableType == lttAttr) {
            if (TSourceToken* name = table->TableNameToken()) {
                name->SetAliasOfToken(token);
                token->SetAliasOfToken(name);
            }
        } else if (table != nullptr && table->TableType == lttSubquery) {
            token->SetTableStmt(table->Subquery);
        }
    } else if (token->DBObjType == ttObjTable) {
        if (table != nullptr) {
            if (isTableACTE(token))
                token->DBObjType = ttobjTableCTE;
            else
                addOnce(top->TableTokens_, token);
        } else if (dynamic_cast<TKx_Attr*>(sender) != nullptr) {
            switch (token->Location) {
                case elintoclause:
                case eldroptable:
                case elcreatetriggerTableName:
                case eltruncatetable:
                case elForeignKeyRefTable:
                    addOnce(top->TableTokens_, token);
                    break;
                default:
                    if (flag) addOnce(top->TableTokens_, token);
                    break;
            }
        }
    }
    if (token->DBObjType == ttobjTableTemp || token->DBObjType == ttobjTableVar ||
        (token->DBObjType == ttobjTableCTE && token->Location == elctenamedeclare))
        addOnce(top->TableTokens_, token);
    if (top->OnTableToken()) top->OnTableToken()(sender, token, this);
}

void TCustomSqlStatement::DoOnDatabaseTokenEvent(TKxComponent*, TSourceToken* token,
                                                 TKxOwnerLocation) {
    TCustomSqlStatement* top = GetAncestorStmt();
    addOnce(top->Rare_->DatabaseTokens, token);
    if (token != nullptr && top->OnDatabaseToken()) top->OnDatabaseToken()(this, token, this);
}

void TCustomSqlStatement::DoOnSchemaTokenEvent(TKxComponent*, TSourceToken* token,
                                               TKxOwnerLocation) {
    addOnce(GetAncestorStmt()->Rare_->SchemaTokens, token);
}

void TCustomSqlStatement::DoOnServerTokenEvent(TKxComponent*, TSourceToken* token,
                                               TKxOwnerLocation) {
    addOnce(GetAncestorStmt()->Rare_->ServerTokens, token);
}

void TCustomSqlStatement::DoOnFunctionTokenEvent(TKxComponent*, TSourceToken* token,
                                                 TKxOwnerLocation) {
    // v(i) on a collection variable of an enclosing unit is an element, not a function call;
    // the token keeps its kind, which the layout reads.
    if (token != nullptr)
        for (TCustomSqlStatement* s = this; s != nullptr; s = s->OwnerStmt)
            if (s->DeclaresVariable(token)) return;
    addOnce(GetAncestorStmt()->Rare_->FunctionTokens, token);
}

void TCustomSqlStatement::DoOnTriggerTokenEvent(TKxComponent*, TSourceToken* token,
                                                TKxOwnerLocation) {
    addOnce(GetAncestorStmt()->Rare_->TriggerTokens, token);
}

void TCustomSqlStatement::DoOnIndexTokenEvent(TKxComponent*, TSourceToken* token,
                                              TKxOwnerLocation) {
    addOnce(GetAncestorStmt()->Rare_->IndexTokens, token);
}

void TCustomSqlStatement::DoOnViewTokenEvent(TKxComponent*, TSourceToken* token) {
    addOnce(GetAncestorStmt()->Rare_->ViewTokens, token);
}

void TCustomSqlStatement::DoOnSequenceTokenEvent(TKxComponent*, TSourceToken* token) {
    addOnce(GetAncestorStmt()->Rare_->SequenceTokens, token);
}

void TCustomSqlStatement::DoOnPackageTokenEvent(TKxComponent*, TSourceToken* token) {
    addOnce(GetAncestorStmt()->Rare_->PackageTokens, token);
}

TKxObjectList* TCustomSqlStatement::getyaccobj() {
    if (!YaccObjs_) YaccObjs_ = std::make_unique<TKxObjectList>(true);
    return YaccObjs_.get();
}

}  // namespace zant
