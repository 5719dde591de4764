// The DB2 clause nodes of a column: the default, identity or generated-column clause, the
// attributes of an informational constraint, and one ALTER COLUMN alteration. Each keeps its
// tokens and writes them back in written order; none lays itself out.
#pragma once

#include <cstdint>

#include "core/kxnode.h"

namespace zant {

/// TKx_Db2GeneratedColumnSpec – [WITH] DEFAULT [value] (Form 1), GENERATED ALWAYS|BY DEFAULT AS
/// IDENTITY [(options)] (Form 2), GENERATED ALWAYS AS ([INTEGER] expression) (Form 3); tag
/// T_Db2GeneratedColumnSpec. Built by default_or_generated_clause of the DB2 grammar.
class TKx_Db2GeneratedColumnSpec : public TKx_Node {
public:
    explicit TKx_Db2GeneratedColumnSpec(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_Db2GeneratedColumnSpec"; }
    /// The words of the form joined by blanks; an identity option's comma follows the option
    /// before it with one blank after it. Empty for a Form outside 1 to 3.
    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;

    TSourceToken* WithKeyword = nullptr;
    TSourceToken* DefaultKeyword = nullptr;
    TSourceToken* GeneratedKeyword = nullptr;
    TSourceToken* AlwaysKeyword = nullptr;
    TSourceToken* AsKeyword = nullptr;
    TSourceToken* ByKeyword = nullptr;
    TSourceToken* IdentityKeyword = nullptr;
    TSourceToken* LeftParen = nullptr;
    TSourceToken* RightParen = nullptr;
    /// Form 3: INTEGER written between "(" and the expression; nullptr when none.
    TSourceToken* ExprLeadToken = nullptr;
    /// Form 1: the default value; nullptr for WITH DEFAULT alone.
    TKx_Node* DefaultValue = nullptr;
    /// Form 3: the generation expression.
    TKx_Node* GenerationExpr = nullptr;
    /// Form 2: one TKx_DummyNode per option (Token1 … Token3 its words), each later one with
    /// its comma as separator; nullptr without options.
    TKx_List* IdentityOptions = nullptr;
    /// 1, 2 or 3; 0 at creation.
    int32_t Form = 0;

private:
    WideString text(bool pretty);
};

/// TKx_Db2CheckConstraintAttributes – [NOT] ENFORCED and ENABLE|DISABLE QUERY OPTIMIZATION
/// after a check or referential constraint, in either order; tag T_Db2CheckConstraintAttributes.
class TKx_Db2CheckConstraintAttributes : public TKx_Node {
public:
    explicit TKx_Db2CheckConstraintAttributes(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_Db2CheckConstraintAttributes"; }
    /// The words present joined by single blanks, in the order Order names; empty for an Order
    /// other than 1 and 2.
    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;

    TSourceToken* NotKeyword = nullptr;
    TSourceToken* EnforcedKeyword = nullptr;
    /// ENABLE or DISABLE; QueryKeyword and OptimizationKeyword are set with it.
    TSourceToken* OptimizationAction = nullptr;
    TSourceToken* QueryKeyword = nullptr;
    TSourceToken* OptimizationKeyword = nullptr;
    /// 1 (as created): the enforcement words first; 2: the query optimization words first.
    int32_t Order = 1;

private:
    WideString text(bool pretty);
};

/// TKx_Db2ColumnAlteration – what ALTER TABLE ... ALTER [COLUMN] does to one column. No tag of
/// its own (T_Invalid). Form: 1 SET DATA TYPE type, 2 SET default or generated clause, 3 SET
/// EXPRESSION AS (expr), 4 SET INLINE LENGTH n, 5 COMPRESS SYSTEM DEFAULT, 6 DROP IDENTITY or
/// DROP DEFAULT, 7 SET NOT NULL.
class TKx_Db2ColumnAlteration : public TKx_Node {
public:
    explicit TKx_Db2ColumnAlteration(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_Db2ColumnAlteration"; }
    /// The column name, then the words of the form joined by blanks; only the name for a Form
    /// outside 1 to 7.
    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;

    TSourceToken* ColumnName = nullptr;
    TSourceToken* SetKeyword = nullptr;
    TSourceToken* DataKeyword = nullptr;
    TSourceToken* TypeKeyword = nullptr;
    TSourceToken* LeftParen = nullptr;
    TSourceToken* RightParen = nullptr;
    TSourceToken* ExpressionKeyword = nullptr;
    TSourceToken* AsKeyword = nullptr;
    TSourceToken* SetTripleWord1 = nullptr;
    TSourceToken* SetTripleWord2 = nullptr;
    TSourceToken* SetTripleWord3 = nullptr;
    TSourceToken* CompressKeyword = nullptr;
    TSourceToken* SystemKeyword = nullptr;
    TSourceToken* OffKeyword = nullptr;
    TSourceToken* DefaultKeyword = nullptr;
    TSourceToken* ActionWord1 = nullptr;
    TSourceToken* ActionWord2 = nullptr;
    TSourceToken* SetPairWord1 = nullptr;
    TSourceToken* SetPairWord2 = nullptr;
    /// Form 2: the default or generated clause (TKx_Db2GeneratedColumnSpec).
    TKx_Node* ClauseAfterSet = nullptr;
    /// 1 to 7, set by the grammar; 0 at creation.
    int32_t Form = 0;
    /// Form 1: the new data type (TKx_TypeName).
    TKx_Node* NewDataType = nullptr;
    /// Form 3: the new generation expression.
    TKx_Node* GenerationExpr = nullptr;

private:
    WideString text(bool pretty);
};

}  // namespace zant
