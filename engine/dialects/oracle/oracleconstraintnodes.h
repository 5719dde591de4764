// Oracle clause nodes of constraint states and of the ENABLE / DISABLE clauses of a table:
// [NOT] DEFERRABLE, INITIALLY ..., RELY, ENABLE, VALIDATE, USING INDEX, EXCEPTIONS INTO, and
// ENABLE ... UNIQUE (...) / PRIMARY KEY / CONSTRAINT name with their index, exceptions and
// CASCADE parts, TABLE LOCK and ALL TRIGGERS.
#pragma once

#include "dialects/oracle/oracleclausenodes.h"

namespace zant {

class TKx_Attr;

/// _TOracleConstraintState – the state items of a constraint, one per line; tag
/// T_OracleConstraintState. The constraint node writes it after one blank.
class _TOracleConstraintState : public _TOracleElement {
public:
    explicit _TOracleConstraintState(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleConstraintState"; }

    /// The items (_TOracleConstraintStateItem); nullptr when none.
    TKx_List* Items = nullptr;

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleConstraintStateItem – one state: DEFERRABLE, NOT DEFERRABLE (or another two-word
/// state), INITIALLY IMMEDIATE|DEFERRED, a one-word state, a USING INDEX clause or an exceptions
/// clause; tag T_OracleConstraintStateItem.
class _TOracleConstraintStateItem : public _TOracleElement {
public:
    explicit _TOracleConstraintStateItem(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleConstraintStateItem"; }

    TSourceToken* First = nullptr;          ///< NOT (first word of a two-word state)
    TSourceToken* Second = nullptr;         ///< DEFERRABLE (second word of a two-word state)
    TSourceToken* Initially = nullptr;      ///< INITIALLY
    TSourceToken* InitiallyWhen = nullptr;  ///< IMMEDIATE or DEFERRED after INITIALLY
    TSourceToken* Rely = nullptr;           ///< RELY
    TSourceToken* Norely = nullptr;         ///< NORELY
    TSourceToken* Enable = nullptr;         ///< ENABLE
    TSourceToken* Disable = nullptr;        ///< DISABLE
    TSourceToken* Validate = nullptr;       ///< VALIDATE or NOVALIDATE
    TKx_Node* Exceptions = nullptr;         ///< _TOracleExceptionsClause
    TKx_Node* UsingIndex = nullptr;         ///< _TOracleUsingIndexClause

    /// The one state present; a two-word state starts with one blank when its first word is
    /// absent (" DEFERRABLE").
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleExceptionsClause – EXCEPTIONS INTO table; tag T_OracleExceptionsClause.
class _TOracleExceptionsClause : public _TOracleElement {
public:
    explicit _TOracleExceptionsClause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleExceptionsClause"; }

    TSourceToken* Exceptions = nullptr;  ///< EXCEPTIONS
    TSourceToken* Into = nullptr;        ///< INTO
    TKx_Attr* TableName = nullptr;       ///< the exceptions table

    /// The base, then the table name resolved as a table of `statement`; 0.
    int DoParse(TCustomSqlStatement* statement) override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleEnable_disable_clause – the ENABLE / DISABLE items of a table, one per line; tag
/// T_OracleEnable_disable_clause.
class _TOracleEnable_disable_clause : public _TOracleElement {
public:
    explicit _TOracleEnable_disable_clause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleEnable_disable_clause"; }

    /// The items (_TOracleEnable_disable_clause_item); nullptr when none.
    TKx_List* Items = nullptr;

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleEnable_disable_clause_item – ENABLE|DISABLE [VALIDATE|NOVALIDATE] with TABLE LOCK,
/// ALL TRIGGERS, UNIQUE (columns), PRIMARY KEY or CONSTRAINT name and its USING INDEX,
/// EXCEPTIONS and CASCADE parts; tag T_OracleEnable_disable_clause_item.
class _TOracleEnable_disable_clause_item : public _TOracleElement {
public:
    explicit _TOracleEnable_disable_clause_item(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleEnable_disable_clause_item"; }

    TSourceToken* EnableDisable = nullptr;   ///< ENABLE or DISABLE; always set
    TSourceToken* Table = nullptr;           ///< TABLE of TABLE LOCK
    TSourceToken* Lock = nullptr;            ///< LOCK
    TSourceToken* All = nullptr;             ///< ALL of ALL TRIGGERS
    TSourceToken* Triggers = nullptr;        ///< TRIGGERS
    TSourceToken* Validate = nullptr;        ///< VALIDATE or NOVALIDATE
    TSourceToken* Unique = nullptr;          ///< UNIQUE
    TSourceToken* LeftParen = nullptr;       ///< "(" before the UNIQUE columns
    TSourceToken* RightParen = nullptr;      ///< ")" after them
    TSourceToken* Primary = nullptr;         ///< PRIMARY
    TSourceToken* Key = nullptr;             ///< KEY
    TSourceToken* Constraint = nullptr;      ///< CONSTRAINT
    TSourceToken* ConstraintName = nullptr;  ///< the constraint name
    TKx_Node* UsingIndex = nullptr;          ///< _TOracleUsingIndexClause
    TKx_Node* Exceptions = nullptr;          ///< _TOracleExceptionsClause
    TKx_Node* Cascade = nullptr;             ///< _TOracleCascade_keepdropIndex
    /// The UNIQUE column names (tokens, each later one with its separator); nullptr when none.
    TKx_List* Columns = nullptr;

    /// The words on one line; the USING INDEX, EXCEPTIONS and CASCADE parts each on a new line.
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleCascade_keepdropIndex – CASCADE, [CASCADE] KEEP INDEX or [CASCADE] DROP INDEX; tag
/// T_OracleCascade_keepdropIndex.
class _TOracleCascade_keepdropIndex : public _TOracleElement {
public:
    explicit _TOracleCascade_keepdropIndex(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleCascade_keepdropIndex"; }

    TSourceToken* Cascade = nullptr;  ///< CASCADE
    TSourceToken* Keep = nullptr;     ///< KEEP
    TSourceToken* Drop = nullptr;     ///< DROP
    TSourceToken* Index = nullptr;    ///< INDEX

    /// Each of CASCADE, KEEP, DROP followed by one blank, then INDEX ("CASCADE " alone).
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

}  // namespace zant
