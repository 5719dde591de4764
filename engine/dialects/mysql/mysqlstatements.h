// The MySQL statement classes: the base TCustomMySQLStmt with the nested-statement factory, the
// routine and trigger statements the recogniser creates, and the statements a routine body is
// made of (each made by the factory from a raw node of the MySQL grammar).
//
// The grammar builds the trees of these statements, but they are not bound yet: each runs the
// grammar for its errors, stays unparsed, and is laid out by the fallback formatter.
#pragma once

#include <memory>

#include "statements/sqlstatement.h"

namespace zant {

/// TCustomMySQLStmt – base of every MySQL statement class; holds the nested-statement factory.
class TCustomMySQLStmt : public TCustomSqlStatement {
public:
    TCustomMySQLStmt(TDbVendor vendor, TSqlStatementType type);
    const char* ClassName() const override { return "TCustomMySQLStmt"; }

    /// Runs the grammar, which records the errors of a statement it refuses; the tree is not
    /// kept (Root stays nullptr), so the statement stays unparsed.
    int DoCheckSyntax() override;

    /// The ";" that ends a nested statement (set by the factory from its node); nullptr for a
    /// top-level statement, which ends with its TerminatorToken.
    TSourceToken* NestedEndToken = nullptr;

    /// Makes the statement for a raw node, appends it to `list` and binds it; nothing is appended
    /// when making it raised.
    void ParseNodeToStmt(TKx_Node* node, TKxStatementList* list);
    /// The same, appending to a node list (the statements of a CASE branch).
    void ParseNodeToStmt(TKx_Node* node, TKx_List* list);
    /// The same without a container: the new statement, owned by the caller; nullptr when making
    /// it raised.
    TCustomSqlStatement* ParseNodeToStmt(TKx_Node* node);

protected:
    /// The class-specific steps of binding: pass each raw statement node of a body to
    /// ParseNodeToStmt. Only called with a root of the class's own tag.
    virtual void BindBody() {}
    /// The tag of the class's own raw node; T_Invalid for a class that does not look at it.
    virtual TNodeTag OwnTag() const { return T_Invalid; }
    /// Empties the statement lists the class owns.
    virtual void ClearLists() {}

public:
    /// The common binding: the base step, then, for a root of the class's own tag, the lists
    /// emptied and the body bound; always 0.
    int DoParseStatement(TCustomSqlStatement* owner) override;

private:
    /// Makes and binds the statement of a node; nullptr when that raised.
    TCustomSqlStatement* makeNested(TKx_Node* node, bool& bound);
};

/// A MySQL statement class with one body list (routines, triggers, loops).
class TMySQLBodyStmt : public TCustomMySQLStmt {
public:
    TMySQLBodyStmt(TDbVendor vendor, TSqlStatementType type, TNodeTag tag, const char* className);
    const char* ClassName() const override { return ClassName_; }
    /// The statements of the body; owned.
    std::unique_ptr<TKxStatementList> Statements;

protected:
    TNodeTag OwnTag() const override { return Tag_; }
    void ClearLists() override { Statements->Clear(); }

private:
    TNodeTag Tag_;
    const char* ClassName_;
};

class TMySQLCreateFunction : public TMySQLBodyStmt {
public:
    explicit TMySQLCreateFunction(TDbVendor vendor);
};
class TMySQLCreateProcedure : public TMySQLBodyStmt {
public:
    explicit TMySQLCreateProcedure(TDbVendor vendor);
};
class TMySQLCreateTrigger : public TMySQLBodyStmt {
public:
    explicit TMySQLCreateTrigger(TDbVendor vendor);
};
class TMySQLLoopStmt : public TMySQLBodyStmt {
public:
    explicit TMySQLLoopStmt(TDbVendor vendor);
};
class TMySQLRepeatStmt : public TMySQLBodyStmt {
public:
    explicit TMySQLRepeatStmt(TDbVendor vendor);
};
class TMySQLWhileStmt : public TMySQLBodyStmt {
public:
    explicit TMySQLWhileStmt(TDbVendor vendor);
};

/// A MySQL statement class without a body of its own (SET, RETURN, OPEN, FETCH).
class TMySQLSimpleStmt : public TCustomMySQLStmt {
public:
    TMySQLSimpleStmt(TDbVendor vendor, TSqlStatementType type, TNodeTag tag,
                     const char* className);
    const char* ClassName() const override { return ClassName_; }

protected:
    TNodeTag OwnTag() const override { return Tag_; }

private:
    TNodeTag Tag_;
    const char* ClassName_;
};

class TMySQLSet : public TMySQLSimpleStmt {
public:
    explicit TMySQLSet(TDbVendor vendor);
};
class TMySQLReturn : public TMySQLSimpleStmt {
public:
    explicit TMySQLReturn(TDbVendor vendor);
};
class TMySQLOpenCursor : public TMySQLSimpleStmt {
public:
    explicit TMySQLOpenCursor(TDbVendor vendor);
};
class TMySQLFetchCursor : public TMySQLSimpleStmt {
public:
    explicit TMySQLFetchCursor(TDbVendor vendor);
};

/// TMySQLIfStmt – IF ... THEN ... [ELSEIF ...] [ELSE ...] END IF.
class TMySQLIfStmt : public TCustomMySQLStmt {
public:
    explicit TMySQLIfStmt(TDbVendor vendor);
    const char* ClassName() const override { return "TMySQLIfStmt"; }
    std::unique_ptr<TKxStatementList> ThenStatements;
    std::unique_ptr<TKxStatementList> ElseStatements;

protected:
    TNodeTag OwnTag() const override { return T_MySQLIfStmt; }
    void ClearLists() override;
};

/// TMySQLCaseStmt – CASE ... WHEN ... THEN ... [ELSE ...] END CASE.
class TMySQLCaseStmt : public TCustomMySQLStmt {
public:
    explicit TMySQLCaseStmt(TDbVendor vendor);
    const char* ClassName() const override { return "TMySQLCaseStmt"; }
    std::unique_ptr<TKxStatementList> elseStatements;

protected:
    TNodeTag OwnTag() const override { return T_MySQLCaseStmt; }
    void ClearLists() override { elseStatements->Clear(); }
};

/// TMySQLDeclare – DECLARE of variables, conditions, cursors and handlers.
class TMySQLDeclare : public TCustomMySQLStmt {
public:
    explicit TMySQLDeclare(TDbVendor vendor);
    const char* ClassName() const override { return "TMySQLDeclare"; }
    /// The SELECT of DECLARE ... CURSOR FOR, and the statement of DECLARE ... HANDLER; owned.
    std::unique_ptr<TCustomSqlStatement> CursorSelect;
    std::unique_ptr<TCustomSqlStatement> HandlerStatement;
    void clear() override;

protected:
    TNodeTag OwnTag() const override { return T_MySQLDeclare; }
};

/// A new MySQL statement of a registry type: the dialect's own class, the generic class that
/// binds the type's tree, or a stand-in of the class not built yet (which runs the grammar for
/// its errors); nullptr for a type that has none.
TCustomSqlStatement* MakeMySQLStatement(TSqlStatementType type, TDbVendor vendor);

}  // namespace zant
