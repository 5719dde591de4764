// The MySQL statement classes: the base TCustomMySQLStmt with the nested-statement factory, the
// routine and trigger statements the recogniser creates, and the statements a routine body is
// made of (each made by the factory from a raw node of the MySQL grammar).
#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "statements/sqlstatement.h"

namespace zant {

/// TCustomMySQLStmt – base of every MySQL statement class; holds the nested-statement factory
/// and the building blocks the classes share for their texts, walks and layouts.
class TCustomMySQLStmt : public TCustomSqlStatement {
public:
    TCustomMySQLStmt(TDbVendor vendor, TSqlStatementType type);
    const char* ClassName() const override { return "TCustomMySQLStmt"; }

    /// The ";" that ends a nested statement (set by the factory from its node); nullptr for a
    /// top-level statement, which ends with its TerminatorToken.
    TSourceToken* NestedEndToken = nullptr;

    /// Makes the statement for a raw node, appends it to `list` and binds it; nothing is appended
    /// when making it raised.
    void ParseNodeToStmt(TKx_Node* node, TKxStatementList* list);
    /// The same, appending to a node list.
    void ParseNodeToStmt(TKx_Node* node, TKx_List* list);
    /// The same without a container: the new statement, owned by the caller; nullptr when making
    /// it raised.
    TCustomSqlStatement* ParseNodeToStmt(TKx_Node* node);

    /// The common binding: the base step, then, for a root of the class's own tag, the lists
    /// emptied and the body bound; always 0.
    int DoParseStatement(TCustomSqlStatement* owner) override;

protected:
    /// The class-specific steps of binding: pass each raw statement node of a body to
    /// ParseNodeToStmt. Only called with a root of the class's own tag.
    virtual void BindBody() {}
    /// The tag of the class's own raw node; T_Invalid for a class that does not look at it.
    virtual TNodeTag OwnTag() const { return T_Invalid; }
    /// Empties the statement lists the class owns.
    virtual void ClearLists() {}
    /// A label is a name the user chose: it keeps its letter case as the end label does.
    static void MarkLabel(TSourceToken* label);
    /// Whether the root is present and carries the class's own tag.
    bool HasOwnRoot() const { return Root != nullptr && Root->NodeTag == OwnTag(); }

    // Text building blocks.
    /// The text of a nested statement, ending with its ";" when it has one.
    static WideString NestedText(TCustomSqlStatement* s);
    /// The texts of the statements, each on a line of its own.
    static WideString BlockText(const TKxStatementList& list);
    /// New line, two blanks, then the block with every further line indented by two blanks.
    static WideString IndentBody(const WideString& text, const WideString& block);
    /// text, blank, then the piece with its further lines aligned under its first character.
    static WideString Aligned(const WideString& text, const WideString& piece);
    /// The text followed by the nested end token's text when set.
    WideString WithNestedEnd(const WideString& text) const;

    // Walk building blocks.
    /// Walks a nested statement and the ";" a generic statement does not walk itself.
    static void IterateNested(TCustomSqlStatement* s, TKxVisitorAbs* visitor);
    static void IterateList(const TKxStatementList& list, TKxVisitorAbs* visitor);

