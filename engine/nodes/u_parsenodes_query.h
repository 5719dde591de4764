// The raw query node TKx_SelectStmt, which only collects the clauses a grammar recognised for
// the SELECT statement to read, with the routines that file trailing clauses into it; its select
// items, its locking clause, and the table reference and join qualifier nodes of the FROM list.
// None of them writes text of its own: their text is the node base's.
#pragma once

#include <cstdint>

#include "core/kxnode.h"

namespace zant {

class TKxCustomExpression;
class TKxTopClause;
class TKx_AliasClause;
class TKx_DummyNode;
class TKx_MssqlPivotTable;
class TKx_SelectDistinct;
class TKx_TableSample;
class TKx_ValueClause;
class TKx_hierarchial_query_clause;
class TKx_MssqlOptionClause;
class TKx_SelectLimitClause;
class TKx_for_update_clause;

/// TKx_SelectStmt – one query block, or one set operation over two query blocks (SetType not
/// sltNone; LeftQuery and RightQuery set by the parser's yaccmakeSetOp); tag T_SelectStmt. All
/// fields nullptr / 0 at creation. The SELECT statement builds its model from these fields.
class TKx_SelectStmt : public TKx_Node {
public:
    explicit TKx_SelectStmt(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_SelectStmt"; }

    /// DISTINCT / ALL / UNIQUE.
    TKx_SelectDistinct* DistinctClause = nullptr;
    /// The TOP clause object of the statement model, built by the grammar.
    TKxTopClause* TopClause = nullptr;
    /// Targets of SELECT … INTO, and the INTO clause (its Node5 is IntoList).
    TKx_List* IntoList = nullptr;
    TKx_DummyNode* IntoNode = nullptr;
    int32_t IntSlot1 = 0;
    int32_t IntSlot2 = 0;
    /// The select items (TKx_ResTarget).
    TKx_List* SelectList = nullptr;
    /// FROM items: table references (T_TableRef) and joins (T_JoinExpr); the FROM clause.
    TKx_List* FromList = nullptr;
    TKx_DummyNode* FromNode = nullptr;
    /// WHERE condition; its raw tokens WHERE, or WHERE CURRENT OF cursor.
    TKxCustomExpression* WhereCondition = nullptr;
    TKx_DummyNode* WhereNode = nullptr;
    /// GROUP BY items; the statement builds a GROUP BY only when the list is set. Raw tokens
    /// GROUP and BY, Token3 a further word, Node5 the item list, Token4 and Token5 trailing words.
    TKx_List* GroupByList = nullptr;
    TKx_DummyNode* GroupByNode = nullptr;
    /// HAVING condition; the first raw token of HavingNode is HAVING.
    TKxCustomExpression* HavingCondition = nullptr;
    TKx_DummyNode* HavingNode = nullptr;
    /// CONNECT BY / START WITH.
    TKx_hierarchial_query_clause* HierarchicalClause = nullptr;
    /// The SELECT keyword (also the first raw token).
    TSourceToken* _stSelect = nullptr;
    /// ORDER BY items (TKx_SortGroupBy); the clause with raw tokens ORDER [SIBLINGS] BY, Node5 the
    /// item list, Node1 the clause after the list.
    TKx_List* OrderByList = nullptr;
    TKx_DummyNode* OrderByNode = nullptr;
    /// SQL Server OPTION (...).
    TKx_MssqlOptionClause* OptionClause = nullptr;
    /// LIMIT; its LIMIT keyword is written and visited by the statement, not by the clause.
    TKx_SelectLimitClause* LimitClause = nullptr;
    /// The clause after the ORDER BY list (also Node1 of OrderByNode).
    TKx_Node* OrderByTrailer = nullptr;
    TKx_Node* NodeSlot1 = nullptr;
    int32_t IntSlot3 = 0;
    /// FOR UPDATE and its variants.
    TKx_for_update_clause* ForUpdateClause = nullptr;
    /// SQL Server FOR BROWSE / FOR XML (tag T_MssqlForClause).
    TKx_Node* ForClause = nullptr;
    /// SQL Server COMPUTE.
    TKx_Node* ComputeClause = nullptr;
    /// sltNone for a plain query block, else the set operation.
    TSelectSetType SetType = sltNone;
    /// ALL (or a like word) after the set operator; UNION, EXCEPT, INTERSECT, MINUS.
    TSourceToken* _stSetQualifier = nullptr;
    TSourceToken* _stSetOperator = nullptr;
    /// The operands of a set operation.
    TKx_SelectStmt* LeftQuery = nullptr;
    TKx_SelectStmt* RightQuery = nullptr;
    int32_t IntSlot4 = 0;
    bool BoolSlot1 = false;
    /// Two INTO flags copied to the statement.
    bool IntoOption1 = false;
    bool IntoOption2 = false;
    /// Counters the grammar keeps while it wraps query blocks; with a sum of 1 or more the
    /// statement takes the first keyword from raw token 2 × sum, else from the first raw token.
    int32_t KeywordOffset1 = 0;
    int32_t KeywordOffset2 = 0;
    /// DB2 FETCH FIRST, OPTIMIZE FOR and isolation clauses.
    TKx_DummyNode* FetchFirstClause = nullptr;
    TKx_DummyNode* OptimizeForClause = nullptr;
    TKx_DummyNode* IsolationClause = nullptr;
    /// Passed with CteList to the statement's common-table-expression analysis.
    TSourceToken* _stCteToken1 = nullptr;
    TSourceToken* _stCteToken2 = nullptr;
    /// Common table expressions (WITH).
    TKx_List* CteList = nullptr;
    TKx_Node* NodeSlot2 = nullptr;
    /// A VALUES query.
    TKx_ValueClause* ValueClause = nullptr;
    /// WITH READ ONLY / WITH CHECK OPTION of a subquery.
    TKx_DummyNode* SubqueryRestrictionClause = nullptr;
    /// MySQL select options.
    TKx_Node* MySQLSelectHints = nullptr;
    /// The DB2 trailing clauses as one list.
    TKx_List* TrailingClauses = nullptr;

    /// Files the DB2 trailing clauses: stores the list, numbers its items from 1 (NodeDummyTag),
    /// and files FOR UPDATE, FOR BROWSE/XML, isolation (first token code 291) and OPTIMIZE FOR
    /// items; later items of one kind replace earlier ones.
    void setRead_update_optimize_isolation(TKx_List* list);
};

/// Token code of the first word of a DB2 isolation clause (WITH).
inline constexpr int32_t kDb2IsolationClauseCode = 291;

/// Files the trailing clauses of a query block: the ORDER BY list, the locking clause (FOR UPDATE
/// or SQL Server FOR BROWSE/XML) and the LIMIT clause. Nothing for a nullptr query. Raises
/// EKxError "Multiple ORDER BY clauses not allowed" or "Multiple FOR UPDATE clauses not allowed"
/// when the query already has one. `unused` is not read.
void insertSelectOptions(TKx_SelectStmt* query, TKx_List* orderByList, TKx_Node* lockingClause,
                         TKx_SelectLimitClause* limitClause, TKx_Node* unused);

/// TKx_for_update_clause – FOR UPDATE [OF columns] [NOWAIT | WAIT n] and its variants; tag
/// T_for_update_clause. The SELECT statement maps UpdateKind to its own FOR UPDATE object.
class TKx_for_update_clause : public TKx_Node {
public:
    explicit TKx_for_update_clause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_for_update_clause"; }

