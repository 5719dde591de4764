// The least statement base (see the header).
#include "statements/sqlstatement.h"

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"

namespace zant {

TCustomSqlStatement::TCustomSqlStatement(TDbVendor vendor)
    : DBVendor(vendor), SourceTokenList(std::make_unique<TSourceTokenList>(false)) {}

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
    while (s->OwnerStmt_ != nullptr) s = s->OwnerStmt_;
    return s;
}

}  // namespace zant
