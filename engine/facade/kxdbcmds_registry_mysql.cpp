// The statement registry of MySQL: for a solid token, whether a statement starts there and which
// statement object it gets. Inside a statement the SELECT, UPDATE and DELETE conditions keep a
// sub-query, FOR UPDATE or ON DELETE from counting as a new statement.
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/kxdbcmds.h"
#include "statements/statementshells.h"

namespace zant {

namespace {

constexpr int32_t kSelect = 301, kFor = 306, kOn = 323, kAll = 339, kAs = 341, kUnion = 342,
                  kIntersect = 354, kMinus = 353, kReturn = 427;

bool curIs(const TCustomSqlStatement* current, TSqlStatementType type) {
    return current != nullptr && current->SqlStatementType == type;
}

/// An open bracket at `pos` followed, over further open brackets, by SELECT.
bool bracketOpensSelect(const TSourceTokenList* list, int pos) {
    return list != nullptr && list->SolidTokenAfterPos(pos, kSelect, 1, u"(") > 0;
}

}  // namespace

TCustomSqlStatement* TKxSqlCmds::isMySQLSql(TSourceToken* token, TDbVendor vendor,
                                            TKxFindSqlstateType state,
                                            TCustomSqlStatement* current) {
    FoundSqlType = sstInvalid;
    if (token == nullptr || isNonSolidCode(token) || token->TokenType == ttSemicolon)
        return nullptr;
    TSourceTokenList* list = token->Container;
    int index = token->PosInList;
    if (list != nullptr && index < 0) index = list->IndexOf(token);
    const bool inside = state != stNormal;
    if (!inside && token->TokenType == ttOpenBracket)
        return bracketOpensSelect(list, index) ? MakeStatementOfType(sstSelect, vendor) : nullptr;
    FoundSqlType = FindMySQLCmd(token);
    TSourceToken* prev = list != nullptr && index > 0 ? list->SolidTokenBefore(index) : nullptr;
    auto prevIs = [&](int32_t code) { return prev != nullptr && prev->TokenCode == code; };
    const TSqlStatementType found = FoundSqlType;
    switch (found) {
        case sstInvalid:
            return nullptr;
        case sstSelect:
            if (inside) {
                if ((prev != nullptr && prev->TokenType == ttOpenBracket) || prevIs(kUnion) ||
                    prevIs(kIntersect) || prevIs(kMinus) || prevIs(kReturn))
                    return nullptr;
                if (prevIs(kAs) && (curIs(current, sstCreateTable) || curIs(current, sstCreateView)))
                    return nullptr;
                if (prevIs(kAll)) {
                    const TSourceToken* before = list->NextSolidToken(prev->PosInList, -1, false);
                    if (before != nullptr && before->TokenCode == kUnion) return nullptr;
                }
                if (curIs(current, sstInsert)) return nullptr;
            }
            return MakeStatementOfType(sstSelect, vendor);
        case sstDelete:
            if (inside && prevIs(kOn)) return nullptr;
            return MakeStatementOfType(sstDelete, vendor);
        case sstUpdate: {
            if (inside) {
                if (prevIs(kOn) || prevIs(kFor)) return nullptr;
                const TSourceToken* next = list != nullptr ? list->NextSolidToken(index, 1, false) : nullptr;
                if (next != nullptr && next->TokenType == ttOpenBracket &&
                    !bracketOpensSelect(list, next->PosInList))
                    return nullptr;
            }
            TCustomSqlStatement* s = MakeStatementOfType(sstUpdate, vendor);
            s->ContinuationMark = 1;
            return s;
        }
        case sstMerge: {
            TCustomSqlStatement* s = MakeStatementOfType(sstMerge, vendor);
            s->SqlStatementType = found;
            return s;
        }
        case sstInsert:
        case sstCreateTable:
        case sstCreateView:
        case sstCreateIndex:
        case sstCreateDatabase:
        case sstAlterTable:
        case sstAlterSession:
        case sstDropIndex:
        case sstDropView:
        case sstDropTable:
        case sstMySQLDropTable:
        case sstMySQLCreateFunction:
        case sstMySQLCreateProcedure:
        case sstMySQLCreateTrigger:
        case sstMySQLSet:
        case sstMySQLCreateIndex:
        case sstMySQLCreateDatabase:
        case sstMySQLDropIndex:
        case sstMySQLDropView:
        case sstMySQLReplace:
            return MakeStatementOfType(found, vendor);
        default: {
            auto* unknown = new TUnknownSqlStatement(vendor);
            unknown->SqlStatementType = found;
            return unknown;
        }
    }
}

}  // namespace zant
