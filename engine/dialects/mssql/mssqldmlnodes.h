// Raw T-SQL nodes of the data-changing statements that the SQL Server grammar builds beside the
// generic INSERT, UPDATE, DELETE and MERGE nodes: the OUTPUT clause with its items, one WHEN arm
// of MERGE, BULK INSERT with its options, WRITETEXT and UPDATETEXT. The OUTPUT clause and the
// MERGE arm bind themselves into their statement and have their own texts, walks and layout
// steps (mssqldmlnodes.cpp); the others are plain data holders.
#pragma once

#include <memory>

#include "core/kxnode.h"
#include "dialects/mssql/mssqlrawnodes.h"
#include "statements/statementbound.h"

namespace zant {

class TKx_Attr;
class TKx_DummyNode;
class TKxCustomExpression;
class TKxFieldList;
class TCustomSqlStatement;

/// TMssqlOutputClause – OUTPUT items [INTO target [(columns)] [OUTPUT items]] of INSERT,
/// UPDATE, DELETE and MERGE; tag T_MssqlOutputClause. A clause without INTO fills only the
/// plain part; with INTO, the INTO part holds the first OUTPUT and the plain part the second
/// one when written. Items after the first carry the comma before them as separator.
class TMssqlOutputClause : public TKx_Node, public TKxStatementBound {
public:
    explicit TMssqlOutputClause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TMssqlOutputClause"; }

    /// Binds the clause to the statement that changes data: the INSERTED and DELETED columns of
    /// the bound item list (the second list when the clause has both) are reported and given to
    /// the statement's first table; a column with another qualifier is resolved, one without a
    /// qualifier is left alone; the INTO target joins the statement's tables (tetOutput) and its
    /// column names are reported as its columns.
    void doParse(TCustomSqlStatement* statement);
    int BindToStatement(TCustomSqlStatement* statement) override {
        doParse(statement);
        return 0;
    }
    /// The two lists' keywords and items, INTO and its target; the second OUTPUT on a new line.
    WideString GetAsText() override { return GetAsPrettyText(); }
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    /// OUTPUT of a clause without INTO, or the second OUTPUT after the INTO part; nullptr when
    /// the clause has an INTO part and no second list.
    TSourceToken* OutputToken = nullptr;
    /// The items (_TMssqlOutputClauseSelectItem) of OutputToken.
    TKx_List* OutputList = nullptr;
    /// OUTPUT of the INTO part; nullptr without INTO.
    TSourceToken* IntoOutputToken = nullptr;
    TSourceToken* IntoToken = nullptr;
    /// Parentheses of the INTO column names; nullptr when no names are written.
    TSourceToken* LeftParen = nullptr;
    TSourceToken* RightParen = nullptr;
    /// The items of the INTO part.
    TKx_List* IntoOutputList = nullptr;
    /// The INTO column names (TKx_Attr); nullptr when none.
    TKx_List* IntoColumns = nullptr;
    /// The INTO target: a table, table variable or temporary table name (TKx_Attr).
    TKx_Node* IntoTarget = nullptr;
};

/// _TMssqlOutputClauseSelectItem – one OUTPUT item; keeps the tag T_MssqlElement.
class _TMssqlOutputClauseSelectItem : public _TMssqlElement {
public:
    explicit _TMssqlOutputClauseSelectItem(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlOutputClauseSelectItem"; }

    TKxCustomExpression* Expression = nullptr;
    /// The alias clause; nullptr when none.
    TKx_Node* AliasClause = nullptr;

    /// The expression's text, then a blank and the alias's when there is one.
    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_subnode() override;
};

/// _TMssqlMergeMatchClause – WHEN [NOT] MATCHED [BY TARGET | BY SOURCE] [AND condition] THEN
/// action; tag T_MssqlMergeMatchClause. Exactly one of MatchedAction and NotMatchedAction is
/// set; the BY SOURCE arms keep theirs in NotMatchedAction. An action holder (TKx_DummyNode):
/// UPDATE SET: tokens 1 and 2 UPDATE and SET, list 1 (Node5) the assignments; INSERT: token 1
/// INSERT, tokens 2 and 3 the column parentheses with list 1 the columns (both absent without
/// columns), token 4 VALUES, tokens 5 and 6 its parentheses, list 2 (Node6) the values; INSERT
/// DEFAULT VALUES: token 1 INSERT, tokens 7 and 8 DEFAULT and VALUES, no list; DELETE: token 1
/// DELETE and Int1 3.
class _TMssqlMergeMatchClause : public _TMssqlElement, public TKxStatementBound {
public:
    explicit _TMssqlMergeMatchClause(TKxComponent* AOwner = nullptr);
    ~_TMssqlMergeMatchClause() override;
    const char* ClassName() const override { return "_TMssqlMergeMatchClause"; }

