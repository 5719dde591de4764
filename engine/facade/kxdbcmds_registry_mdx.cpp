// The statement registry of MDX: for a solid token, whether a statement starts there and which
// statement object it gets. MDX statements end at ";" only, so the splitter asks between
// statements; the classes come from the MDX front end through the statement maker.
#include "core/sourcetoken.h"
#include "facade/kxdbcmds.h"
#include "statements/statementshells.h"

namespace zant {

namespace {

constexpr int32_t kWith = 311;

}  // namespace

TCustomSqlStatement* TKxSqlCmds::isMdxSql(TSourceToken* token, TDbVendor /*vendor*/,
                                          TKxFindSqlstateType state,
                                          TCustomSqlStatement* current) {
    FoundSqlType = sstInvalid;
    if (token == nullptr || isNonSolidCode(token) || token->TokenType == ttSemicolon)
        return nullptr;
    const bool inside = state != stNormal;
    // WITH MEMBER ... SELECT: the WITH starts the query, and its SELECT starts nothing.
    if (!inside && token->TokenCode == kWith) {
        FoundSqlType = sstMdxSelect;
        TCustomSqlStatement* select = MakeStatementOfType(sstMdxSelect, DbVMdx);
        select->StartsWithCTE = true;
        return select;
    }
    FoundSqlType = FindMdxCmd(token);
    switch (FoundSqlType) {
        case sstInvalid:
            // Any word that starts no statement begins an expression statement ([x] = 5;).
            if (inside) return nullptr;
            return MakeStatementOfType(sstMdxExpression, DbVMdx);
        case sstMdxSelect:
            if (inside && current != nullptr && current->SqlStatementType == sstMdxSelect &&
                current->StartsWithCTE)
                return nullptr;
            return MakeStatementOfType(sstMdxSelect, DbVMdx);
        default:
            // Types without an MDX class (ALTER DIMENSION, CREATE DIMENSION MEMBER ...) get an
            // unknown statement of that type from the maker.
            return MakeStatementOfType(FoundSqlType, DbVMdx);
    }
}

}  // namespace zant