    /// The OF columns; nullptr when none.
    TKx_List* ColumnList = nullptr;
    /// Str1 the word NOWAIT or WAIT, Int1 the wait time; nullptr when none.
    TKx_DummyNode* WaitOption = nullptr;
    /// The form of the clause, 1 to 4; 0 at creation.
    int32_t UpdateKind = 0;
};

/// TKx_ResTarget – one select item, or one value of a row of a table value constructor; tag
/// T_ResTarget.
class TKx_ResTarget : public TKx_Node {
public:
    explicit TKx_ResTarget(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_ResTarget"; }

    // The small fields first, in the room the node base leaves at its end.
    int32_t IntSlot1 = 0;
    /// True exactly when the grammar attached AliasClause.
    bool HasAlias = false;
    /// An alias as a single token; no grammar sets it; a reader that finds it takes its text as
    /// the item's alias.
    TSourceToken* _stName = nullptr;
    /// The item's expression (for a bare column, the one yaccmakeAttrExprFromColId makes).
    TKxCustomExpression* Expression = nullptr;
    /// The alias with its own AS token; nullptr when none.
    TKx_AliasClause* AliasClause = nullptr;
};

/// TKx_TableRef – one table reference of a FROM list, a DML target or a join; tag T_TableRef.
/// The FROM analysis dispatches on TableSource's tag and copies the slots it names into its table
/// object; the grammars of other dialects fill the unnamed slots.
class TKx_TableRef : public TKx_Node {
public:
    explicit TKx_TableRef(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_TableRef"; }

    // The flags first, in the room the node base leaves at its end (a statement makes one of
    // these for every table it names).
    /// True at creation; the grammars clear it for references built without hints.
    bool HasHints = true;
    /// The alias follows the hint list (the SQL Server MERGE target: WITH (hints) AS x).
    bool AliasAfterHints = false;
    /// Oracle TABLE ( ... ) or ONLY ( ... ): the keyword and the parentheses around the source.
    bool IsCollection = false;
    /// Oracle UPDATE t (a, b): the parenthesised list after the name is its argument list
    /// (ListSlot1).
    bool BoolSlot3 = false;
    /// The table expression: a qualified name, a raw SELECT node, a raw MERGE node, a function
    /// call, a table value constructor, a DML table reference, a full-text table, an OPENROWSET.
    TKx_Node* TableSource = nullptr;
    /// SQL Server table hints.
    TKx_List* TableHints = nullptr;
    TKx_AliasClause* AliasClause = nullptr;
    /// SQL Server TABLESAMPLE.
    TKx_TableSample* TableSample = nullptr;
    /// The parenthesised column list of an INSERT target.
    TSourceToken* ColumnListLeftParen = nullptr;
    TSourceToken* ColumnListRightParen = nullptr;
    TKx_List* TargetColumns = nullptr;
    TKx_MssqlPivotTable* PivotClause = nullptr;
    TKx_List* ListSlot1 = nullptr;
    /// Oracle: the flashback clause (AS OF ..., VERSIONS BETWEEN ...), the PX_GRANULE clause and
    /// the partition extension of a subquery; nullptr when absent.
    TKx_Node* FlashbackClause = nullptr;
    TKx_Node* PxGranuleClause = nullptr;
    TKx_Node* PartitionExtensionClause = nullptr;
    /// The keyword and the parentheses of IsCollection.
    TSourceToken* CollectionKeyword = nullptr;
    TSourceToken* CollectionLeftParen = nullptr;
    TSourceToken* CollectionRightParen = nullptr;
    /// Oracle PIVOT or UNPIVOT applied to this reference (a TKx_PivotTable); nullptr when none.
    TKx_Node* OraclePivotTable = nullptr;
    /// Oracle XMLTABLE: a holder whose raw tokens are "(", the words inside (read without the
    /// grammar, laid out as they stand) and ")"; nullptr for other references.
    TKx_DummyNode* WordsAsWritten = nullptr;
};

/// TKx_JoinQual – the ON or USING part of a join; tag T_joinqual. Its raw tokens are the clause's
/// keyword and punctuation tokens.
class TKx_JoinQual : public TKx_Node {
public:
    explicit TKx_JoinQual(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_JoinQual"; }

    /// A TSelectJoinQual value: sjqUsing or sjqOn; 0 at creation.
    int32_t QualKind = 0;
    /// The column names of USING (...).
    TKx_List* UsingColumns = nullptr;
    /// The ON condition.
    TKxCustomExpression* OnCondition = nullptr;
};

}  // namespace zant
