// The statement registry of DB2: for a solid token, whether a statement starts there and which
// statement object it gets. The DB2 splitter ends ordinary statements only at a ";" (or the "@"
// delimiter), so the context rules here matter between statements; they keep a sub-query's
// SELECT, FOR UPDATE or ON DELETE from counting as a start all the same.
#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/kxdbcmds.h"
#include "statements/statementshells.h"

namespace zant {

namespace {

constexpr int32_t kSelect = 301, kFor = 306, kWith = 311, kOn = 323, kValues = 326, kAll = 339,
                  kAs = 341, kUnion = 342, kExcept = 352, kIntersect = 354, kReturn = 427,
                  kScriptOptionsComment = 278, kCreate = 307;

/// An open bracket at `pos` followed, over further open brackets, by SELECT.
bool bracketOpensSelect(const TSourceTokenList* list, int pos) {
    return list != nullptr && list->SolidTokenAfterPos(pos, kSelect, 1, u"(") > 0;
}

}  // namespace

TSqlStatementType TKxSqlCmds::createOrType(TSourceToken* create, std::u16string_view orWord,
                                           const TKxSqlCmdArray& table) {
    // CREATE OR REPLACE PROCEDURE p ...: the words after OR REPLACE decide, as they do after a
    // plain CREATE; the start table knows only the plain form.
    TSourceToken* orToken = NextSolidToken(create);
    TSourceToken* second = orToken != nullptr ? NextSolidToken(orToken) : nullptr;
    if (second == nullptr || !MySameText(orToken->AsText, u"or") ||
        !MySameText(second->AsText, orWord))
        return sstInvalid;
    TSourceToken* w1 = NextSolidToken(second);
    if (w1 == nullptr) return sstInvalid;
    TSourceToken* w2 = NextSolidToken(w1);
    TSqlStatementType shortForm = sstInvalid;
    for (const TKxSqlCmd& row : table) {
        if (row.TokenCode != create->TokenCode || !MySameText(w1->AsText, row.Word1)) continue;
        if (row.Word2.empty() || row.Word2 == u" ") {
            if (row.Word2.empty()) return row.SqlType;
            if (shortForm == sstInvalid) shortForm = row.SqlType;
        } else if (w2 != nullptr && MySameText(w2->AsText, row.Word2)) {
            return row.SqlType;
        }
    }
    return shortForm;
}

TCustomSqlStatement* TKxSqlCmds::isDB2Sql(TSourceToken* token, TDbVendor vendor,
                                          TKxFindSqlstateType state,
                                          TCustomSqlStatement* current) {
    FoundSqlType = sstInvalid;
    if (token == nullptr || isNonSolidCode(token) || token->TokenType == ttSemicolon)
        return nullptr;
    TSourceTokenList* list = token->Container;
    int index = token->PosInList;
    if (list != nullptr && index < 0) index = list->IndexOf(token);
    const bool between = state == stNormal;

    if (between && token->TokenType == ttOpenBracket) {
        if (!bracketOpensSelect(list, index)) return nullptr;
        FoundSqlType = sstSelect;
        return MakeStatementOfType(sstSelect, vendor);
    }
    if (between && token->TokenCode == kWith) {
        if (TCustomSqlStatement* s = FindCTE(token, vendor)) return s;
    }
    if (between && token->TokenCode == kValues) {
        FoundSqlType = sstSelect;
        return MakeStatementOfType(sstSelect, vendor);
    }
    // A -- comment that holds the script's options is a statement of its own.
    if (token->TokenCode == kScriptOptionsComment) {
        FoundSqlType = sstDb2DummyStmt;
        return MakeStatementOfType(sstDb2DummyStmt, vendor);
    }

    FoundSqlType = FindDB2Cmd(token);
    if (FoundSqlType == sstInvalid && token->TokenCode == kCreate)
        FoundSqlType = createOrType(token, u"replace", DB2Cmds);
    const TSourceToken* prev =
        list != nullptr && index > 0 ? list->SolidTokenBefore(index) : nullptr;
    const TSqlStatementType cur = current != nullptr ? current->SqlStatementType : sstUnknown;
    switch (FoundSqlType) {
        case sstInvalid:
            return nullptr;
        case sstSelect:
            if (!between && prev != nullptr) {
                if (prev->TokenType == ttOpenBracket || codeIs(prev, kUnion) ||
                    codeIs(prev, kIntersect) || codeIs(prev, kExcept) || codeIs(prev, kReturn))
                    return nullptr;
                if (codeIs(prev, kAs) && (cur == sstCreateTable || cur == sstCreateView))
                    return nullptr;
                if (codeIs(prev, kAll) && list != nullptr &&
                    codeIs(list->NextSolidToken(prev->PosInList, -1, false), kUnion))
                    return nullptr;
                if (current != nullptr && cur == sstInsert) return nullptr;
            }
            return MakeStatementOfType(sstSelect, vendor);
        case sstDelete:
            if (!between && codeIs(prev, kOn)) return nullptr;
            return MakeStatementOfType(sstDelete, vendor);
        case sstUpdate: {
            if (!between) {
                if (codeIs(prev, kOn) || codeIs(prev, kFor)) return nullptr;
                TSourceToken* next = list != nullptr ? list->NextSolidToken(index, 1, false) : nullptr;
                if (next != nullptr && next->TokenType == ttOpenBracket &&
                    !bracketOpensSelect(list, next->PosInList))
                    return nullptr;
            }
            TCustomSqlStatement* s = MakeStatementOfType(sstUpdate, vendor);
            s->ContinuationMark = 1;
            return s;
        }
        default:
            // Every other type gets its class (the DB2 front end's own classes among them), or a
            // TUnknownSqlStatement of that type.
            return MakeStatementOfType(FoundSqlType, vendor);
    }
}

}  // namespace zant
