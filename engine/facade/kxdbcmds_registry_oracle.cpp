// The statement registry of Oracle: for a solid token, whether a statement starts there and which
// statement object it gets. Between statements a block opener (DECLARE, BEGIN, <<label>>) or a
// routine word starts a PL/SQL unit; inside a statement the context rules keep a sub-query's
// SELECT, FOR UPDATE and ON DELETE from cutting it.
#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/kxdbcmds.h"
#include "statements/statementshells.h"

namespace zant {

namespace {

// Token codes of the Oracle lexer.
constexpr int32_t kSelect = 301, kFor = 306, kWith = 311, kDeclare = 315, kOn = 323, kAll = 339,
                  kAs = 341, kUnion = 342, kBegin = 351, kExcept = 352, kMinus = 353,
                  kIntersect = 354, kReturn = 427, kProcedure = 477, kFunction = 478,
                  kPackage = 479, kLabelBegin = 270, kCreate = 307;

bool isWord(const TSourceToken* t, std::u16string_view word) {
    return t != nullptr && MyCompareText(t->AsText, word) == 0;
}

/// CREATE OR REPLACE EDITIONABLE PACKAGE ... and the like: a routine, package, trigger or type
/// whose CREATE carries an edition word that the start table does not know. The PL/SQL unit it
/// starts, or sstInvalid. Without it the unit would end at its first ";".
TSqlStatementType editionedUnit(TSourceToken* create) {
    TSourceToken* t = create;
    for (int n = 0; n < 5; ++n) {
        t = TKxSqlCmds::NextSolidToken(t);
        if (t == nullptr) return sstInvalid;
        if (isWord(t, u"or") || isWord(t, u"replace") || isWord(t, u"editionable") ||
            isWord(t, u"noneditionable"))
            continue;
        if (n == 0) return sstInvalid;  // a word of the start table would have matched
        if (isWord(t, u"package")) return sstplsql_createpackage;
        if (isWord(t, u"procedure")) return sstplsql_createprocedure;
        if (isWord(t, u"function")) return sstplsql_createfunction;
        if (isWord(t, u"trigger")) return sstplsql_createtrigger;
        if (isWord(t, u"type")) return sstplsql_createtype;
        return sstInvalid;
    }
    return sstInvalid;
}

bool prevIs(const TSourceToken* prev, int32_t code) {
    return prev != nullptr && prev->TokenCode == code;
}

TCustomSqlStatement* ofType(TSqlStatementType type, TDbVendor vendor) {
    TCustomSqlStatement* s = MakeStatementOfType(type, vendor);
    s->SqlStatementType = type;
    return s;
}

}  // namespace

TCustomSqlStatement* TKxSqlCmds::isOracleSql(TSourceToken* token, TDbVendor vendor,
                                             TKxFindSqlstateType state,
                                             TCustomSqlStatement* current) {
    FoundSqlType = sstInvalid;
    if (token == nullptr || isNonSolidCode(token) || token->TokenType == ttSemicolon)
        return nullptr;
    TSourceTokenList* list = token->Container;
    int index = token->PosInList;
    if (list != nullptr && index < 0) index = list->IndexOf(token);
    const bool inside = state != stNormal;
    const TSqlStatementType cur = current != nullptr ? current->SqlStatementType : sstUnknown;

    if (!inside && token->TokenType == ttOpenBracket) {
        const bool opensSelect =
            list != nullptr && list->SolidTokenAfterPos(index, kSelect, 1, u"(") > 0;
        return opensSelect ? MakeStatementOfType(sstSelect, vendor) : nullptr;
    }
    if (!inside && token->TokenCode == kWith) {
        if (TCustomSqlStatement* s = FindCTE(token, vendor)) return s;
    }
    FoundSqlType = FindOracleCmd(token);
    TSourceToken* prev = list != nullptr && index > 0 ? list->SolidTokenBefore(index) : nullptr;

    switch (FoundSqlType) {
        case sstInvalid: {
            if (inside) return nullptr;
            const int32_t code = token->TokenCode;
            TSqlStatementType unit = sstInvalid;
            if (code == kLabelBegin || code == kDeclare || code == kBegin)
                unit = sstplsql_block;
            else if (code == kProcedure)
                unit = sstplsql_createprocedure;
            else if (code == kFunction)
                unit = sstplsql_createfunction;
            else if (code == kPackage)
                unit = sstplsql_createpackage;
            else if (code == kCreate)
                unit = editionedUnit(token);
            if (unit == sstInvalid) return nullptr;
            FoundSqlType = unit;
            return ofType(unit, vendor);
        }
        case sstSelect:
            if (inside) {
                if (prev != nullptr &&
                    (prev->TokenType == ttOpenBracket || prevIs(prev, kUnion) ||
                     prevIs(prev, kIntersect) || prevIs(prev, kMinus) || prevIs(prev, kExcept) ||
                     prevIs(prev, kReturn)))
                    return nullptr;
                if (prevIs(prev, kAs) &&
                    (cur == sstCreateTable || cur == sstCreateView || cur == sstOracleCreateView))
                    return nullptr;
                if (prevIs(prev, kAll) && list != nullptr &&
                    prevIs(list->SolidTokenBefore(prev->PosInList), kUnion))
                    return nullptr;
                if (cur == sstInsert) return nullptr;
            }
            return MakeStatementOfType(sstSelect, vendor);
        case sstDelete:
            if (inside && prevIs(prev, kOn)) return nullptr;
            return MakeStatementOfType(sstDelete, vendor);
        case sstUpdate: {
            if (inside) {
                if (prevIs(prev, kOn) || prevIs(prev, kFor)) return nullptr;
                TSourceToken* next =
                    list != nullptr ? list->NextSolidToken(index, 1, false) : nullptr;
                // UPDATE(col) in a trigger condition: a bracket without SELECT after it.
                if (next != nullptr && next->TokenType == ttOpenBracket &&
                    list->SolidTokenAfterPos(next->PosInList, kSelect, 1, u"(") <= 0)
                    return nullptr;
            }
            TCustomSqlStatement* s = MakeStatementOfType(sstUpdate, vendor);
            s->ContinuationMark = 1;
            return s;
        }
        case sstInsert:
        case sstCreateTable:
        case sstAlterTable:
            return MakeStatementOfType(FoundSqlType, vendor);
        case sstOracleAlterSession:
            return MakeStatementOfType(sstAlterSession, vendor);
        case sstOracleCreatePackageBody:
            // The package body is a package unit; FoundSqlType keeps what the table said.
            return ofType(sstplsql_createpackage, vendor);
        case sstOracleCreateTypeBody:
            return ofType(sstplsql_createtype, vendor);
        default:
            return ofType(FoundSqlType, vendor);
    }
}

}  // namespace zant
