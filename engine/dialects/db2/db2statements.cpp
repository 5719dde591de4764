// The DB2 statements bound by the generic classes; see db2statements.h.
#include "dialects/db2/db2statements.h"

#include "nodes/u_parsenodes_dml.h"
#include "statements/deletestatement.h"
#include "statements/insertstatement.h"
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
    if (auto* u = dynamic_cast<TKx_UpdateStmt*>(root))
        return u->IncludeColumns != nullptr || u->IsolationClause != nullptr;
    if (auto* d = dynamic_cast<TKx_DeleteStmt*>(root))
        return d->IncludeColumns != nullptr || d->IsolationClause != nullptr;
    return false;
}

TCustomSqlStatement* MakeDb2GenericStatement(TSqlStatementType type) {
    switch (type) {
        case sstInsert: return new TDb2Bound<TInsertSqlStatement>(DbVDB2);
        case sstUpdate: return new TDb2Bound<TUpdateSqlStatement>(DbVDB2);
        case sstDelete: return new TDb2Bound<TDeleteSqlStatement>(DbVDB2);
        default: return nullptr;
    }
}

}  // namespace zant
