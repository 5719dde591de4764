// Stand-ins for the statement classes that the dialects and the statement model build later:
// each answers its class's name and statement type, carries what the splitter reads
// (ContinuationMark, StartsWithCTE, the EXECUTE kind) and stays unparsed, so the statement is
// laid out by the fallback formatter.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "statements/sqlstatement.h"

namespace zant {

/// TKxStatementShell – a statement of a class not built yet. The class name is observable (XML,
/// messages) and is the real class's name.
class TKxStatementShell : public TCustomSqlStatement {
public:
    /// `className` must outlive the statement (a string literal).
    TKxStatementShell(const char* className, TDbVendor vendor, TSqlStatementType type);
    const char* ClassName() const override { return ClassName_; }
    /// Runs no grammar and records nothing: without its class the statement cannot be bound, and
    /// that is no error of the script. It stays unparsed, so the fallback formatter lays it out.
    /// The SQL Server BULK INSERT, WRITETEXT and UPDATETEXT shells run the grammar: the tree is
    /// recorded in Root, a refused statement gets its error entry, and the statement stays
    /// unparsed all the same.
    int DoCheckSyntax() override;
    /// Answers 1 (not parsed) without an error entry, for a caller that skips the syntax check.
    int DoParseStatement(TCustomSqlStatement* owner) override;

    /// The EXECUTE kind (TMssqlExecute); metExecSp by default.
    TKxMssqlExecType ExecType = metExecSp;

private:
    const char* ClassName_;
};

/// A new statement of the class that a statement type of SQL Server (and the generic dialect)
/// or Access gets: the small statements of the model for the types they serve, shells for the
/// rest; TUnknownSqlStatement with the type set for a type without a class.
TCustomSqlStatement* MakeStatementOfType(TSqlStatementType type, TDbVendor vendor);

/// A yes-or-no answer about the class a front end makes for each statement type, worked out the
/// first time a type is asked about: the class made for a type never changes. Threads that ask
/// at once work out the same answer.
class TStatementTypeAnswers {
public:
    template <typename WorkOut>
    bool get(TSqlStatementType type, WorkOut&& workOut) {
        const auto index = static_cast<std::size_t>(type);
        if (index >= known_.size()) return workOut();
        uint8_t answer = known_[index].load(std::memory_order_relaxed);
        if (answer == 0) {
            answer = workOut() ? 1 : 2;
            known_[index].store(answer, std::memory_order_relaxed);
        }
        return answer == 1;
    }

private:
    /// 0 not asked yet, 1 yes, 2 no.
    std::array<std::atomic<uint8_t>, EnumTraits<TSqlStatementType>::count> known_{};
};

}  // namespace zant