    /// Binds the arm into `statement` (a TCustomSqlStatement): the condition, and the action's
    /// lists as fields (SET items at elUpdateSetList; INSERT columns and values at
    /// elinsertcolumns and elinsertvalues); sets isDelete. 0.
    int DoParse(TKxComponent* statement) override;
    /// Stores the MERGE statement, then DoParse.
    int BindToStatement(TCustomSqlStatement* statement) override;
    bool getisDelete() const { return isDelete; }
    /// WHEN … THEN on the first line, the action after CR LF; VALUES on a line of its own.
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    // Set by DoParse; the fields belong to the arm:
    /// The INSERT values, the UPDATE SET items and the INSERT columns as fields; not owning.
    std::unique_ptr<TKxFieldList> InsertValueFields;
    std::unique_ptr<TKxFieldList> UpdateSetFields;
    std::unique_ptr<TKxFieldList> InsertColumnFields;
    /// The MERGE statement holding the arm; set by that statement, not read by the arm.
    TCustomSqlStatement* MergeStatement = nullptr;

    /// Set by the binding of the MERGE statement: the action deletes.
    bool isDelete = false;
    TSourceToken* WhenToken = nullptr;
    TSourceToken* NotToken = nullptr;
    TSourceToken* MatchedToken = nullptr;
    TSourceToken* ThenToken = nullptr;
    TSourceToken* AndToken = nullptr;
    TSourceToken* ByToken = nullptr;
    TSourceToken* TargetToken = nullptr;
    TSourceToken* SourceToken = nullptr;
    /// The condition after AND; nullptr when none.
    TKxCustomExpression* SearchCondition = nullptr;
    TKx_DummyNode* MatchedAction = nullptr;
    TKx_DummyNode* NotMatchedAction = nullptr;
};

/// _TMssqlBulkInsert – BULK INSERT table FROM 'file' [WITH (options)]; tag T_MssqlBulkInsert.
/// Without WITH the last five fields stay empty.
class _TMssqlBulkInsert : public _TMssqlElement {
public:
    explicit _TMssqlBulkInsert(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlBulkInsert"; }

    TSourceToken* BulkToken = nullptr;
    TSourceToken* InsertToken = nullptr;
    TSourceToken* FromToken = nullptr;
    /// The data file (a string literal).
    TSourceToken* DataFileToken = nullptr;
    TSourceToken* WithToken = nullptr;
    TSourceToken* OpenParenToken = nullptr;
    TSourceToken* CloseParenToken = nullptr;
    TKx_Attr* TableName = nullptr;
    /// The _TMssqlBulkInsertOption items; each after the first carries its comma as separator.
    TKx_List* Options = nullptr;
};

/// _TMssqlBulkInsertOption – one BULK INSERT option: name [= value], or ORDER (columns); keeps
/// the tag T_MssqlElement. An ORDER column is a TKx_DummyNode: token 1 the column, token 2 ASC
/// or DESC when written.
class _TMssqlBulkInsertOption : public _TMssqlElement {
public:
    explicit _TMssqlBulkInsertOption(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlBulkInsertOption"; }
    /// name = value, or ORDER ( a ASC,b ): the ORDER columns with no blank after their commas.
    WideString GetAsText() override { return text(false); }
    WideString GetAsPrettyText() override { return text(true); }
    /// The option's tokens in source order.
    void Iterate(TKxVisitorAbs* visitor) override;

    TSourceToken* OptionToken = nullptr;
    TSourceToken* ValueToken = nullptr;
    TSourceToken* EqualsToken = nullptr;
    TSourceToken* OpenParenToken = nullptr;
    TSourceToken* CloseParenToken = nullptr;
    TKx_List* OrderItems = nullptr;

private:
    WideString text(bool pretty);
};

/// _TMssqlWriteText – WRITETEXT [BULK] table.column pointer [WITH LOG] data; tag
/// T_MssqlWriteText. WITH and LOG are set together or not at all.
class _TMssqlWriteText : public _TMssqlElement {
public:
    explicit _TMssqlWriteText(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlWriteText"; }

    TSourceToken* WriteTextToken = nullptr;
    TSourceToken* BulkToken = nullptr;
    TSourceToken* WithToken = nullptr;
    TSourceToken* LogToken = nullptr;
    /// The text-pointer variable.
    TSourceToken* TextPointerToken = nullptr;
    /// The data: a string, a number or a variable.
    TSourceToken* DataToken = nullptr;
    TKx_Attr* TableColumn = nullptr;
};

/// _TMssqlUpdateText – UPDATETEXT table.column pointer offset length [data | table.column
/// pointer]; tag T_MssqlUpdateText.
class _TMssqlUpdateText : public _TMssqlElement {
public:
    explicit _TMssqlUpdateText(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlUpdateText"; }

    TSourceToken* UpdateTextToken = nullptr;
    TSourceToken* DestTextPointer = nullptr;
    /// The source text pointer; set with SourceColumn.
    TSourceToken* SourceTextPointer = nullptr;
    /// The inserted data (a string, a number or a variable); nullptr when none.
    TSourceToken* DataToken = nullptr;
    /// A number, NULL or a variable.
    TSourceToken* InsertOffset = nullptr;
    TSourceToken* DeleteLength = nullptr;
    TKx_Node* DestColumn = nullptr;
    /// The source column; nullptr when the data is written or nothing is inserted.
    TKx_Node* SourceColumn = nullptr;
};

}  // namespace zant
