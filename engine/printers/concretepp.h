// The printers of the generic statements and nodes: queries, INSERT, UPDATE, DELETE and MERGE,
// expressions and function calls, joins, and the definition statements. Each is created by its
// owner class's CreatePP with the owner as its owner, and builds the owner's formatted text in
// one string from the owner's fields, its tokens' pretty texts and gFmtOpt. Printers never touch
// the layout attributes of tokens.
#pragma once

#include <functional>
#include <vector>

#include "printers/basepp.h"

namespace zant {

class TAlterSessionStatement;
class TAlterTableStatement;
class TCreateIndexSqlStatement;
class TCreateTableSqlStatement;
class TCreateViewSqlStatement;
class TDeleteSqlStatement;
class TDropIndexSqlStatement;
class TDropTableSqlStatement;
class TDropViewSqlStatement;
class TInsertSqlStatement;
class TKxConstraintRefClause;
class TKxJoin;
class TKxJoinItem;
class TKx_FuncCall;
class TMergeSqlStatement;
class TUpdateSqlStatement;

class TKxCustomExpression;
class TSelectSqlStatement;

/// TKxCustomExpressionPP – printer of an expression node (TKxCustomExpression and its kinds).
/// Operand expressions that have printers of this class are printed in the same loop, with an
/// explicit stack, so a chain of thousands of operators does not deepen the call stack.
class TKxCustomExpressionPP
    : public TPrinter<TKxCustomExpression, "TKxCustomExpression", TFmtOptPP> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TKxCustomExpressionPP"; }
    WideString print(TKxCustomExpression* owner) override;
    /// `first` and `second` joined as a list separator is placed: reloads the working values
    /// from gFmtOpt, then wraps, or by LinefeedsComma puts the line break after or before.
    WideString ProcessComma(const WideString& first, const WideString& second);

    /// The text of expression `e` (this printer's owner) given its operands' texts: `operand`
    /// answers the pretty text of an operand node, from the loop or from the node itself.
    WideString compose(TKxCustomExpression* e, const std::function<WideString(TKx_Node*)>& operand);
};

/// TKx_FuncCallPP – printer of a function call: name, arguments with their separators placed by
/// the list options (DECODE pairs one per line), the trailing keywords and the OVER part.
class TKx_FuncCallPP : public TPrinter<TKx_FuncCall, "TKx_FuncCall", TFmtOptPP> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TKx_FuncCallPP"; }
    WideString print(TKx_FuncCall* owner) override;
};

/// TSelectSqlStatementPP – printer of a query: a plain query block with its keyword column, a
/// VALUES query, or a set operation of two queries.
class TSelectSqlStatementPP : public TPrinter<TSelectSqlStatement, "TSelectSqlStatement"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TSelectSqlStatementPP"; }
    WideString print(TSelectSqlStatement* owner) override;

private:
    WideString plainQuery(TSelectSqlStatement* s);
    WideString setQuery(TSelectSqlStatement* s);
};

/// TInsertSqlStatementPP – printer of an INSERT statement.
class TInsertSqlStatementPP : public TPrinter<TInsertSqlStatement, "TInsertSqlStatement"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TInsertSqlStatementPP"; }
    WideString print(TInsertSqlStatement* owner) override;
};

/// TUpdateSqlStatementPP – printer of an UPDATE statement (keyword column of width 6).
class TUpdateSqlStatementPP : public TPrinter<TUpdateSqlStatement, "TUpdateSqlStatement"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TUpdateSqlStatementPP"; }
    WideString print(TUpdateSqlStatement* owner) override;
};

/// TDeleteSqlStatementPP – printer of a DELETE statement.
class TDeleteSqlStatementPP : public TPrinter<TDeleteSqlStatement, "TDeleteSqlStatement"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDeleteSqlStatementPP"; }
    WideString print(TDeleteSqlStatement* owner) override;
};

