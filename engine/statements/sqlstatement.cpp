// The least statement base (see the header).
#include "statements/sqlstatement.h"

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"

namespace zant {

TCustomSqlStatement::TCustomSqlStatement(TDbVendor vendor, TKxComponent* AOwner)
    : TKx_Node(AOwner), SourceTokenList(std::make_unique<TSourceTokenList>(false)) {
    DBVendor = vendor;
}

TCustomSqlStatement::~TCustomSqlStatement() = default;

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

TKx_List* TCustomSqlStatement::getChildNodes() {
    if (!ChildNodes_) ChildNodes_ = std::make_unique<TKx_List>(nullptr);
    return ChildNodes_.get();
}

}  // namespace zant
