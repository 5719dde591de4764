// Constraints and column definitions of CREATE TABLE, ALTER TABLE and table variables: the column
// or table constraint TKxConstraint, the REFERENCES clause TKxConstraintRefClause with its
// referenced columns, the column definition TKxColumnDef, and the two lists (with enumerators)
// that the table statements keep them in. Text, pretty text, walk, object reporting and the
// layout step of the PRIMARY KEY column list live here; the table statements write the rest.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/kxnode.h"

namespace zant {

class TKx_Attr;
class TKx_AttrList;
class TKx_DummyNode;
class TKx_TypeName;
class TKxCustomExpression;
class TKxConstraintRefClause;
class TKxConstraintColumn;
class TKxConstraintEnumerator;
class TKxConstraintColumnEnumerator;

/// TKxConstraint – one column or table constraint of any dialect; tag T_Constraint. Built by a
/// grammar action with kind, level and parts set at once; the parser's object tree owns it.
/// The keyword fields start as tokens the node owns (the CONSTRAINT word and the name with empty
/// text, the others with their keyword text); a grammar replaces each with the source token when
/// the source has one. An unnamed constraint's text therefore begins with two blanks, which the
/// column constraint lists use as their separator.
class TKxConstraint : public TKx_Node {
public:
    explicit TKxConstraint(TKxComponent* AOwner = nullptr);
    ~TKxConstraint() override;
    const char* ClassName() const override { return "TKxConstraint"; }

    // Set by grammar actions:
    /// The REFERENCES clause of FOREIGN KEY and REFERENCES; nullptr when none.
    TKxConstraintRefClause* RefClause = nullptr;
    /// The key columns as qualified names, filled by doParse from ColumnList (not owning them);
    /// owned by the constraint; nullptr until GetColumnNameList makes it.
    std::unique_ptr<TKx_AttrList> ColumnNameList;
    /// Slot of the grammars; 0 at creation.
    int32_t IntSlot1 = 0;
    /// The text of the constraint's name; empty when unnamed.
    WideString ConstraintName;
    TKxConstraintType ConstraintType = ctUnknown;
    TKxConstraintLevel ConstraintLevel = clColumn;
    /// The key columns (qualified names) as the grammar built them; nullptr when none.
    TKx_List* ColumnList = nullptr;
    /// The CHECK condition or the DEFAULT value; nullptr when none.
    TKxCustomExpression* Expression = nullptr;
    TSourceToken* _stCollationName = nullptr;  ///< collation name of COLLATE
    /// CONSTRAINT and the name; owned tokens with empty text until a grammar stores real ones.
    TSourceToken* _stConstraint = nullptr;
    TSourceToken* _stConstraintName = nullptr;
    /// Keywords; owned tokens with their keyword text at creation ("default " with its blank).
    TSourceToken* _stNot = nullptr;
    TSourceToken* _stNull = nullptr;
    TSourceToken* _stUnique = nullptr;
    TSourceToken* _stPrimary = nullptr;
    TSourceToken* _stKey = nullptr;
    TSourceToken* _stCheck = nullptr;
    TSourceToken* _stLeftParen = nullptr;
    TSourceToken* _stRightParen = nullptr;
    TSourceToken* _stDefault = nullptr;
    TSourceToken* _stReferences = nullptr;
    TSourceToken* _stIdentity = nullptr;
    TSourceToken* _stCollate = nullptr;
    TSourceToken* _stIndex = nullptr;
    TSourceToken* _stAutoIncrement = nullptr;
    TSourceToken* _stRowGuidCol = nullptr;   ///< ROWGUIDCOL
    TSourceToken* _stComment = nullptr;      ///< MySQL COMMENT
    TSourceToken* _stCommentText = nullptr;  ///< its string
    TSourceToken* _stForeign = nullptr;      ///< owned token "foreign" at creation
    TSourceToken* _stUniqueKind = nullptr;   ///< word after UNIQUE (KEY, INDEX)
    TSourceToken* _stIndexName = nullptr;    ///< name of the key or index
    /// The three words of the index type (Token1 … Token3); nullptr when none.
    TKx_DummyNode* IndexTypeGroup = nullptr;
    TSourceToken* _stClustered = nullptr;  ///< CLUSTERED or NONCLUSTERED
    TSourceToken* _stFor = nullptr;        ///< FOR column of a DEFAULT constraint
    TSourceToken* _stForColumn = nullptr;
    TSourceToken* _stFullText = nullptr;
    TSourceToken* _stSpatial = nullptr;
    /// DB2 LOB option words, written in the order 1, 3, 2, 4.
    TSourceToken* _stLob1 = nullptr;
    TSourceToken* _stLob2 = nullptr;
    TSourceToken* _stLob3 = nullptr;
    TSourceToken* _stLob4 = nullptr;
    /// DB2 DATALINK options; Node1 holds the nested group A (its Node1 group B, its Node2 more
    /// words).
    TKx_DummyNode* DatalinkGroup = nullptr;
    /// Storage clause written after UNIQUE and PRIMARY KEY (ON filegroup); nullptr when none.
    TKx_Node* OnClause = nullptr;
    /// Index options after UNIQUE and PRIMARY KEY: Int1 1 is four words, Int1 2 a word, an option
    /// list in Node5 and a closing word; nullptr when none.
    TKx_DummyNode* IndexOptionGroup = nullptr;
    TKx_Node* GeneratedColumnSpec = nullptr;  ///< DB2 generated-column clause
    /// DB2 INLINE LENGTH and COMPRESS SYSTEM DEFAULT words (Token1 … Token3).
    TKx_DummyNode* InlineLengthGroup = nullptr;
    TKx_DummyNode* CompressGroup = nullptr;
    TKx_Node* CheckTrailer = nullptr;  ///< clause written after CHECK (...)
    /// IDENTITY (seed, increment); nullptr when written without them.
    TKx_Node* IdentitySeed = nullptr;
    TKx_Node* IdentityIncrement = nullptr;
    /// The comma between seed and increment; "," is written when nullptr.
    TSourceToken* _stIdentityComma = nullptr;
    TSourceToken* _stWith = nullptr;  ///< WITH VALUES of a DEFAULT constraint
    TSourceToken* _stValues = nullptr;
    /// NOT FOR REPLICATION (Token1 … Token3); nullptr when none.
    TKx_DummyNode* NotForReplicationGroup = nullptr;
    /// Constraint state written after every kind; nullptr when none.
    TKx_Node* TrailingNode = nullptr;

