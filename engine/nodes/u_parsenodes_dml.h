// Raw nodes of the data-changing and table, view, index and database statements: a grammar
// action fills one with the tokens, nodes and lists of the clauses it saw, and the statement
// class reads it in its DoParseStatement. The nodes hold pointers only (tokens belong to the
// token list, nodes to the parser's object tree) and have no text, walk or layout of their own.
// A "slot" is a field the statements do not read; grammars may fill it for their text builders.
#pragma once

#include <cstdint>
#include <memory>

#include "core/kxnode.h"

namespace zant {

class TKx_DummyNode;
class TKx_Attr;
class TKx_TableRef;
class TKx_SelectStmt;
class TKx_JoinExpr;
class TKx_MssqlOptionClause;
class TKxCustomExpression;
class TKxReturningClause;
class TKxTopClause;
class TMergeMatchClause;
class TKxFieldList;
class TKxConstraintList;
class TCustomSqlStatement;

/// TKx_DeleteStmt – raw DELETE; tag T_DeleteStmt; all fields empty at creation.
class TKx_DeleteStmt : public TKx_Node {
public:
    explicit TKx_DeleteStmt(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_DeleteStmt"; }

    TKxVisitedAbs* Slot1 = nullptr;
    /// WHERE condition; with exactly three raw tokens in WhereNode (WHERE CURRENT OF cursor) the
    /// statement keeps the second and third as the cursor words and does not resolve it.
    TKxCustomExpression* WhereCondition = nullptr;
    TKx_DummyNode* WhereNode = nullptr;
    /// MySQL ORDER BY: Node5 is the list of sort items.
    TKx_DummyNode* OrderByNode = nullptr;
    TKxReturningClause* ReturningClause = nullptr;
    TKxVisitedAbs* Slot2 = nullptr;
    /// The statement is written without the FROM keyword.
    bool WithoutFrom = false;
    /// The table deleted from.
    TKx_TableRef* TargetTable = nullptr;
    /// The second FROM of the SQL Server form (table references and joins).
    TKx_List* FromList = nullptr;
    /// The tables deleted from in the MySQL multi-table form.
    TKx_List* TargetTableList = nullptr;
    /// The MySQL tables named after FROM or USING in that form.
    TKx_List* UsingTableList = nullptr;
    /// The second FROM clause; its Node5 is FromList.
    TKx_DummyNode* FromNode = nullptr;
    /// DELETE; an Oracle hint comment right after it becomes the statement's hint.
    TSourceToken* _stDelete = nullptr;
    TSourceToken* _stFrom = nullptr;
    /// USING of the MySQL multi-table form; when set the statement writes that form with USING.
    TSourceToken* _stUsing = nullptr;
    /// The MySQL LIMIT node, kept by the statement for its text.
    TKx_Node* LimitClause = nullptr;
    /// DB2 isolation clause.
    TKx_DummyNode* IsolationClause = nullptr;
    /// DB2 INCLUDE (column type, ...): a TKx_IncludeColumns of the dialect; nullptr when none.
    TKx_Node* IncludeColumns = nullptr;
    /// The DB2 SET assignment clause (expressions), and its SET keyword when written.
    TKx_List* AssignmentList = nullptr;
    TSourceToken* _stSet = nullptr;
    /// The SQL Server OUTPUT clause (a TMssqlOutputClause of the dialect); nullptr when none.
    TKx_Node* OutputClause = nullptr;
    TKxTopClause* TopClause = nullptr;
    /// The common table expressions and the two tokens passed with them to their analysis.
    TSourceToken* _stCteToken1 = nullptr;
    TSourceToken* _stCteToken2 = nullptr;
    TKx_List* CteList = nullptr;
    TKx_MssqlOptionClause* OptionClause = nullptr;
    /// The column list of the Access form (select items).
    TKx_List* AccessColumns = nullptr;
};

/// TKx_UpdateStmt – raw UPDATE; tag T_UpdateStmt; all fields empty at creation. The first raw
/// token is UPDATE (an Oracle hint comment right after it becomes the statement's hint).
class TKx_UpdateStmt : public TKx_Node {
public:
    explicit TKx_UpdateStmt(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_UpdateStmt"; }

    TKxVisitedAbs* Slot1 = nullptr;
    TKxVisitedAbs* Slot2 = nullptr;
    /// The assignments (expressions).
    TKx_List* SetList = nullptr;
    TKxCustomExpression* WhereCondition = nullptr;
    TKx_DummyNode* WhereNode = nullptr;
    TKxReturningClause* ReturningClause = nullptr;
    TKx_TableRef* TargetTable = nullptr;
    /// Table references and joins of the MySQL multi-table form, and the tables named after
    /// UPDATE in the SQL Server form.
    TKx_List* TargetTableList = nullptr;
    /// Table references and joins of the SQL Server FROM.
    TKx_List* FromList = nullptr;
    /// The SQL Server grammar keeps here the FROM clause holder (a TKx_DummyNode whose Node5 is
    /// FromList), made also when no FROM is written.
    TKxVisitedAbs* Slot3 = nullptr;
    TKx_Node* LimitClause = nullptr;
    TKx_DummyNode* OrderByNode = nullptr;
    TKx_DummyNode* IsolationClause = nullptr;
    /// DB2 INCLUDE (column type, ...): a TKx_IncludeColumns of the dialect; nullptr when none.
    TKx_Node* IncludeColumns = nullptr;
    /// The SQL Server OUTPUT clause (a TMssqlOutputClause of the dialect); nullptr when none.
    TKx_Node* OutputClause = nullptr;
    TKxTopClause* TopClause = nullptr;
    TSourceToken* _stCteToken1 = nullptr;
    TSourceToken* _stCteToken2 = nullptr;
    TKx_List* CteList = nullptr;
    TKx_MssqlOptionClause* OptionClause = nullptr;
};

/// TKx_InsertStmt – raw INSERT; tag T_InsertStmt; HasInto true at creation, everything else
/// empty. The first raw token is INSERT and, with HasInto, the second is INTO.
class TKx_InsertStmt : public TKx_Node {
public:
    explicit TKx_InsertStmt(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_InsertStmt"; }

    // The flags first, in the room the node base leaves at its end.
    /// INTO is written; the SQL Server grammar clears it for the forms without INTO.
    bool HasInto = true;
    /// DEFAULT VALUES.
    bool DefaultValues = false;
    /// The values of a single VALUES row (dialects other than SQL Server and MySQL).
    TKx_List* ValueList = nullptr;
    /// The query of INSERT … SELECT.
    TKx_SelectStmt* Query = nullptr;
    /// The EXECUTE source of the SQL Server form; the statement runs its doParse.
    TKx_Node* ExecNode = nullptr;
    TKxReturningClause* ReturningClause = nullptr;
    /// The table inserted into; its column-list slots hold the insert column list.
    TKx_TableRef* TargetTable = nullptr;
    /// The SQL Server grammar keeps in Slot6 the node it copied the source fields from.
    TKxVisitedAbs* Slot6 = nullptr;
    TKxVisitedAbs* Slot7 = nullptr;
    /// The assignments of the MySQL INSERT … SET form.
    TKx_List* SetColumns = nullptr;
    /// VALUES rows of SQL Server and MySQL, each a TKx_List of expressions.
    TKx_List* MultiValueList = nullptr;
    TKx_DummyNode* IsolationClause = nullptr;
    /// DB2 INCLUDE (column type, ...): a TKx_IncludeColumns of the dialect; nullptr when none.
    TKx_Node* IncludeColumns = nullptr;
    /// The source of the Oracle table-function form.
    TKx_Node* FunctionTable = nullptr;
    /// The SQL Server OUTPUT clause (a TMssqlOutputClause of the dialect); nullptr when none.
    TKx_Node* OutputClause = nullptr;
    TKxTopClause* TopClause = nullptr;
    TSourceToken* _stCteToken1 = nullptr;
    TSourceToken* _stCteToken2 = nullptr;
    TKx_List* CteList = nullptr;
    /// The source of the Oracle record form.
    TKx_Node* RecordValue = nullptr;
    /// The INTO parts (TKx_InsertIntoValue) of an Oracle multi-table INSERT.
    TKx_List* IntoValues = nullptr;
    /// The WHEN parts (TKx_InsertCondition) of an Oracle conditional multi-table INSERT.
    TKx_List* InsertConditions = nullptr;
    /// Oracle: VALUES of the table-function and record forms; ALL or FIRST of a multi-table
    /// INSERT; ELSE of its conditional form. nullptr when not written.
    TSourceToken* ValuesToken = nullptr;
    TSourceToken* AllOrFirstToken = nullptr;
    TSourceToken* ElseToken = nullptr;
    /// Oracle LOG ERRORS [INTO name] [(tag)] [REJECT LIMIT n]: a holder whose raw tokens are the
    /// clause's words, read into no tree and laid out as they stand; nullptr when not written.
    TKx_DummyNode* ErrorLoggingClause = nullptr;
};

/// TKxinsert_rest – the inserted data of an INSERT as the grammar recognised it; the INSERT
/// node copies its fields. Exactly one kind is set: rows, a query, an EXECUTE statement or
/// DEFAULT VALUES. Raw tokens: VALUES, or DEFAULT and VALUES.
class TKxinsert_rest : public TKx_Node {
public:
    explicit TKxinsert_rest(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxinsert_rest"; }

    /// The values of a single row (other dialects); nullptr here.
    TKx_List* ValueList = nullptr;
    TKxVisitedAbs* Slot1 = nullptr;
    TKx_SelectStmt* Query = nullptr;
    /// The statement wrapper of an EXECUTE source.
    TKx_Node* ExecNode = nullptr;
    bool DefaultValues = false;
    /// The VALUES rows.
    TKx_List* MultiValueList = nullptr;
    /// Oracle VALUES function(...) and VALUES record: the VALUES token and the call or the name.
    TSourceToken* ValuesToken = nullptr;
    TKx_Node* FunctionCall = nullptr;
    TKx_Node* RecordName = nullptr;
};

/// TKx_MergeStmt – raw MERGE; tag T_MergeStmt. The constructor makes two TKx_DummyNode children
/// that the node owns; MatchOrder is true at creation.
class TKx_MergeStmt : public TKx_Node {
public:
    explicit TKx_MergeStmt(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_MergeStmt"; }

    /// Visited in the order MERGE, INTO, target, USING, source, ON.
    TSourceToken* _stMerge = nullptr;
    TSourceToken* _stInto = nullptr;
    TSourceToken* _stUsing = nullptr;
    TSourceToken* _stOn = nullptr;
    TSourceToken* _stCteToken1 = nullptr;
    TSourceToken* _stCteToken2 = nullptr;
    /// Made by the constructor, owned by the node; grammars use their slots.
    TKx_DummyNode* DummyNode1 = nullptr;
    TKx_DummyNode* DummyNode2 = nullptr;
    /// The source when it is not a query (Oracle and generic forms).
    TKx_Node* SourceObject = nullptr;
    /// The source query (Oracle and generic forms).
    TKx_SelectStmt* SourceQuery = nullptr;
    /// The alias after the source.
    TKx_Node* SourceAlias = nullptr;
    TKx_TableRef* TargetTable = nullptr;
    /// The source of the SQL Server and DB2 forms; in the Oracle form, the source (which
    /// SourceObject or SourceQuery and SourceAlias hold for the walk and the text) as a table.
    TKx_TableRef* SourceTable = nullptr;
    /// The ON condition, resolved with the owner location eljoinCondition.
    TKxCustomExpression* OnCondition = nullptr;
    /// The WHEN … THEN items (TKx_Db2MergeWhenClauseItem) of the DB2 form.
    TKx_List* Db2WhenClauses = nullptr;
    /// The closing words of the DB2 form in Token1 and Token2.
    TKx_DummyNode* ElseGroup = nullptr;
    /// The two WHEN [NOT] MATCHED clauses of the Oracle and generic forms.
    TMergeMatchClause* MatchClause1 = nullptr;
    TMergeMatchClause* MatchClause2 = nullptr;
    /// True: the statement visits and writes MatchClause1 before MatchClause2; a grammar action
    /// that stores the clauses the other way round clears it.
    bool MatchOrder = true;
    /// The WHEN clauses of the SQL Server form, each with its doParse.
    TKx_List* WhenClauses = nullptr;
    TKxTopClause* TopClause = nullptr;
    /// The SQL Server OUTPUT clause (a TMssqlOutputClause of the dialect); nullptr when none.
    TKx_Node* OutputClause = nullptr;
    /// A clause visited after the output clause in the SQL Server form.
    TKx_Node* TrailingClause = nullptr;
    TKx_List* CteList = nullptr;
};

/// TKx_CreateTableStmt – raw CREATE TABLE; tag T_CreateTableStmt; all fields empty at creation.
class TKx_CreateTableStmt : public TKx_Node {
public:
    explicit TKx_CreateTableStmt(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_CreateTableStmt"; }

    /// The column names written after the table name of CREATE TABLE … AS query.
    TKx_List* NameList = nullptr;
    /// The query of CREATE TABLE … AS.
    TKx_SelectStmt* Query = nullptr;
    TKx_Attr* TableName = nullptr;
    TKxVisitedAbs* Slot1 = nullptr;
    TKxVisitedAbs* Slot2 = nullptr;
    /// Column definitions (TKxColumnDef) and table constraints (TKxConstraint).
    TKx_List* ElementList = nullptr;
    TkxTempTableType TempTableType = tttnone;
    /// Clauses the statement writes one per line, each followed by the next item's separator.
    TKx_List* ClauseList = nullptr;
    TKxVisitedAbs* Slot3 = nullptr;
    /// AS before the query (dialects other than MySQL).
    TSourceToken* _stAs = nullptr;
    /// MySQL: the words before the query in Token1 and Token2.
    TKx_DummyNode* QueryWords = nullptr;
    TKxVisitedAbs* Slot4 = nullptr;
    /// LIKE and the table it names (MySQL records the LIKE form and the name's text).
    TSourceToken* _stLike = nullptr;
    TKx_Node* LikeName = nullptr;
    TKxVisitedAbs* Slot5 = nullptr;
    /// Set when the MySQL LIKE form is written in parentheses; only whether it is set matters.
    TKxVisitedAbs* LikeParenthesised = nullptr;
    // SQL Server clauses, filled by its grammar:
    /// The storage clause after ")" (a TKx_MssqlOnFileGroupClause); nullptr when none.
    TKx_Node* StorageClause = nullptr;
    /// The temporary words (Int1 the TkxTempTableType, Token1 and Token2 the words); made also
    /// for a plain CREATE TABLE, then with kind 0 and no tokens.
    TKx_DummyNode* TemporaryClause = nullptr;
    /// The filegroup word after TEXTIMAGE_ON, and TEXTIMAGE_ON with it (Token1, Token2).
    TSourceToken* _stTextImageName = nullptr;
    TKx_DummyNode* TextImageClause = nullptr;
    /// A comma written before the closing ")" of the element list; nullptr when none.
    TSourceToken* _stTrailingComma = nullptr;
    /// Dialect clauses the statement copies or writes as they are (two clauses after the element
    /// list with the flag choosing their order, a group of four words, the DB2 table clauses);
    /// which grammar fills which is settled with the grammars.
    TKxVisitedAbs* Slot11 = nullptr;
    TKxVisitedAbs* Slot12 = nullptr;
    TKxVisitedAbs* Slot13 = nullptr;
    int32_t IntSlot1 = 0;
};

/// TKx_DropTableStmt – raw DROP TABLE; tag T_DropTableStmt; all fields empty at creation.
class TKx_DropTableStmt : public TKx_Node {
public:
    explicit TKx_DropTableStmt(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_DropTableStmt"; }

    TKxVisitedAbs* Slot1 = nullptr;
    TKxVisitedAbs* Slot2 = nullptr;
    TKxVisitedAbs* Slot3 = nullptr;
    TKxVisitedAbs* Slot4 = nullptr;
    TKxVisitedAbs* Slot5 = nullptr;
    TkxTempTableType TempTableType = tttnone;
    TKxVisitedAbs* Slot6 = nullptr;
    /// Name tokens of the MySQL form with several tables; the statement makes a table per name.
    TKx_List* TableNameList = nullptr;
    TKx_Attr* TableName = nullptr;
    /// Oracle CASCADE CONSTRAINTS and PURGE after the name; nullptr when not written.
    TSourceToken* _stCascade = nullptr;
    TSourceToken* _stConstraints = nullptr;
    TSourceToken* _stPurge = nullptr;
};

/// TKx_alterTableStmt – raw ALTER TABLE; tag T_AlterTableStmt; all fields empty at creation.
class TKx_alterTableStmt : public TKx_Node {
public:
    explicit TKx_alterTableStmt(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_alterTableStmt"; }

    TSourceToken* _stAlter = nullptr;
    TSourceToken* _stTable = nullptr;
    TKx_Attr* TableName = nullptr;
    /// SQL Server SET ( ... ): SET and the parentheses; the words between belong to no node.
    TSourceToken* _stSet = nullptr;
    TSourceToken* _stSetLeftParen = nullptr;
    TSourceToken* _stSetRightParen = nullptr;
    TKxVisitedAbs* Slot6 = nullptr;
    TKxVisitedAbs* Slot7 = nullptr;
    /// The options (TKxAlterTableOption) of the statement.
    TKx_List* AlterOptions = nullptr;
    TKxVisitedAbs* Slot8 = nullptr;
    TKxVisitedAbs* Slot9 = nullptr;
    /// Oracle ENABLE / DISABLE clauses after the actions (a _TOracleEnable_disable_clause).
    TKx_Node* EnableDisableClause = nullptr;
};

/// TKxAlterTableOption – one action of ALTER TABLE; tag T_AlterTableOption; all fields empty at
/// creation. AlterTableOptionType says which fields carry the action; the fields here are those
/// the SQL Server grammar fills. Its binding, text, walk and layout live with the ALTER TABLE
/// statement (statements/altertablestatement.cpp).
class TKxAlterTableOption : public TKx_Node {
public:
    explicit TKxAlterTableOption(TKxComponent* AOwner = nullptr);
    ~TKxAlterTableOption() override;
    const char* ClassName() const override { return "TKxAlterTableOption"; }

