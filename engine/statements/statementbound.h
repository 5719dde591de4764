// TKxStatementBound, the interface through which a dialect node binds itself into the
// data-changing statement that holds it, so that the statements name no dialect class.
#pragma once

namespace zant {

class TCustomSqlStatement;

/// TKxStatementBound – a dialect node that binds itself into the data-changing statement holding
/// it (the SQL Server OUTPUT clause, a SQL Server MERGE WHEN arm).
class TKxStatementBound {
public:
    virtual ~TKxStatementBound() = default;
    /// Binds the node into `statement` (reports its columns and tables to it); 0 on success.
    virtual int BindToStatement(TCustomSqlStatement* statement) = 0;
};

}  // namespace zant
