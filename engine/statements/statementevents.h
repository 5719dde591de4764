// TStatementEvents, the handlers a statement fires (column, table and database tokens, its
// columns and tables, the metadata question) or hands to its grammar parser. They live out of
// the statement and are shared: the facade gives every statement of a script the same ten, and
// a script of many short statements would otherwise carry ten copies of each for every one.
#pragma once

#include <functional>
#include <memory>

#include "core/kxbasetype.h"

namespace zant {

class TKxComponent;
class TSourceToken;
class TCustomSqlStatement;
class TKxField;
class TKxTable;

/// Column, table and database token events: sender, the token, the statement that handled it.
using TOnFieldTokenEvent = std::function<void(TKxComponent* sender, TSourceToken* pToken,
                                              TCustomSqlStatement* psqlstatement)>;
using TOnTableTokenEvent = std::function<void(TKxComponent* sender, TSourceToken* pToken,
                                              TCustomSqlStatement* psqlstatement)>;
using TOnDatabaseTokenEvent = std::function<void(TKxComponent* sender, TSourceToken* pToken,
                                                 TCustomSqlStatement* psqlstatement)>;
/// A statement's column or table record: sender, the statement, the record.
using TOnStatementFieldEvent = std::function<void(
    TKxComponent* sender, TCustomSqlStatement* asqlstatement, TKxField* pField)>;
using TOnStatementTableEvent = std::function<void(
    TKxComponent* sender, TCustomSqlStatement* asqlstatement, TKxTable* pTable)>;

/// The handlers of one or more statements. A statement never changes a set it shares: its
/// setters give it a copy of its own first.
struct TStatementEvents {
    /// Token events, fired from the outermost statement.
    TOnFieldTokenEvent OnFieldToken;
    TOnTableTokenEvent OnTableToken;
    TOnDatabaseTokenEvent OnDatabaseToken;
    /// Parser events, handed to the statement's parser.
    TOnParserTokenEvent OnParserTokenEvent;
    TOnParserTokenErrorEvent OnParserTokenError;
    TOnBindVarEvent OnBindVar;
    TOnSqlVarEvent OnSqlVar;
    /// Asked whether a physical table has a column.
    TOnMetaDatabaseTableColumn OnMetaDatabaseTableColumn;
    /// Fired by the statement classes for their columns and tables.
    TOnStatementFieldEvent OnStatementField;
    TOnStatementTableEvent OnStatementTable;
    /// The facade whose handlers these are, as it handed them to the statements it split;
    /// nullptr for a set a statement made or changed. The facade gives the next statement of
    /// the same split the set it gave the last one.
    const TKxComponent* HandedBy = nullptr;

    /// Whether any handler is set.
    bool any() const {
        return OnFieldToken || OnTableToken || OnDatabaseToken || OnParserTokenEvent ||
               OnParserTokenError || OnBindVar || OnSqlVar || OnMetaDatabaseTableColumn ||
               OnStatementField || OnStatementTable;
    }
};

}  // namespace zant
