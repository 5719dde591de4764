// TKxSqlCmds: the statement recogniser's start tables (one per dialect) and the matcher that
// says which kind of statement starts at a token. The rows come from kxdbcmds_tables.txt, turned
// into constant arrays at build time by tools/cmdgen. No statement splitting here: the facade's
// splitters ask, this unit answers.
#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/kxbasetype.h"
#include "platform/widestring.h"

namespace zant {

class TSourceToken;
class TCustomSqlStatement;

/// TKxSqlCmdData – one constant row of a start table as the generator writes it; the words as
/// in TKxSqlCmd, an empty view ending the row.
struct TKxSqlCmdData {
    int32_t TokenCode;
    std::u16string_view Words[6];
    TSqlStatementType SqlType;
};

namespace kxdbcmds_data {
/// The six tables in table order (generated from kxdbcmds_tables.txt).
extern const std::span<const TKxSqlCmdData> MssqlCmdData;
extern const std::span<const TKxSqlCmdData> AccessCmdData;
extern const std::span<const TKxSqlCmdData> OracleCmdData;
extern const std::span<const TKxSqlCmdData> MySQLCmdData;
extern const std::span<const TKxSqlCmdData> DB2CmdData;
extern const std::span<const TKxSqlCmdData> MdxCmdData;
}  // namespace kxdbcmds_data

/// TKxSqlCmd – one row of a start table: the first token's code, then up to six words that the
/// following solid tokens must have. A word is empty (the row ends before it), " " (the
/// statement may end here), "*" (any token, see FindDBCmd) or a text compared ignoring case.
struct TKxSqlCmd {
    int32_t TokenCode = 0;
    WideString Word1, Word2, Word3, Word4, Word5, Word6;
    TSqlStatementType SqlType = sstUnknown;

    /// Word k, 1 to 6.
    const WideString& Word(int k) const;
};

/// TKxSqlCmdArray – the rows of one table, read like a vector. A table filled from the constant
/// rows shares the process's one converted copy of them (a facade is made per stretch and per
/// nested literal, and each has its tables); the rows become the array's own on the first change.
class TKxSqlCmdArray {
public:
    using Rows = std::vector<TKxSqlCmd>;
    using const_iterator = Rows::const_iterator;

    std::size_t size() const { return rows().size(); }
    bool empty() const { return rows().empty(); }
    const TKxSqlCmd& operator[](std::size_t i) const { return rows()[i]; }
    const TKxSqlCmd& front() const { return rows().front(); }
    const TKxSqlCmd& back() const { return rows().back(); }
    const TKxSqlCmd* data() const { return rows().data(); }
    const_iterator begin() const { return rows().begin(); }
    const_iterator end() const { return rows().end(); }

    /// The rows to change: copied first while another array shares them.
    Rows& own();
    /// Shares `rows`, which nobody changes.
    void share(std::shared_ptr<const Rows> rows) { rows_ = std::move(rows); }

private:
    const Rows& rows() const { return rows_ ? *rows_ : noRows(); }
    static const Rows& noRows();
    std::shared_ptr<const Rows> rows_;  ///< null while empty
};

/// Makes the statement object of a recognised statement for a vendor; the caller owns it.
using TKxStatementMaker =
    std::function<TCustomSqlStatement*(TSqlStatementType sqlType, TDbVendor vendor)>;

/// TKxSqlCmds – the recogniser. Each table is filled on the first lookup for its dialect and
/// kept until the object is freed. Used by one thread at a time; one object per facade or parser.
class TKxSqlCmds {
public:
    TKxSqlCmds() = default;

    /// The statement type the last lookup through FindCTE found; sstInvalid when none.
    TSqlStatementType FoundSqlType = static_cast<TSqlStatementType>(0);
    TKxSqlCmdArray MssqlCmds, OracleCmds, DB2Cmds, MySQLCmds, AccessCmds, MdxCmds;
    int32_t AccessCmdCount = 0;
    int32_t MssqlCmdCount = 0;
    int32_t OracleCmdCount = 0;
    int32_t DB2CmdCount = 0;
    int32_t MySQLCmdCount = 0;
    int32_t MdxCmdCount = 0;