/// TMergeSqlStatementPP – printer of a MERGE statement (no keyword column).
class TMergeSqlStatementPP : public TPrinter<TMergeSqlStatement, "TMergeSqlStatement"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMergeSqlStatementPP"; }
    WideString print(TMergeSqlStatement* owner) override;
};

/// TkxJoinPP – printer of one FROM entry: its left-most source and its join items.
class TkxJoinPP : public TPrinter<TKxJoin, "TKxJoin"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TkxJoinPP"; }
    WideString print(TKxJoin* owner) override;
    /// The join items' pretty texts, one per line; empty without items.
    WideString GetJoinItemsPrettyText();
};

/// TKxJoinItemPP – printer of one join item: its keywords as written, the joined source and the
/// ON or USING qualification on the next line.
class TKxJoinItemPP : public TPrinter<TKxJoinItem, "TKxJoinItem"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TKxJoinItemPP"; }
    WideString print(TKxJoinItem* owner) override;
    /// The item written with fixed lower-case join keywords around the table text `table`.
    WideString GetQualPrettyStr(const WideString& table);
};

/// TCreateTableSqlStatementPP – printer of CREATE TABLE: column and constraint lists on their
/// own lines, placed by the CREATE TABLE list options.
class TCreateTableSqlStatementPP
    : public TPrinter<TCreateTableSqlStatement, "TCreateTableSqlStatement"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TCreateTableSqlStatementPP"; }
    WideString print(TCreateTableSqlStatement* owner) override;
};

/// TCreateViewSqlStatementPP – printer of CREATE VIEW (and ALTER VIEW).
class TCreateViewSqlStatementPP
    : public TPrinter<TCreateViewSqlStatement, "TCreateViewSqlStatement"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TCreateViewSqlStatementPP"; }
    WideString print(TCreateViewSqlStatement* owner) override;
};

/// TCreateIndexSqlStatementPP – printer of CREATE INDEX: the indexed columns one per line.
class TCreateIndexSqlStatementPP
    : public TPrinter<TCreateIndexSqlStatement, "TCreateIndexSqlStatement"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TCreateIndexSqlStatementPP"; }
    WideString print(TCreateIndexSqlStatement* owner) override;
};

/// TAlterTableStatementPP – printer of ALTER TABLE: the actions one per line.
class TAlterTableStatementPP : public TPrinter<TAlterTableStatement, "TAlterTableStatement"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TAlterTableStatementPP"; }
    WideString print(TAlterTableStatement* owner) override;
};

/// TAlterSessionStatementPP – printer of ALTER SESSION: the statement's prepared text.
class TAlterSessionStatementPP : public TPrinter<TAlterSessionStatement, "TAlterSessionStatement"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TAlterSessionStatementPP"; }
    WideString print(TAlterSessionStatement* owner) override;
};

/// TDropTableSqlStatementPP – printer of DROP TABLE: its words on one line, the tables joined
/// by ", ".
class TDropTableSqlStatementPP : public TPrinter<TDropTableSqlStatement, "TDropTableSqlStatement"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDropTableSqlStatementPP"; }
    WideString print(TDropTableSqlStatement* owner) override;
};

/// TDropViewSqlStatementPP – printer of DROP VIEW: its words on one line.
class TDropViewSqlStatementPP : public TPrinter<TDropViewSqlStatement, "TDropViewSqlStatement"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDropViewSqlStatementPP"; }
    WideString print(TDropViewSqlStatement* owner) override;
};

/// TDropIndexSqlStatementPP – printer of DROP INDEX: its words on one line.
class TDropIndexSqlStatementPP : public TPrinter<TDropIndexSqlStatement, "TDropIndexSqlStatement"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDropIndexSqlStatementPP"; }
    WideString print(TDropIndexSqlStatement* owner) override;
};

/// TKxConstraintRefClausePP – printer of a REFERENCES clause: its plain text.
class TKxConstraintRefClausePP : public TPrinter<TKxConstraintRefClause, "TKxConstraintRefClause"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TKxConstraintRefClausePP"; }
    WideString print(TKxConstraintRefClause* owner) override;
};

}  // namespace zant