    // Layout building blocks.
    /// A nested statement on a new line, IdentLen further right than this statement.
    void LayoutNested(TCustomSqlStatement* s);
    void LayoutList(const TKxStatementList& list);
    /// An expression whose further lines follow its start, after the keyword `anchor`.
    void LayoutExpr(TKx_Node* expr, TSourceToken* anchor);

private:
    /// Makes the statement of a node with its handlers and end token; not bound yet.
    TCustomSqlStatement* makeNested(TKx_Node* node);
    /// Binds a statement made by makeNested.
    void bindNested(TCustomSqlStatement* s);
};

/// A MySQL statement class with one body list (routines, triggers, loops).
class TMySQLBodyStmt : public TCustomMySQLStmt {
public:
    TMySQLBodyStmt(TDbVendor vendor, TSqlStatementType type);
    /// The statements of the body; owned.
    std::unique_ptr<TKxStatementList> Statements;

protected:
    void ClearLists() override { Statements->Clear(); }
    /// Passes each raw statement node of the list to the factory with Statements.
    void bindNodes(TKx_List* nodes);
};

/// The routine statements: CREATE FUNCTION, PROCEDURE and TRIGGER. The text of a routine ends
/// with its terminator, so do its walk and its layout.
class TMySQLRoutineStmt : public TMySQLBodyStmt {
public:
    using TMySQLBodyStmt::TMySQLBodyStmt;
    /// The routine's parameters and the local variables its body declares.
    bool DeclaresVariable(const TSourceToken* name) override;

protected:
    void BindBody() override;
    /// The routine's body fields.
    virtual TKx_Node* bodyStmt() const = 0;
    virtual TKx_Node* block() const = 0;
    /// Characteristics, block start, body, block end and terminator.
    WideString tailText(WideString text, TKx_List* characteristics);
    void iterateTail(TKx_List* characteristics, TKxVisitorAbs* visitor);
    /// The tokens of the terminator: ";" or the delimiter text, which may be several tokens.
    std::vector<TSourceToken*> terminatorTokens() const;
    /// Parameters and their commas.
    static void iterateParams(TKx_List* params, TKxVisitorAbs* visitor);
    static WideString paramsText(TKx_List* params);
    /// Line breaks of the head's parenthesised parameter list.
    void paramLineBreaks(TKx_List* params, TSourceToken* open, TSourceToken* close);
    void paramLeadingCommas(TKx_List* params);
    void layoutParams(TKx_List* params);
    /// Line breaks around the block, when the body is one.
    void blockLineBreaks(bool endLabelOnOwnLine);
    /// The terminator keeps its place: right after the body's last word or a blank apart.
    void delimiterSpacing();
    /// Body statements; a blank line between two of them when `blankLines`.
    void layoutBody(bool blankLines);

private:
    /// The declared names, case-folded and unquoted; made on first use from the tree
    /// `DeclaredNamesRoot_`, and again when the statement has another tree.
    std::unique_ptr<std::unordered_set<WideString>> DeclaredNames_;
    const TKx_Node* DeclaredNamesRoot_ = nullptr;
};

class TMySQLCreateFunction : public TMySQLRoutineStmt {
public:
    explicit TMySQLCreateFunction(TDbVendor vendor);
    const char* ClassName() const override { return "TMySQLCreateFunction"; }
    /// Makes the printer TMySQLCreateFunctionPP (engine/printers) once.
    void CreatePP() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

protected:
    TNodeTag OwnTag() const override { return T_MySQLCreateFunction; }
    TKx_Node* bodyStmt() const override;
    TKx_Node* block() const override;
};

class TMySQLCreateProcedure : public TMySQLRoutineStmt {
public:
    explicit TMySQLCreateProcedure(TDbVendor vendor);
    const char* ClassName() const override { return "TMySQLCreateProcedure"; }
    /// Makes the printer TMySQLCreateProcedurePP (engine/printers) once.
    void CreatePP() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

protected:
    TNodeTag OwnTag() const override { return T_MySQLCreateProcedure; }
    TKx_Node* bodyStmt() const override;
    TKx_Node* block() const override;
};

class TMySQLCreateTrigger : public TMySQLRoutineStmt {
public:
    explicit TMySQLCreateTrigger(TDbVendor vendor);
    const char* ClassName() const override { return "TMySQLCreateTrigger"; }
    /// Makes the printer TMySQLCreateTriggerPP (engine/printers) once.
    void CreatePP() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

protected:
    TNodeTag OwnTag() const override { return T_MySQLCreateTrigger; }
    TKx_Node* bodyStmt() const override;
    TKx_Node* block() const override;
};

/// [label:] LOOP statements END LOOP [label].
class TMySQLLoopStmt : public TMySQLBodyStmt {
public:
    explicit TMySQLLoopStmt(TDbVendor vendor);
    const char* ClassName() const override { return "TMySQLLoopStmt"; }
    /// Makes the printer TMySQLLoopStmtPP (engine/printers) once.
    void CreatePP() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

protected:
    TNodeTag OwnTag() const override { return T_MySQLLoopStmt; }
    void BindBody() override;
};

/// [label:] REPEAT statements UNTIL condition END REPEAT [label].
class TMySQLRepeatStmt : public TMySQLBodyStmt {
public:
    explicit TMySQLRepeatStmt(TDbVendor vendor);
    const char* ClassName() const override { return "TMySQLRepeatStmt"; }
    /// Makes the printer TMySQLRepeatStmtPP (engine/printers) once.
    void CreatePP() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

protected:
    TNodeTag OwnTag() const override { return T_MySQLRepeatStmt; }
    void BindBody() override;
};

/// [label:] WHILE condition DO statements END WHILE [label].
class TMySQLWhileStmt : public TMySQLBodyStmt {
public:
    explicit TMySQLWhileStmt(TDbVendor vendor);
    const char* ClassName() const override { return "TMySQLWhileStmt"; }
    /// Makes the printer TMySQLWhileStmtPP (engine/printers) once.
    void CreatePP() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

protected:
    TNodeTag OwnTag() const override { return T_MySQLWhileStmt; }
    void BindBody() override;
};

/// SET, and the statements the grammar keeps as their tokens (SHOW, CALL, ALTER and DROP of a
/// routine) inside a body: the tokens as written.
class TMySQLSet : public TCustomMySQLStmt {
public:
    explicit TMySQLSet(TDbVendor vendor);
    const char* ClassName() const override { return "TMySQLSet"; }
    /// Makes the printer TMySQLSetPP (engine/printers) once.
    void CreatePP() override;
    /// The base step; then every call among the kept tokens is marked as one, so that a
    /// function takes the function-name case here as in the statements the grammar reads.
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// RETURN expression.
class TMySQLReturn : public TCustomMySQLStmt {
public:
    explicit TMySQLReturn(TDbVendor vendor);
    const char* ClassName() const override { return "TMySQLReturn"; }
    /// Makes the printer TMySQLReturnPP (engine/printers) once.
    void CreatePP() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_subnode() override;

protected:
    TNodeTag OwnTag() const override { return T_MySQLReturn; }
};

/// OPEN, CLOSE, ITERATE or LEAVE and a name.
class TMySQLOpenCursor : public TCustomMySQLStmt {
public:
    explicit TMySQLOpenCursor(TDbVendor vendor);
    const char* ClassName() const override { return "TMySQLOpenCursor"; }
    /// Makes the printer TMySQLOpenCursorPP (engine/printers) once.
    void CreatePP() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;

protected:
    TNodeTag OwnTag() const override { return T_MySQLOpenCursor; }
};

/// FETCH [[NEXT] FROM] cursor INTO targets.
class TMySQLFetchCursor : public TCustomMySQLStmt {
public:
    explicit TMySQLFetchCursor(TDbVendor vendor);
    const char* ClassName() const override { return "TMySQLFetchCursor"; }
    /// Makes the printer TMySQLFetchCursorPP (engine/printers) once.
    void CreatePP() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;

protected:
    TNodeTag OwnTag() const override { return T_MySQLFetchCursor; }
};

/// TMySQLIfStmt – IF ... THEN ... [ELSEIF ...] [ELSE ...] END IF.
class TMySQLIfStmt : public TCustomMySQLStmt {
public:
    explicit TMySQLIfStmt(TDbVendor vendor);
    const char* ClassName() const override { return "TMySQLIfStmt"; }
    /// Makes the printer TMySQLIfStmtPP (engine/printers) once.
    void CreatePP() override;
    std::unique_ptr<TKxStatementList> ThenStatements;
    std::unique_ptr<TKxStatementList> ElseStatements;
    /// The statements of each ELSEIF branch, in branch order.
    std::vector<std::unique_ptr<TKxStatementList>> ElseIfStatements;

    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

protected:
    TNodeTag OwnTag() const override { return T_MySQLIfStmt; }
    void ClearLists() override;
    void BindBody() override;
};

/// TMySQLCaseStmt – CASE ... WHEN ... THEN ... [ELSE ...] END CASE.
class TMySQLCaseStmt : public TCustomMySQLStmt {
public:
    explicit TMySQLCaseStmt(TDbVendor vendor);
    const char* ClassName() const override { return "TMySQLCaseStmt"; }
    /// Makes the printer TMySQLCaseStmtPP (engine/printers) once.
    void CreatePP() override;
    std::unique_ptr<TKxStatementList> elseStatements;
    /// The statements of each WHEN branch, in branch order.
    std::vector<std::unique_ptr<TKxStatementList>> WhenStatements;
    void SetelseStatements(std::unique_ptr<TKxStatementList> list) {
        elseStatements = std::move(list);
    }

    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

protected:
    TNodeTag OwnTag() const override { return T_MySQLCaseStmt; }
    void ClearLists() override;
    void BindBody() override;
};

/// TMySQLDeclare – DECLARE of variables, conditions, cursors and handlers.
class TMySQLDeclare : public TCustomMySQLStmt {
public:
    explicit TMySQLDeclare(TDbVendor vendor);
    const char* ClassName() const override { return "TMySQLDeclare"; }
    /// Makes the printer TMySQLDeclarePP (engine/printers) once.
    void CreatePP() override;
    /// The SELECT of DECLARE ... CURSOR FOR, and the statement of DECLARE ... HANDLER; owned.
    std::unique_ptr<TCustomSqlStatement> CursorSelect;
    std::unique_ptr<TCustomSqlStatement> HandlerStatement;
    void clear() override;

    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

protected:
    TNodeTag OwnTag() const override { return T_MySQLDeclare; }
    void BindBody() override;
};

/// Walks a nested statement, then the ";" that a statement of a generic class does not walk
/// itself.
void IterateMySQLNested(TCustomSqlStatement* s, TKxVisitorAbs* visitor);

/// A new MySQL statement of a registry type: the dialect's own class, the generic class that
/// binds the type's tree, or a stand-in of the class not built yet (which runs the grammar for
/// its errors); nullptr for a type that has none.
TCustomSqlStatement* MakeMySQLStatement(TSqlStatementType type, TDbVendor vendor);

}  // namespace zant
