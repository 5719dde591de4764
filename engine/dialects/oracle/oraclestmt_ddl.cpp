// The generic table, view and index statements in Oracle scripts: keyword case of the Oracle
// clause words, the token check after binding, and the registry entries.
#include "dialects/oracle/oraclestmt_ddl.h"

#include <string_view>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxbasevisitor.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/oracle/oracleclausenodes.h"
#include "dialects/oracle/oracleindexnodes.h"
#include "dialects/oracle/oracletablenodes.h"
#include "dialects/oracle/oracleviewnodes.h"
#include "nodes/u_nodes_attr.h"
#include "core/kxnode.h"
#include "kxparseroraclesql_tokens.h"
#include "nodes/u_parsenodes_dml.h"
#include "statements/altertablestatement.h"
#include "statements/createtablestatement.h"
#include "statements/ddlstatement.h"
#include "statements/dmlcommon.h"

namespace zant {

namespace {

using namespace oracle;

// The words after which a clause names something: TABLESPACE users, STORE AS seg, CLUSTER c,
// INCLUDING col, PARTITION p, DEFAULT DIRECTORY d, EXCEPTIONS INTO t.
bool introducesName(const TSourceToken* token) {
    if (token == nullptr) return false;
    switch (token->TokenCode) {
        case TABLESPACE:
        case AS:
        case CLUSTER:
        case INCLUDING:
        case PARTITION:
        case SUBPARTITION:
        case DIRECTORY:
        case INTO:
            return true;
        default:
            return false;
    }
}

const TSourceToken* previousSolid(const TSourceToken* token) {
    TSourceTokenList* list = token->Container;
    if (list == nullptr) return nullptr;
    for (int k = token->PosInList - 1; k >= 0 && k < list->Count(); --k) {
        const TSourceToken* t = list->GetItem(k);
        if (t->IsSolidToken()) return t;
    }
    return nullptr;
}

// Marks the non-reserved keywords met directly inside an Oracle clause node.
class ClauseKeywordVisitor : public TKxVisitorAbs {
public:
    // A token's walk opens and closes a frame of its own; only nodes count here, each with
    // whether it is an element (asked once a node, not once a token).
    void PreExecute(TKxVisitedAbs* obj) override {
        if (obj->AsSourceToken() == nullptr)
            open_.push_back(dynamic_cast<_TOracleElement*>(obj) != nullptr);
    }
    void PostExecute(TKxVisitedAbs* obj) override {
        if (obj->AsSourceToken() == nullptr && !open_.empty()) open_.pop_back();
    }
    void Execute(TKxVisitedAbs* obj) override {
        TKxVisitorAbs::Execute(obj);
        TSourceToken* t = obj->AsSourceToken();
        if (t == nullptr || open_.empty() || !open_.back()) return;
        if (t->TokenType != ttIdentifier || t->DBObjType != ttObjUnknown) return;
        if (t->TokenCode <= IDENT) return;  // a plain name, a literal or a character
        if (introducesName(previousSolid(t))) return;
        t->TokenType = ttKeyWord;
    }

private:
    std::vector<bool> open_;
};

// A name, even when the word is a keyword elsewhere (BODY), takes the name case.
void markName(TSourceToken* token, TDBObjType kind) {
    if (token == nullptr) return;
    token->DBObjType = kind;
    token->TokenType = ttIdentifier;
}

// The columns of LOB (columns) STORE AS in the table properties.
void markLobColumns(TKx_Node* properties) {
    auto* p = dynamic_cast<_TOracleCreate_table_properties*>(properties);
    if (p == nullptr || p->ColumnProperties == nullptr) return;
    for (TKxVisitedAbs* entry : p->ColumnProperties->Items) {
        auto* column = dynamic_cast<_TOraclecolumn_properties*>(asNode(entry));
        auto* lob = column != nullptr ? dynamic_cast<_TOracleLob_storage_clause*>(column->LobStorage)
                                      : nullptr;
        if (lob == nullptr || lob->Columns == nullptr) continue;
        for (TKxVisitedAbs* name : lob->Columns->Items) {
            if (auto* attr = dynamic_cast<TKx_Attr*>(asNode(name)))
                markName(attr->getlasttoken(), ttObjField);
            else
                markName(asToken(name), ttObjField);
        }
    }
}

// Collects the USING INDEX clauses a walk meets (in constraint states and ENABLE / DISABLE
// clauses), so that the statement binds their nested CREATE INDEX.
class UsingIndexVisitor : public TKxVisitorAbs {
public:
    std::vector<_TOracleUsingIndexClause*> clauses;
    void PreExecute(TKxVisitedAbs* obj) override {
        // The tag first: a failed dynamic_cast across the library compares class names.
        TKx_Node* node = obj->AsKxNode();
        if (node != nullptr && node->NodeTag == T_OracleUsingIndexClause)
            if (auto* clause = dynamic_cast<_TOracleUsingIndexClause*>(node))
                clauses.push_back(clause);
    }
};

// The clauses after a table's column list that the grammar has no rule for: their words are
// passed over and kept as written (the statement then goes to the fallback formatter). Any
// other word the grammar refuses after the column list (CREATE TABLE t (a NUMBER) TABLESPCE
// users, a clause written twice) is a syntax error. The words are read by their text: the token
// pass may have made them names.
bool startsClauseLeftOut(const TSourceToken* refused) {
    static const std::vector<std::vector<std::u16string_view>> clauses = {
        {u"partition", u"by"},          // table partitioning
        {u"nested", u"table"},          // NESTED TABLE c STORE AS t
        {u"varray"},                    // VARRAY c STORE AS ...
        {u"segment", u"creation"},      // SEGMENT CREATION IMMEDIATE | DEFERRED
        {u"enable", u"row", u"movement"},
        {u"disable", u"row", u"movement"},
        {u"rowdependencies"},
        {u"norowdependencies"},
        {u"result_cache"},
        {u"flashback", u"archive"},
    };
    if (refused == nullptr || refused->Container == nullptr) return false;
    for (const auto& words : clauses) {
        const TSourceToken* t = refused;
        bool matches = true;
        for (std::size_t k = 0; k < words.size() && matches; ++k) {
            if (k > 0) t = refused->Container->NextSolidToken(refused->PosInList, int(k), false);
            matches = t != nullptr && MySameText(t->AsText, words[k]);
        }
        if (matches) return true;
    }
    return false;
}

// A generic statement with the Oracle steps after its binding.
template <typename Base>
class OracleBound : public Base {
public:
    using Base::Base;
    int DoParseStatement(TCustomSqlStatement* owner) override {
        const int result = Base::DoParseStatement(owner);
        if (result != 0) return result;
        bindClauses();
        MarkOracleClauseKeywords(this);
        if (owner == nullptr && !OracleWalkOffersEveryToken(this)) {
            this->Parsed = false;
            return -1;
        }
        return 0;
    }