    /// Append one row to a dialect's table (an omitted word is empty) and count it; rows are
    /// neither sorted nor checked.
    void AddMssqlCmds(TSqlStatementType sqlType, int32_t tokenCode, const WideString& w1 = {},
                      const WideString& w2 = {}, const WideString& w3 = {},
                      const WideString& w4 = {});
    void AddAccessCmds(TSqlStatementType sqlType, int32_t tokenCode, const WideString& w1 = {},
                       const WideString& w2 = {}, const WideString& w3 = {},
                       const WideString& w4 = {});
    void AddDB2Cmds(TSqlStatementType sqlType, int32_t tokenCode, const WideString& w1 = {},
                    const WideString& w2 = {}, const WideString& w3 = {},
                    const WideString& w4 = {});
    void AddMdxCmds(TSqlStatementType sqlType, int32_t tokenCode, const WideString& w1 = {},
                    const WideString& w2 = {}, const WideString& w3 = {},
                    const WideString& w4 = {});
    void AddOracleCmds(TSqlStatementType sqlType, int32_t tokenCode, const WideString& w1 = {},
                       const WideString& w2 = {}, const WideString& w3 = {},
                       const WideString& w4 = {}, const WideString& w5 = {},
                       const WideString& w6 = {});
    void AddMySQLCmds(TSqlStatementType sqlType, int32_t tokenCode, const WideString& w1 = {},
                      const WideString& w2 = {}, const WideString& w3 = {},
                      const WideString& w4 = {}, const WideString& w5 = {},
                      const WideString& w6 = {});

    /// Rebuild a dialect's table from its constant rows (a second call gives the same table).
    void InitMssqlCmds();
    void InitAccessCmds();
    void InitOracleCmds();
    void InitMySQLCmds();
    void InitDB2Cmds();
    void InitMdxCmds();

    /// The statement type that starts at the token in one dialect (its table filled first when
    /// empty); sstInvalid when none.
    TSqlStatementType FindMssqlCmd(TSourceToken* token);
    TSqlStatementType FindAccessCmd(TSourceToken* token);
    TSqlStatementType FindOracleCmd(TSourceToken* token);
    TSqlStatementType FindMySQLCmd(TSourceToken* token);
    TSqlStatementType FindDB2Cmd(TSourceToken* token);
    TSqlStatementType FindMdxCmd(TSourceToken* token);

    /// The matcher over rows 0..count-1 of a table: first fit in table order with an early stop
    /// once the run of the token's first rows has matched deeper than a failing word (see the
    /// implementation). An identifier (264) never starts a statement. nullptr gives sstInvalid.
    TSqlStatementType FindDBCmd(TSourceToken* token, const TKxSqlCmdArray& table, int32_t count);

    /// The next solid token after the token in its own list (blanks, line breaks and comments
    /// passed over); nullptr without a list or when nothing follows.
    static TSourceToken* NextSolidToken(TSourceToken* token);

    /// For the SQL Server grammar: an open bracket followed (over further open brackets) by
    /// SELECT gives sstSelect, any other bracket sstInvalid; otherwise FindMssqlCmd, where
    /// sstMssqlExec becomes sstInvalid. The vendor is not used.
    TSqlStatementType FindMssqlCmdUsedByYacc(TSourceToken* token, TDbVendor vendor = DbVMssql);

    /// The WITH rule, called with a WITH token (311): after each AS, the first DELETE, MERGE,
    /// INSERT, SELECT or UPDATE at bracket level 0 decides the statement that the common table
    /// expressions belong to. The search ends at the end of the WITH's own statement (a ";" or
    /// a SQL Server GO at bracket level 0). On success every token from the one after WITH to
    /// that keyword gets status tsIgnoredByGetRawStatement (for INSERT also the tokens after it
    /// up to its VALUES, SELECT, EXEC, EXECUTE, GO or ";"), FoundSqlType is set and a new
    /// statement of that type from the statement maker is returned (the caller owns it).
    /// nullptr, with nothing marked, when no AS leads to such a keyword.
    TCustomSqlStatement* FindCTE(TSourceToken* token, TDbVendor vendor);

