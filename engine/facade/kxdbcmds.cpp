// The recogniser's tables and matcher; see kxdbcmds.h. The rows themselves are data
// (kxdbcmds_tables.txt); this file only fills, searches and walks.
#include "facade/kxdbcmds.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "statements/sqlstatement.h"
#include "statements/statementshells.h"

namespace zant {

namespace {

constexpr int32_t kCodeSelect = 301;
constexpr int32_t kCodeInsert = 302;
constexpr int32_t kCodeDelete = 303;
constexpr int32_t kCodeUpdate = 304;
constexpr int32_t kCodeAs = 341;
constexpr int32_t kCodeValues = 326;
constexpr int32_t kCodeMerge = 418;
constexpr int32_t kCodeExec = 439;
constexpr int32_t kCodeExecute = 440;
constexpr int32_t kCodeGo = 463;

/// Two texts whose first letters are ASCII letters of different case-folded value, or one
/// empty and the other not: they cannot compare equal ignoring case.
bool differInFirstLetter(std::u16string_view a, std::u16string_view b) {
    if (a.empty() || b.empty()) return a.empty() != b.empty();
    const char16_t x = a[0], y = b[0];
    if (x >= 0x80 || y >= 0x80) return false;
    const auto fold = [](char16_t c) {
        return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
    };
    return fold(x) != fold(y);
}

const WideString kEndHere = u" ";
const WideString kAnyToken = u"*";

/// The statement type a DML keyword after a common table expression gives; sstInvalid for others.
TSqlStatementType cteStatementType(int32_t code) {
    switch (code) {
        case kCodeDelete:
            return sstDelete;
        case kCodeMerge:
            return sstMerge;
        case kCodeInsert:
            return sstInsert;
        case kCodeSelect:
            return sstSelect;
        case kCodeUpdate:
            return sstUpdate;
        default:
            return sstInvalid;
    }
}

}  // namespace

const WideString& TKxSqlCmd::Word(int k) const {
    switch (k) {
        case 1:
            return Word1;
        case 2:
            return Word2;
        case 3:
            return Word3;
        case 4:
            return Word4;
        case 5:
            return Word5;
        default:
            return Word6;
    }
}

const TKxSqlCmdArray::Rows& TKxSqlCmdArray::noRows() {
    static const Rows none;
    return none;
}

TKxSqlCmdArray::Rows& TKxSqlCmdArray::own() {
    // Rows this array made and nobody else holds are changed in place; the process's converted
    // rows are always held by their cache as well, so they are never changed.
    if (!rows_ || rows_.use_count() != 1) rows_ = std::make_shared<Rows>(rows());
    return const_cast<Rows&>(*rows_);
}

void TKxSqlCmds::addRow(TKxSqlCmdArray& table, int32_t& count, TSqlStatementType sqlType,
                        int32_t tokenCode, const WideString* words, int wordCount) {
    // The array is as long as the count says, so a rebuild after InitXxx overwrites in place.
    TKxSqlCmdArray::Rows& rows = table.own();
    rows.resize(static_cast<std::size_t>(count) + 1);
    TKxSqlCmd& row = rows.back();
    row = TKxSqlCmd{};
    row.TokenCode = tokenCode;
    row.SqlType = sqlType;
    WideString* slots[6] = {&row.Word1, &row.Word2, &row.Word3, &row.Word4, &row.Word5, &row.Word6};
    for (int k = 0; k < wordCount && k < 6; ++k) *slots[k] = words[k];
    ++count;
}

void TKxSqlCmds::AddMssqlCmds(TSqlStatementType t, int32_t code, const WideString& w1,
                              const WideString& w2, const WideString& w3, const WideString& w4) {
    const WideString words[] = {w1, w2, w3, w4};
    addRow(MssqlCmds, MssqlCmdCount, t, code, words, 4);
}

void TKxSqlCmds::AddAccessCmds(TSqlStatementType t, int32_t code, const WideString& w1,
                               const WideString& w2, const WideString& w3, const WideString& w4) {
    const WideString words[] = {w1, w2, w3, w4};
    addRow(AccessCmds, AccessCmdCount, t, code, words, 4);
}

void TKxSqlCmds::AddDB2Cmds(TSqlStatementType t, int32_t code, const WideString& w1,
                            const WideString& w2, const WideString& w3, const WideString& w4) {
    const WideString words[] = {w1, w2, w3, w4};
    addRow(DB2Cmds, DB2CmdCount, t, code, words, 4);
}

void TKxSqlCmds::AddMdxCmds(TSqlStatementType t, int32_t code, const WideString& w1,
                            const WideString& w2, const WideString& w3, const WideString& w4) {
    const WideString words[] = {w1, w2, w3, w4};
    addRow(MdxCmds, MdxCmdCount, t, code, words, 4);
}

void TKxSqlCmds::AddOracleCmds(TSqlStatementType t, int32_t code, const WideString& w1,
                               const WideString& w2, const WideString& w3, const WideString& w4,
                               const WideString& w5, const WideString& w6) {
    const WideString words[] = {w1, w2, w3, w4, w5, w6};
    addRow(OracleCmds, OracleCmdCount, t, code, words, 6);
}

void TKxSqlCmds::AddMySQLCmds(TSqlStatementType t, int32_t code, const WideString& w1,
                              const WideString& w2, const WideString& w3, const WideString& w4,
                              const WideString& w5, const WideString& w6) {
    const WideString words[] = {w1, w2, w3, w4, w5, w6};
    addRow(MySQLCmds, MySQLCmdCount, t, code, words, 6);
}

void TKxSqlCmds::initFrom(TKxSqlCmdArray& table, int32_t& count,
                          std::span<const TKxSqlCmdData> rows) {
    // The rows are converted once per process and shared by every table filled from them; a
    // caller that adds rows gets its own copy then (TKxSqlCmdArray::own).
    static std::mutex mutex;
    static std::map<const TKxSqlCmdData*, std::shared_ptr<const TKxSqlCmdArray::Rows>> built;
    std::lock_guard<std::mutex> lock(mutex);
    auto [it, fresh] = built.try_emplace(rows.data());
    if (fresh) {
        TKxSqlCmdArray converted;
        int32_t n = 0;
        converted.own().reserve(rows.size());
        for (const TKxSqlCmdData& data : rows) {
            WideString words[6];
            for (int k = 0; k < 6; ++k) words[k] = WideString(data.Words[k]);
            addRow(converted, n, data.SqlType, data.TokenCode, words, 6);
        }
        it->second = std::make_shared<const TKxSqlCmdArray::Rows>(std::move(converted.own()));
    }
    table.share(it->second);
    count = static_cast<int32_t>(table.size());
}

void TKxSqlCmds::InitMssqlCmds() {
    initFrom(MssqlCmds, MssqlCmdCount, kxdbcmds_data::MssqlCmdData);
}
void TKxSqlCmds::InitAccessCmds() {
    initFrom(AccessCmds, AccessCmdCount, kxdbcmds_data::AccessCmdData);
}
void TKxSqlCmds::InitOracleCmds() {
    initFrom(OracleCmds, OracleCmdCount, kxdbcmds_data::OracleCmdData);
}
void TKxSqlCmds::InitMySQLCmds() {
    initFrom(MySQLCmds, MySQLCmdCount, kxdbcmds_data::MySQLCmdData);
}
void TKxSqlCmds::InitDB2Cmds() { initFrom(DB2Cmds, DB2CmdCount, kxdbcmds_data::DB2CmdData); }
void TKxSqlCmds::InitMdxCmds() { initFrom(MdxCmds, MdxCmdCount, kxdbcmds_data::MdxCmdData); }

TSqlStatementType TKxSqlCmds::FindMssqlCmd(TSourceToken* token) {
    if (MssqlCmdCount == 0) InitMssqlCmds();
    return findOwn<&TKxSqlCmds::MssqlCmds>(token, MssqlCmdCount);
}
TSqlStatementType TKxSqlCmds::FindAccessCmd(TSourceToken* token) {
    if (AccessCmdCount == 0) InitAccessCmds();
    return findOwn<&TKxSqlCmds::AccessCmds>(token, AccessCmdCount);
}
TSqlStatementType TKxSqlCmds::FindOracleCmd(TSourceToken* token) {
    if (OracleCmdCount == 0) InitOracleCmds();
    return findOwn<&TKxSqlCmds::OracleCmds>(token, OracleCmdCount);
}
TSqlStatementType TKxSqlCmds::FindMySQLCmd(TSourceToken* token) {
    if (MySQLCmdCount == 0) InitMySQLCmds();
    return findOwn<&TKxSqlCmds::MySQLCmds>(token, MySQLCmdCount);
}
TSqlStatementType TKxSqlCmds::FindDB2Cmd(TSourceToken* token) {
    if (DB2CmdCount == 0) InitDB2Cmds();
    return findOwn<&TKxSqlCmds::DB2Cmds>(token, DB2CmdCount);
}
TSqlStatementType TKxSqlCmds::FindMdxCmd(TSourceToken* token) {
    if (MdxCmdCount == 0) InitMdxCmds();
    return findOwn<&TKxSqlCmds::MdxCmds>(token, MdxCmdCount);
}

TSourceToken* TKxSqlCmds::NextSolidToken(TSourceToken* token) {
    if (token == nullptr || token->Container == nullptr) return nullptr;
    return token->Container->NextSolidToken(token, 1, false);
}

// The rows of one first token form a contiguous run. `depth` is the deepest word level any row
// of the run has reached; a row failing above that level ends the search, so
//   CREATE UNIQUE TABLE
// stops at the row CREATE "user" after the three UNIQUE rows matched "unique" (level 2) and
// yields sstInvalid instead of trying the rows further down.
TSqlStatementType TKxSqlCmds::FindDBCmd(TSourceToken* token, const TKxSqlCmdArray& table,
                                        int32_t count) {
    if (token == nullptr || token->TokenCode == kTokenCodeIdentifier) return sstInvalid;
    return findIn(token, table, count, runIndexOf(table));
}

template <TKxSqlCmdArray TKxSqlCmds::*Table>
TSqlStatementType TKxSqlCmds::findOwn(TSourceToken* token, int32_t count) {
    constexpr int slot = ownSlot(Table);
    static_assert(slot >= 0, "not one of the dialects' own tables");
    if (token == nullptr || token->TokenCode == kTokenCodeIdentifier) return sstInvalid;
    const TKxSqlCmdArray& table = this->*Table;
    return findIn(token, table, count, freshIndex(ownIndex_[slot], table));
}

TSqlStatementType TKxSqlCmds::findIn(TSourceToken* token, const TKxSqlCmdArray& table,
                                     int32_t count, const RunIndex& index) {
    int depth = 0;
    TSqlStatementType result = sstInvalid;
    const int32_t rows = std::min<int32_t>(count, static_cast<int32_t>(table.size()));
    // Rows before the run of the token's code are passed over anyway: start at the run.
    const int32_t code = token->TokenCode;
    int32_t run = -1;
    if (code >= 0 && static_cast<std::size_t>(code) < index.first.size()) {
        run = index.first[static_cast<std::size_t>(code)];
    } else if (code < 0) {
        const auto at = std::find_if(table.begin(), table.end(),
                                     [code](const TKxSqlCmd& row) { return row.TokenCode == code; });
        if (at != table.end()) run = static_cast<int32_t>(at - table.begin());
    }
    if (run < 0) return sstInvalid;
    // The rows of a run read the same tokens after this one: each is found once.
    TSourceToken* after[7] = {token};
    int found = 0;
    const TKxSqlCmd* const all = table.data();
    for (int32_t i = run; i < rows; ++i) {
        const TKxSqlCmd& row = all[i];
        if (row.TokenCode != token->TokenCode) {
            if (depth > 0) return result;
            continue;
        }
        depth = std::max(depth, 1);
        const WideString* const words[6] = {&row.Word1, &row.Word2, &row.Word3,
                                            &row.Word4, &row.Word5, &row.Word6};
        for (int k = 1; k <= 6; ++k) {
            const WideString& word = *words[k - 1];
            if (word.empty() || word == kEndHere) {
                result = row.SqlType;
                if (word.empty()) return result;
            }
            if (found < k) {
                after[k] = NextSolidToken(after[k - 1]);
                found = k;
            }
            TSourceToken* current = after[k];
            if (current == nullptr) return result;
            // "*" is a wildcard only while no earlier row of the run matched this deep.
            const bool matches = (word == kAnyToken && depth < k + 1) ||
                                 (!differInFirstLetter(current->AsText, word) &&
                                  MySameText(current->AsText, word));
            if (!matches) {
                if (depth > k) return result;
                break;
            }
            depth = std::max(depth, k + 1);
            if (k == 6) return row.SqlType;
        }
    }
    return result;
}

const TKxSqlCmds::RunIndex& TKxSqlCmds::runIndexOf(const TKxSqlCmdArray& table) {
    for (std::size_t i = 0; i < std::size(kOwnTables); ++i)
        if (&(this->*kOwnTables[i]) == &table) return freshIndex(ownIndex_[i], table);
    return freshIndex(runIndex_[&table], table);
}

const TKxSqlCmds::RunIndex& TKxSqlCmds::freshIndex(RunIndex& index, const TKxSqlCmdArray& table) {
    if (index.rows == table.data() && index.size == table.size()) [[likely]]
        return index;
    index.rows = table.data();
    index.size = table.size();
    int32_t highest = -1;
    for (const TKxSqlCmd& row : table) highest = std::max(highest, row.TokenCode);
    index.first.assign(static_cast<std::size_t>(highest + 1), -1);
    for (std::size_t i = table.size(); i-- > 0;) {
        // A code below 0 is looked for in the rows themselves.
        const int32_t code = table[i].TokenCode;
        if (code >= 0) index.first[static_cast<std::size_t>(code)] = static_cast<int32_t>(i);
    }
    return index;
}

TSqlStatementType TKxSqlCmds::FindMssqlCmdUsedByYacc(TSourceToken* token, TDbVendor) {
    if (token == nullptr) return sstInvalid;
    if (token->TokenType == ttOpenBracket) {
        if (token->Container == nullptr) return sstInvalid;
        return token->Container->SolidTokenAfterPos(token->PosInList, kCodeSelect, 1, u"(") != 0
                   ? sstSelect
                   : sstInvalid;
    }
    const TSqlStatementType found = FindMssqlCmd(token);
    return found == sstMssqlExec ? sstInvalid : found;
}

void TKxSqlCmds::SetSqlStatementTypeOfArray(std::span<TSqlStatementType> array,
                                            TSqlStatementType value) {
    std::fill(array.begin(), array.end(), value);
}

TCustomSqlStatement* TKxSqlCmds::makeStatement(TSqlStatementType sqlType, TDbVendor vendor) {
    if (StatementMaker) return StatementMaker(sqlType, vendor);
    return MakeStatementOfType(sqlType, vendor);
}

// Each AS after WITH starts a walk at bracket level 0; the first DELETE, MERGE, INSERT, SELECT
// or UPDATE that a walk meets at its level 0 ends it, and the first AS whose walk ends that way
// decides:
//   WITH a AS (SELECT 1), b AS (SELECT 2) INSERT INTO t SELECT * FROM a
// The walk of "a AS" passes "(SELECT 1)" at level 1 and stops at INSERT.
// All walks are done in one pass: a walk from an AS at absolute level L meets its level 0
// exactly at the tokens of absolute level L, so each DML keyword ends every walk still waiting
// at its level. The pass ends with the WITH's statement (";" or GO at level 0), so a script of
// many statements is neither folded into the first nor scanned once per AS.
TCustomSqlStatement* TKxSqlCmds::FindCTE(TSourceToken* token, TDbVendor vendor) {
    if (token == nullptr || token->Container == nullptr) return nullptr;
    TSourceTokenList* list = token->Container;
    const int start = token->PosInList + 1;
    const int count = list->Count();
    if (token->PosInList < 0 || start > count) return nullptr;

    std::map<int, std::vector<int>> waitingAsByLevel;  // absolute level -> AS positions
    int bestAs = -1;       // position of the earliest AS whose walk found its keyword
    int bestKeyword = -1;  // that keyword's position
    int level = 0;
    for (int i = start; i < count; ++i) {
        TSourceToken* t = list->GetItem(i);
        if (t == nullptr || NonSolidToken.contains(t->TokenType)) continue;
        if (t->TokenType == ttOpenBracket)
            ++level;
        else if (t->TokenType == ttCloseBracket)
            --level;
        if (level <= 0 &&
            (t->TokenType == ttSemicolon || (vendor == DbVMssql && t->TokenCode == kCodeGo))) {
            break;
        }
        if (cteStatementType(t->TokenCode) != sstInvalid) {
            auto waiting = waitingAsByLevel.find(level);
            if (waiting != waitingAsByLevel.end() && !waiting->second.empty()) {
                const int firstAs = waiting->second.front();  // positions ascend
                if (bestAs < 0 || firstAs < bestAs) {
                    bestAs = firstAs;
                    bestKeyword = i;
                }
                waiting->second.clear();
            }
        }
        // An AS is matched only by keywords after it: record it after testing the token.
        if (t->TokenCode == kCodeAs) waitingAsByLevel[level].push_back(i);
    }
    if (bestKeyword < 0) return nullptr;

    TSourceToken* keyword = list->GetItem(bestKeyword);
    const TSqlStatementType sqlType = cteStatementType(keyword->TokenCode);
    TCustomSqlStatement* stmt = makeStatement(sqlType, vendor);
    FoundSqlType = sqlType;
    stmt->StartsWithCTE = true;
    if (sqlType == sstInsert || sqlType == sstUpdate) stmt->ContinuationMark = 1;
    for (int i = start; i <= bestKeyword; ++i) {
        list->GetItem(i)->TokenStatus = tsIgnoredByGetRawStatement;
    }
    if (sqlType == sstInsert) {
        // The INSERT's own head is taken too, up to and including what continues it.
        for (int i = bestKeyword + 1; i < count; ++i) {
            TSourceToken* t = list->GetItem(i);
            t->TokenStatus = tsIgnoredByGetRawStatement;
            if (NonSolidToken.contains(t->TokenType)) continue;
            const int32_t code = t->TokenCode;
            if (code == kCodeValues || code == kCodeGo || t->TokenType == ttSemicolon ||
                code == kCodeSelect || code == kCodeExecute || code == kCodeExec) {
                break;
            }
        }
    }
    return stmt;
}

}  // namespace zant