    bool PassesOverRefusedTail(const TSourceToken* refused) const override {
        return startsClauseLeftOut(refused);
    }

    // USING INDEX ( CREATE INDEX ... ): the nested statement under its clause.
    void p3_subnode() override {
        Base::p3_subnode();
        UsingIndexVisitor visitor;
        this->Iterate(&visitor);
        for (_TOracleUsingIndexClause* clause : visitor.clauses)
            if (clause->NestedStatement != nullptr)
                clause->ppv3(this, false, 0, 0, nullptr, elUnknown);
    }

private:
    // The Oracle clauses that bind themselves: the index properties, the view alias clause.
    void bindClauses() {
        TKx_Node* clause = nullptr;
        if (auto* view = dynamic_cast<TCreateViewSqlStatement*>(this)) clause = view->AliasClause;
        if (auto* index = dynamic_cast<TCreateIndexSqlStatement*>(this))
            if (TKx_CreateIndexSqlStatement* r = index->rawIndex()) clause = r->IndexProperties;
        if (auto* element = dynamic_cast<_TOracleElement*>(clause)) element->DoParse(this);
        BindOracleUsingIndexClauses(this);
        if (auto* table = dynamic_cast<TCreateTableSqlStatement*>(this))
            markLobColumns(table->TableProperties);
        MarkOracleViewAliases(clause);
    }
};

}  // namespace

void BindOracleUsingIndexClauses(TCustomSqlStatement* statement) {
    UsingIndexVisitor visitor;
    statement->Iterate(&visitor);
    for (_TOracleUsingIndexClause* clause : visitor.clauses) clause->DoParse(statement);
}

bool OracleWalkOffersEveryToken(TCustomSqlStatement* statement) {
    dml::TOfferedTokens visitor;
    statement->Iterate(&visitor);
    if (visitor.TooDeep) return false;
    if (statement->TerminatorToken != nullptr) visitor.tokens.insert(statement->TerminatorToken);
    TSourceTokenList* list = statement->SourceTokenList.get();
    for (int i = 0; i < list->Count(); ++i) {
        const TSourceToken* t = list->GetItem(i);
        if (t->TokenCode == 0) break;
        if (t->IsSolidToken() && visitor.tokens.count(t) == 0) return false;
    }
    return true;
}

void MarkOracleClauseKeywords(TCustomSqlStatement* statement) {
    ClauseKeywordVisitor visitor;
    statement->Iterate(&visitor);
}

void MarkOracleViewAliases(TKx_Node* clause) {
    auto* aliases = dynamic_cast<_TOracleViewAliasClause*>(clause);
    if (aliases == nullptr || aliases->Items == nullptr) return;
    for (TKxVisitedAbs* entry : aliases->Items->Items)
        if (auto* item = dynamic_cast<_TOracleViewAliasItem*>(asNode(entry)))
            markName(item->AliasName, ttObjField);
}

TCustomSqlStatement* MakeOracleDdlStatement(TSqlStatementType type, TDbVendor vendor) {
    switch (type) {
        case sstCreateTable:
            return new OracleBound<TCreateTableSqlStatement>(vendor);
        case sstAlterTable:
            return new OracleBound<TAlterTableStatement>(vendor);
        case sstOracleCreateView:
            return new OracleBound<TCreateViewSqlStatement>(vendor, sstOracleCreateView);
        case sstOracleCreateIndex: {
            auto* index = new OracleBound<TCreateIndexSqlStatement>(vendor);
            index->SqlStatementType = sstOracleCreateIndex;
            return index;
        }
        default:
            return nullptr;
    }
}

}  // namespace zant