    /// The statement registry: whether a statement starts at the token (a solid token of the
    /// splitter's walk, the list's cursor set to it), given the splitter's state and current
    /// statement. A new statement (the caller owns it) or nullptr. May mark later tokens
    /// tsIgnoredByGetRawStatement and reset the current statement's ContinuationMark.
    TCustomSqlStatement* isSql(TSourceToken* token, TDbVendor vendor, TKxFindSqlstateType state,
                               TCustomSqlStatement* current);
    /// The registries of SQL Server (and the generic dialect) and of Access.
    TCustomSqlStatement* isMssqlSql(TSourceToken* token, TDbVendor vendor,
                                    TKxFindSqlstateType state, TCustomSqlStatement* current);
    TCustomSqlStatement* isAccessSql(TSourceToken* token, TDbVendor vendor,
                                     TKxFindSqlstateType state, TCustomSqlStatement* current);
    /// The MySQL registry (kxdbcmds_registry_mysql.cpp).
    TCustomSqlStatement* isMySQLSql(TSourceToken* token, TDbVendor vendor,
                                    TKxFindSqlstateType state, TCustomSqlStatement* current);
    /// The registry of Oracle (kxdbcmds_registry_oracle.cpp).
    TCustomSqlStatement* isOracleSql(TSourceToken* token, TDbVendor vendor,
                                     TKxFindSqlstateType state, TCustomSqlStatement* current);
    /// The registry of DB2: the bracket, WITH and VALUES rules between statements, the
    /// script-options comment, then the DB2 start table.
    TCustomSqlStatement* isDB2Sql(TSourceToken* token, TDbVendor vendor,
                                  TKxFindSqlstateType state, TCustomSqlStatement* current);
    /// The type of CREATE OR <orWord> x (DB2's OR REPLACE, SQL Server's OR ALTER): the CREATE
    /// row of `table` for the words after the two; sstInvalid when the token is not followed by
    /// OR <orWord> or no row fits.
    TSqlStatementType createOrType(TSourceToken* create, std::u16string_view orWord,
                                   const TKxSqlCmdArray& table);
    /// The MDX registry: WITH between statements starts a query; a word no row knows begins an
    /// expression statement between statements and nothing inside one.
    TCustomSqlStatement* isMdxSql(TSourceToken* token, TDbVendor vendor,
                                  TKxFindSqlstateType state, TCustomSqlStatement* current);

    /// Makes the statement objects of FindCTE; unset, the class of the type (MakeStatementOfType).
    TKxStatementMaker StatementMaker;

    /// Stores `value` in every element of the array.
    static void SetSqlStatementTypeOfArray(std::span<TSqlStatementType> array,
                                           TSqlStatementType value);

private:
    static void addRow(TKxSqlCmdArray& table, int32_t& count, TSqlStatementType sqlType,
                       int32_t tokenCode, const WideString* words, int wordCount);
    static void initFrom(TKxSqlCmdArray& table, int32_t& count,
                         std::span<const TKxSqlCmdData> rows);
    TCustomSqlStatement* makeStatement(TSqlStatementType sqlType, TDbVendor vendor);
    /// The first row of each first-token code in a table, so FindDBCmd starts at its run
    /// instead of reading every row before it; made again when the table's storage or
    /// length changed (rows are added through the Add and Init operations).
    struct RunIndex {
        const TKxSqlCmd* rows = nullptr;
        std::size_t size = 0;
        /// By first-token code: the first row of its run; -1 (or a code past the end): none.
        std::vector<int32_t> first;
    };
    /// The dialects' own tables, whose indexes are kept in ownIndex_ in this order.
    static constexpr TKxSqlCmdArray TKxSqlCmds::*kOwnTables[] = {
        &TKxSqlCmds::MssqlCmds, &TKxSqlCmds::OracleCmds, &TKxSqlCmds::DB2Cmds,
        &TKxSqlCmds::MySQLCmds, &TKxSqlCmds::AccessCmds, &TKxSqlCmds::MdxCmds};
    /// The place of `table` in kOwnTables; -1 when it is none of them.
    static constexpr int ownSlot(TKxSqlCmdArray TKxSqlCmds::*table) {
        for (std::size_t i = 0; i < std::size(kOwnTables); ++i)
            if (kOwnTables[i] == table) return static_cast<int>(i);
        return -1;
    }
    const RunIndex& runIndexOf(const TKxSqlCmdArray& table);
    /// `index`, made again first when the table's storage or length changed.
    static const RunIndex& freshIndex(RunIndex& index, const TKxSqlCmdArray& table);
    /// FindDBCmd over one of the dialects' own tables, whose first `count` rows are in use.
    template <TKxSqlCmdArray TKxSqlCmds::*Table>
    TSqlStatementType findOwn(TSourceToken* token, int32_t count);
    /// FindDBCmd after its first check, with the table's index.
    TSqlStatementType findIn(TSourceToken* token, const TKxSqlCmdArray& table, int32_t count,
                             const RunIndex& index);
    /// The indexes of the dialects' own tables, found without a search; others' in runIndex_.
    RunIndex ownIndex_[std::size(kOwnTables)];
    std::map<const TKxSqlCmdArray*, RunIndex> runIndex_;
};

}  // namespace zant
