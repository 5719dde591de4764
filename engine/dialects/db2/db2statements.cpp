// The DB2 statements bound by the generic classes; see db2statements.h.
#include "dialects/db2/db2statements.h"

#include "dialects/db2/db2stmtmerge.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"
#include "statements/altertablestatement.h"
#include "statements/createtablestatement.h"
#include "statements/ddlstatement.h"
#include "statements/deletestatement.h"
#include "statements/insertstatement.h"
#include "statements/mergestatement.h"
#include "statements/updatestatement.h"

namespace zant {

namespace {

/// A generic class whose binding runs only on a tree it can write back whole.
template <typename Base>
class TDb2Bound : public Base {
public:
    explicit TDb2Bound(TDbVendor vendor) : Base(vendor) {}
    int DoParseStatement(TCustomSqlStatement* owner) override {
        if (!Db2TreeHasOwnClauses(this->Root)) return Base::DoParseStatement(owner);
        this->SetOwnerStmt(owner);
        return 1;
    }
};

}  // namespace

bool Db2TreeHasOwnClauses(TKx_Node* root) {
    if (root == nullptr) return false;
    if (auto* i = dynamic_cast<TKx_InsertStmt*>(root))
        return i->IncludeColumns != nullptr || i->IsolationClause != nullptr;
    // UPDATE and DELETE bind their INCLUDE columns, assignments and isolation clause.
    // The WHEN items of MERGE.
    if (root->NodeTag == T_MergeStmt) return true;
    // LIKE, and FOR name PROPAGATE IMMEDIATE (a holder of words with the name in Node1); the
    // other table clauses are written by the CREATE TABLE statement.
    if (auto* c = dynamic_cast<TKx_CreateTableStmt*>(root)) {
        if (c->_stLike != nullptr) return true;
        if (c->ClauseList != nullptr)
            for (TKxVisitedAbs* clause : c->ClauseList->Items)
                if (auto* words = dynamic_cast<TKx_DummyNode*>(asNode(clause));
                    words != nullptr && words->Node1 != nullptr)
                    return true;
        return false;
    }
    // INCLUDE (columns) after the index columns.
    if (auto* i = dynamic_cast<TKx_CreateIndexSqlStatement*>(root))
        return i->ClauseAfterColumns != nullptr;
    return false;
}

TCustomSqlStatement* MakeDb2GenericStatement(TSqlStatementType type) {
    switch (type) {
        case sstInsert:
            return new TDb2Bound<TInsertSqlStatement>(DbVDB2);
        case sstUpdate:
            return new TDb2Bound<TUpdateSqlStatement>(DbVDB2);
        case sstDelete:
            return new TDb2Bound<TDeleteSqlStatement>(DbVDB2);
        case sstMerge:
            return new TDb2MergeSqlStatement(DbVDB2);
        case sstCreateTable:
            return new TDb2Bound<TCreateTableSqlStatement>(DbVDB2);
        case sstCreateIndex:
            return new TDb2Bound<TCreateIndexSqlStatement>(DbVDB2);
        case sstAlterTable:
            return new TDb2Bound<TAlterTableStatement>(DbVDB2);
        case sstCreateView:
            return new TDb2Bound<TCreateViewSqlStatement>(DbVDB2);
        default:
            return nullptr;
    }
}

}  // namespace zant