    /// ColumnNameList, made empty on first use.
    TKx_AttrList* GetColumnNameList();
    void SetRefClause(TKxConstraintRefClause* clause) { RefClause = clause; }

    /// AssignedText when set; else the CONSTRAINT words, the kind's form and the trailing state.
    WideString GetAsText() override;
    /// The same from pretty texts, the trailing state on a line of its own after 11 blanks;
    /// ignores AssignedText.
    WideString GetAsPrettyText() override;
    /// Visits the CONSTRAINT words, then exactly what the text writes, in text order.
    void Iterate(TKxVisitorAbs* visitor) override;
    /// Marks and reports the objects the constraint names (index name, key columns, referenced
    /// table and columns, names inside CHECK and DEFAULT). Nothing unless `statement` is a
    /// statement. Raises nothing; may run more than once.
    void doParse(TKxComponent* sender, TKx_Node* statement, TKxOwnerLocation location);
    /// A table-level PRIMARY KEY of two or more columns puts "(" and ")" on lines of their own,
    /// indented by IdentLen, and lays the column list out between them.
    void p3_space() override;
    void p3_subnode() override;
    void p3_linebreak() override {}
    void DoMarkField() {}

private:
    WideString buildText(bool pretty);
    /// A new token owned by the node with `text`.
    TSourceToken* ownToken(const char16_t* text, TTokenType type);
};

/// TKxConstraintColumn – one referenced column of a REFERENCES clause; tag T_ConstraintColumn.
/// Created by TKxConstraintRefClause::doParse, owned by the clause.
class TKxConstraintColumn : public TKx_Node {
public:
    explicit TKxConstraintColumn(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxConstraintColumn"; }

    /// The column's qualified name; not owned; nullptr when none.
    TKx_Attr* ColumnAttr = nullptr;
    /// A word written after the name; nullptr when none.
    TSourceToken* _stColumnTrailer = nullptr;

    /// The name's text, then a blank and the trailer when set.
    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// TKxConstraintList – the constraints of a column or a table, in order. No tag; made without an
/// owner, so its creator frees it. Owns (frees) its items only when created owning.
class TKxConstraintList : public TKx_Node {
public:
    explicit TKxConstraintList(bool owns);
    ~TKxConstraintList() override;
    const char* ClassName() const override { return "TKxConstraintList"; }

    /// Whether removing, clearing or freeing the list frees the items.
    bool OwnsObjects = false;

    int Add(TKxConstraint* item);
    /// Inserts before index (appends past the end).
    void Insert(int index, TKxConstraint* item);
    /// Drops the item at index, freeing it when the list owns it; nothing for a bad index.
    void Remove(int index);
    /// Takes the item out without freeing it; nullptr for a bad index.
    TKxConstraint* Extract(int index);
    TKxConstraint* ExtractFirst() { return Extract(0); }
    TKxConstraint* First() const { return GetConstraint(0); }
    /// The item at a zero-based index; nullptr for a bad index.
    TKxConstraint* GetConstraint(int index) const;
    /// -1 when absent.
    int IndexOf(const TKxConstraint* item) const;
    int Count() const { return static_cast<int>(Items_.size()); }
    /// Empties the list, freeing the items only when owning.
    void Clear();
    /// Empties the list and frees the items whether it owns them or not.
    void ClearAndFree();
    /// A new enumerator over this list; the caller frees it.
    std::unique_ptr<TKxConstraintEnumerator> GetEnumerator();

    /// The constraints' texts with nothing between them; after a table-level constraint that is
    /// not the last, the next one's separator when set.
    WideString GetAsText() override;
    /// The pretty texts; after a table-level constraint that is not the last, the next one's
    /// separator and a line break, or one blank when it has none.
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;

private:
    std::vector<TKxConstraint*> Items_;
};

/// TKxConstraintColumnList – the referenced columns of a REFERENCES clause. No tag; made without
/// an owner. Owns its items only when created with a non-zero flag.
class TKxConstraintColumnList : public TKx_Node {
public:
    explicit TKxConstraintColumnList(int owns);
    ~TKxConstraintColumnList() override;
    const char* ClassName() const override { return "TKxConstraintColumnList"; }

    bool OwnsObjects = false;

    int Add(TKxConstraintColumn* item);
    void Insert(int index, TKxConstraintColumn* item);
    /// Drops the item at index, freeing it when the list owns it; nothing for a bad index.
    void Remove(int index);
    TKxConstraintColumn* Extract(int index);
    /// The item at a zero-based index; nullptr for a bad index.
    TKxConstraintColumn* GetValue(int index) const;
    int IndexOf(const TKxConstraintColumn* item) const;
    int Count() const { return static_cast<int>(Items_.size()); }
    /// Empties the list, freeing the items only when owning.
    void Clear();
    std::unique_ptr<TKxConstraintColumnEnumerator> GetEnumerator();

    /// The items' plain texts joined by "," with no blanks; empty for no items.
    WideString GetAsText() override;
    /// The items' plain texts, each but the last followed by the next item's separator (pretty).
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;

private:
    std::vector<TKxConstraintColumn*> Items_;
};

/// TKxConstraintEnumerator – walks a TKxConstraintList from index -1; the caller frees it.
class TKxConstraintEnumerator {
public:
    explicit TKxConstraintEnumerator(const TKxConstraintList* list) : List(list) {}
    /// Advances and answers true while the index is below Count − 1; else false, index kept.
    bool MoveNext();
    TKxConstraint* GetCurrent() const;

    const TKxConstraintList* List = nullptr;
    int Index = -1;
};

/// TKxConstraintColumnEnumerator – walks a TKxConstraintColumnList the same way.
class TKxConstraintColumnEnumerator {
public:
    explicit TKxConstraintColumnEnumerator(const TKxConstraintColumnList* list) : List(list) {}
    bool MoveNext();
    TKxConstraintColumn* GetCurrent() const;

    const TKxConstraintColumnList* List = nullptr;
    int Index = -1;
};

/// TKxConstraintRefClause – REFERENCES table [(columns)] [ON DELETE / ON UPDATE …] [MATCH …];
/// no tag is set. Built by grammar actions; the parser's object tree owns it. Its pretty text is
/// its plain text, with or without its printer.
class TKxConstraintRefClause : public TKx_Node {
public:
    explicit TKxConstraintRefClause(TKxComponent* AOwner = nullptr);
    ~TKxConstraintRefClause() override;
    const char* ClassName() const override { return "TKxConstraintRefClause"; }
    /// Makes the printer TKxConstraintRefClausePP (engine/printers) once.
    void CreatePP() override;

    // Set by grammar actions:
    TCRKeyMatchType KeyMatch = ckmNone;
    TCRKeyActionType KeyAction = catNone;
    /// The reference of each action; ckrNoAction when the action is absent. Not written: the
    /// words come from ActionGroup.
    TCRKeyReferenceType KeyDeleteReference = ckrNoAction;
    TCRKeyReferenceType KeyUpdateReference = ckrNoAction;
    /// The referenced table; nullptr when none.
    TKx_Attr* RefTable = nullptr;
    /// The referenced columns (qualified names) as parsed; nullptr when none.
    TKx_List* RefColumnList = nullptr;
    /// "(" and ")" as its first two raw tokens; Node5 set when a column list is present.
    TKx_DummyNode* ColumnsNode = nullptr;
    /// MATCH and its kind word (Token1, Token2).
    TKx_DummyNode* MatchGroup = nullptr;
    /// ON DELETE / ON UPDATE words: Token1 … Token4 the first action, Token5 … Token8 the second.
    TKx_DummyNode* ActionGroup = nullptr;
    /// NOT FOR REPLICATION (Token1 … Token3).
    TKx_DummyNode* NotForReplicationGroup = nullptr;
    /// REFERENCES; an owned token "references" until a grammar stores the source token.
    TSourceToken* _stReferences = nullptr;
    /// A clause written after the others; nullptr when none.
    TKx_Node* RefTrailer = nullptr;
    int32_t IntSlot1 = 0;

    // Set by doParse:
    /// The referenced columns, made by doParse from RefColumnList; does not own the columns (the
    /// clause owns them through the object tree). Empty until doParse.
    std::unique_ptr<TKxConstraintColumnList> Columns;

    void SetKeyMatch(TCRKeyMatchType value) { KeyMatch = value; }
    void SetKeyAction(TCRKeyActionType value) { KeyAction = value; }
    void SetKeyDeleteReference(TCRKeyReferenceType value) { KeyDeleteReference = value; }
    void SetKeyUpdateReference(TCRKeyReferenceType value) { KeyUpdateReference = value; }

    /// AssignedText when set; else REFERENCES, the table, "(" columns ")" when Columns is not
    /// empty, the action words, the MATCH words, the trailer and NOT FOR REPLICATION.
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// Reports the referenced table and columns and rebuilds Columns from RefColumnList. Nothing
    /// unless `statement` is a statement; raises nothing.
    void doParse(TKxComponent* sender, TKx_Node* statement, TKxOwnerLocation location);
    void DoMarkField() {}
};

/// TKxColumnDef – one column definition of CREATE TABLE, ALTER TABLE or a table variable; tag
/// T_ColumnDef. Keeps the base text operations; the table statements write it.
class TKxColumnDef : public TKx_Node {
public:
    explicit TKxColumnDef(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxColumnDef"; }

    /// The column's constraints as the table statement keeps them; made with the node, not
    /// owning its items, freed with the node.
    std::unique_ptr<TKxConstraintList> ColumnConstraintList;
    /// The column's data type; nullptr when none.
    TKx_TypeName* ColumnType = nullptr;
    /// The column name; the table statements mark it ttObjField.
    TSourceToken* _stColumnName = nullptr;
    /// The constraints (TKxConstraint) as the grammar built them; nullptr when none.
    TKx_List* Constraints = nullptr;
    /// A computed column: AS, the expression, PERSISTED and NOT NULL after it; all nullptr for
    /// a column with a data type.
    TSourceToken* _stAs = nullptr;
    TKx_Node* ComputedExpression = nullptr;
    TSourceToken* _stPersisted = nullptr;
    TSourceToken* _stNot = nullptr;
    TSourceToken* _stNull = nullptr;
    /// SPARSE after the data type; nullptr when not written.
    TSourceToken* _stSparse = nullptr;

    void SetColumnType(TKx_TypeName* value) { ColumnType = value; }
    /// Replaces the constraint list; the node frees the one it had and owns the new one.
    void SetColumnConstraintList(std::unique_ptr<TKxConstraintList> value);
};

}  // namespace zant