    /// Binds the action for `statement`: column definitions become ColumnDefs, constraints are
    /// resolved into Constraints, the names it touches are marked. 0, or -1 when binding raised.
    int DoParse(TCustomSqlStatement* statement);
    /// The action's words as written, joined by single blanks.
    WideString GetAsText() override;
    /// The action's tokens in written order.
    void Iterate(TKxVisitorAbs* visitor) override;
    /// The constraints of an ADD of constraints, each indented by IdentLen when it starts a line.
    void p3_subnode() override;

    // Set by DoParse:
    /// One field per column definition (owned by the action); made with the action.
    std::unique_ptr<TKxFieldList> ColumnDefs;
    /// The resolved constraints of the action, in order; not owning.
    std::unique_ptr<TKxConstraintList> Constraints;

    TKxAlterTableOptionType AlterTableOptionType = atoAddColumn;
    /// atoAlterColumn: the column as a qualified name.
    TKx_Attr* NameAttr = nullptr;
    /// atoAddColumn, atoModifyColumn: the column definitions (TKxColumnDef).
    TKx_List* ElementList = nullptr;
    /// ADD or MODIFY (also ADD of ALTER COLUMN ... ADD ROWGUIDCOL).
    TSourceToken* AddToken = nullptr;
    /// DROP (also DROP of ALTER COLUMN ... DROP ROWGUIDCOL).
    TSourceToken* DropToken = nullptr;
    TSourceToken* AlterToken = nullptr;
    /// CHECK or NOCHECK of WITH CHECK / WITH NOCHECK ADD.
    TSourceToken* CheckToken = nullptr;
    /// atoDropConstraint: CONSTRAINT and the name.
    TSourceToken* ConstraintToken = nullptr;
    TSourceToken* ConstraintName = nullptr;
    /// atoAlterColumn: COLUMN and the column name.
    TSourceToken* AlterColumnKeyword = nullptr;
    TSourceToken* AlterColumnName = nullptr;
    /// ROWGUIDCOL of ALTER COLUMN ... ADD / DROP ROWGUIDCOL.
    TSourceToken* ColumnPropertyToken = nullptr;
    /// atoAlterColumn: the new data type (TKx_TypeName).
    TKx_Node* NewDataType = nullptr;
    /// COLLATE and the name (Token1, Token2); nullptr when none.
    TKx_DummyNode* CollateClause = nullptr;
    /// NULL, or NOT and NULL (Token1, Token2); nullptr when none.
    TKx_DummyNode* NullClause = nullptr;
    /// atoAddConstraint: the table constraints (TKxConstraint).
    TKx_List* MssqlConstraintList = nullptr;
    /// WITH of WITH CHECK / WITH NOCHECK ADD.
    TSourceToken* WithToken = nullptr;
    /// atoDropColumn: one holder per item (Token1 COLUMN or nullptr, Token2 the name, Node1 the
    /// name as a TKx_Attr), each later one with its comma as separator.
    TKx_List* MssqlDropItems = nullptr;
    /// atoCheckConstraint: the keywords as raw tokens, Node5 the names (nullptr with ALL).
    TKx_DummyNode* CheckConstraintClause = nullptr;
    /// atoMssqlEnableTrigger: the keywords as raw tokens, Node5 the names (nullptr with ALL).
    TKx_DummyNode* TriggerClause = nullptr;
    // Oracle actions; nullptr when the action has no such part.
    /// atoOraclePhysicalAttrs: one physical attribute; atoOracleLogClause: the logging clause.
    TKx_Node* PhysicalAttribute = nullptr;
    TKx_Node* LoggingClause = nullptr;
    /// atoOracleTableP: CACHE, NOCACHE, MONITORING or NOMONITORING; PARALLEL or NOPARALLEL and
    /// the degree; RENAME, TO and the new name (RENAME and TO also of RENAME CONSTRAINT).
    TSourceToken* TablePropertyToken = nullptr;
    TSourceToken* ParallelToken = nullptr;
    TSourceToken* ParallelDegree = nullptr;
    TSourceToken* RenameToken = nullptr;
    TSourceToken* ToToken = nullptr;
    TSourceToken* NewName = nullptr;
    /// ADD ( ... ) and MODIFY ( ... ): the parentheses, set together with IsParenthesised.
    TSourceToken* LeftParenToken = nullptr;
    TSourceToken* RightParenToken = nullptr;
    bool IsParenthesised = false;
    /// MODIFY column-definition without parentheses: the one definition (TKxColumnDef).
    TKx_Node* ColumnDef = nullptr;
    /// SET UNUSED and the DROP column forms: Int2 the form (1 to 6), Token1 ... the words,
    /// Node5 a column list, Node1 and Node2 the CASCADE / INVALIDATE and CHECKPOINT holders.
    TKx_DummyNode* DropColumnNode = nullptr;
    /// RENAME COLUMN: RENAME, COLUMN, the old name, TO, the new name in Token1 to Token5; the
    /// old name is NameAttr, the new one SecondColumnName.
    TKx_DummyNode* RenameColumnNode = nullptr;
    TKx_Attr* SecondColumnName = nullptr;
    /// ADD of constraints: the inline constraints, or the one out-of-line key constraint.
    TKx_List* InlineConstraints = nullptr;
    TKx_Node* OutOfLineConstraint = nullptr;
    /// MODIFY CONSTRAINT name [state]: MODIFY and the state (ConstraintToken, ConstraintName).
    TSourceToken* ModifyToken = nullptr;
    TKx_Node* ConstraintState = nullptr;
    /// DROP PRIMARY KEY, DROP UNIQUE (columns), DROP CONSTRAINT name CASCADE.
    TSourceToken* PrimaryToken = nullptr;
    TSourceToken* KeyToken = nullptr;
    TSourceToken* UniqueToken = nullptr;
    TKx_List* DropUniqueColumns = nullptr;
    TSourceToken* CascadeToken = nullptr;
    /// CASCADE / KEEP INDEX / DROP INDEX after DROP PRIMARY KEY or DROP UNIQUE.
    TKx_Node* CascadeIndexClause = nullptr;
};

/// TKx_CreateViewSqlStatement – raw CREATE VIEW; tag T_CreateViewStmt; all fields empty at
/// creation.
class TKx_CreateViewSqlStatement : public TKx_Node {
public:
    explicit TKx_CreateViewSqlStatement(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_CreateViewSqlStatement"; }

    TKx_Attr* ViewName = nullptr;
    TForceOptionType ForceOption = fotNone;
    TReplaceOptionType ReplaceOption = rotNone;
    TKxVisitedAbs* Slot1 = nullptr;
    TKx_SelectStmt* Query = nullptr;
    /// The view's column names.
    TKx_List* ColumnList = nullptr;
    /// The parenthesised column list; its Node5 is ColumnList.
    TKx_DummyNode* ColumnListNode = nullptr;
    /// The Oracle view clauses, at most one set, filled by SetViewClause; the statement runs the
    /// DoParse of the alias clause.
    TKx_Node* ViewAliasClause = nullptr;
    TKx_Node* ObjectViewClause = nullptr;
    TKx_Node* XmlTypeViewClause = nullptr;
    TViewRestrictionType ViewRestriction = vrtNone;
    WideString RestrictionConstraintName;
    TKxVisitedAbs* Slot2 = nullptr;
    /// The words of the restriction as raw tokens.
    TKx_DummyNode* RestrictionNode = nullptr;
    /// Kept by the statement as they are.
    TKxVisitedAbs* Slot3 = nullptr;
    TKxVisitedAbs* Slot4 = nullptr;
    TKxVisitedAbs* Slot5 = nullptr;
    /// The SQL Server WITH view attributes.
    TKx_Node* ViewAttributes = nullptr;

    /// Clears the three view-clause fields, then stores `node` in the one its tag names
    /// (T_OracleXMLType_view_clause, T_OracleObject_view_clause, T_OracleViewAliasClause); a
    /// nullptr or any other tag leaves all three empty.
    void SetViewClause(TKx_Node* node);
    /// Oracle FORCE or NOFORCE; nullptr when not written.
    TSourceToken* _stForce = nullptr;
    /// Oracle EDITIONING; nullptr when not written.
    TSourceToken* _stEditioning = nullptr;
};

/// TKx_DropViewSqlStatement – raw DROP VIEW; tag T_DropViewStmt.
class TKx_DropViewSqlStatement : public TKx_Node {
public:
    explicit TKx_DropViewSqlStatement(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_DropViewSqlStatement"; }

    /// The statement takes its text as the view name.
    TKx_Node* ViewName = nullptr;
    bool Cascade = false;
};

/// TKx_CreateIndexSqlStatement – raw CREATE INDEX; tag T_CreateIndexStmt; all fields empty at
/// creation.
class TKx_CreateIndexSqlStatement : public TKx_Node {
public:
    explicit TKx_CreateIndexSqlStatement(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_CreateIndexSqlStatement"; }

    TKx_Node* IndexName = nullptr;
    TKx_Attr* TableName = nullptr;
    /// The index columns.
    TKx_List* ElementList = nullptr;
    /// The option of the kind word (ctoUnique, ctoBitmap, ctoXML …).
    TCreateIndexOption IndexKind = ctoNone;
    TSourceToken* _stIndexKind = nullptr;
    TKxVisitedAbs* Slot1 = nullptr;
    /// CLUSTERED or NONCLUSTERED.
    TSourceToken* _stClustered = nullptr;
    /// The SQL Server clause written after the column list.
    TKx_Node* ClauseAfterColumns = nullptr;
    /// The Oracle index element, whose DoParse the statement runs.
    TKx_Node* IndexElement = nullptr;
    TSourceToken* _stOn = nullptr;
    /// FOR and JOIN of the SQL Server join index (CREATE JOIN INDEX i FOR joined table).
    TSourceToken* _stFor = nullptr;
    TSourceToken* _stJoin = nullptr;
    TSourceToken* _stCreate = nullptr;
    TSourceToken* _stIndex = nullptr;
    /// Around the index columns.
    TSourceToken* _stLeftParen = nullptr;
    TSourceToken* _stRightParen = nullptr;
    TKxVisitedAbs* Slot4 = nullptr;
    /// A table expression the statement analyses as a join.
    TKx_JoinExpr* JoinClause = nullptr;
    /// The Oracle index properties (a _TOracleIndexProperties); nullptr when none.
    TKx_Node* IndexProperties = nullptr;
};

/// TKx_DropIndexSqlStatement – raw DROP INDEX; tag T_DropIndexStmt.
class TKx_DropIndexSqlStatement : public TKx_Node {
public:
    explicit TKx_DropIndexSqlStatement(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_DropIndexSqlStatement"; }

    /// Its text is the index name.
    TKx_Node* IndexName = nullptr;
    bool WithForce = false;
};

/// TKx_CreateDatabaseStmt – raw CREATE DATABASE; tag T_CreateDatabaseStmt; all fields empty.
class TKx_CreateDatabaseStmt : public TKx_Node {
public:
    explicit TKx_CreateDatabaseStmt(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_CreateDatabaseStmt"; }

    TKxVisitedAbs* Slot1 = nullptr;
    TKxVisitedAbs* Slot2 = nullptr;
    TKxVisitedAbs* Slot3 = nullptr;
    TKxVisitedAbs* Slot4 = nullptr;
    TKxVisitedAbs* Slot5 = nullptr;
    /// The database name; the statement marks it ttobjDatabase and reports it.
    TSourceToken* _stDatabaseName = nullptr;
    TKxVisitedAbs* Slot6 = nullptr;
    TKxVisitedAbs* Slot7 = nullptr;
};

}  // namespace zant
