// The literal constant TKx_Const (and TKx_A_Const), the single identifier TKx_Ident and the ORDER
// BY / GROUP BY item TKx_SortGroupBy: clause nodes the grammars of every dialect build. Like every
// clause node they point at tokens of the statement's token list and at nodes of the same parse,
// and own neither.
#pragma once

#include <cstdint>

#include "core/kxnode.h"

namespace zant {

class TCustomSqlStatement;
class TKx_DummyNode;

/// TKx_Const – a literal constant; tag T_Const. Built by the parser's yaccmakeExprFromConst and by
/// grammar actions. Its words are also in RawTokens; ConstKind chooses which of them it writes.
class TKx_Const : public TKx_Node {
public:
    explicit TKx_Const(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_Const"; }

    // The small fields first, in the room the node base leaves at its end.
    /// The kind of constant (T_Integer, T_String, T_BindV, T_OracleDate, …); T_Invalid (0) at
    /// creation.
    TNodeTag ConstKind = T_Invalid;
    /// The constant's token; nullptr at creation.
    TSourceToken* _stConst = nullptr;

    // The parts of the rarer kinds, kept in a block made with the first of them (a script makes
    // a constant for every literal it holds); nullptr when absent.
    /// PL/SQL INTERVAL literal: the leading precision.
    TKxComponent* PtrSlot1() const { return rare_ ? rare_->PtrSlot1 : nullptr; }
    void SetPtrSlot1(TKxComponent* node) { rare().PtrSlot1 = node; }
    /// INTERVAL, the interval's value and its unit word of a MySQL interval (the value is the TO
    /// field of a PL/SQL INTERVAL literal).
    TSourceToken* _stInterval() const { return rare_ ? rare_->Interval : nullptr; }
    void Set_stInterval(TSourceToken* token) { rare().Interval = token; }
    TSourceToken* _stIntervalUnit() const { return rare_ ? rare_->IntervalUnit : nullptr; }
    void Set_stIntervalUnit(TSourceToken* token) { rare().IntervalUnit = token; }
    TKx_Node* IntervalExpr() const { return rare_ ? rare_->IntervalExpr : nullptr; }
    void SetIntervalExpr(TKx_Node* node) { rare().IntervalExpr = node; }
    /// The sequence of a DB2 sequence value.
    TKx_Node* SequenceName() const { return rare_ ? rare_->SequenceName : nullptr; }
    void SetSequenceName(TKx_Node* node) { rare().SequenceName = node; }
    /// Oracle INTERVAL literal: the leading precision and the end field qualifiers (their tokens
    /// are also in RawTokens).
    TKx_Node* LeadingPrecision() const { return rare_ ? rare_->LeadingPrecision : nullptr; }
    void SetLeadingPrecision(TKx_Node* node) { rare().LeadingPrecision = node; }
    TKx_Node* EndField() const { return rare_ ? rare_->EndField : nullptr; }
    void SetEndField(TKx_Node* node) { rare().EndField = node; }

    /// AssignedText when set; else the words ConstKind chooses, joined by one blank.
    WideString GetAsText() override;
    /// The same words from their pretty texts; ignores AssignedText.
    WideString GetAsPrettyText() override;
    /// "<const>", each part on a line of its own, "</const>".
    WideString GetAsXmlText() override;
    /// StartToken when set; else the first word ConstKind writes (nullptr when there is none).
    TSourceToken* GetStartToken() override;
    /// Visits the parts GetAsXmlText writes, in that order.
    void Iterate(TKxVisitorAbs* visitor) override;

private:
    WideString buildText(bool pretty);
    /// The parts (tokens or nodes) of the XML and the walk, in order.
    std::vector<TKxVisitedAbs*> xmlParts();

    struct Rare {
        TKxComponent* PtrSlot1 = nullptr;
        TSourceToken* Interval = nullptr;
        TSourceToken* IntervalUnit = nullptr;
        TKx_Node* IntervalExpr = nullptr;
        TKx_Node* SequenceName = nullptr;
        TKx_Node* LeadingPrecision = nullptr;
        TKx_Node* EndField = nullptr;
    };
    Rare& rare() {
        if (!rare_) rare_ = std::make_unique<Rare>();
        return *rare_;
    }
    std::unique_ptr<Rare> rare_;
};

/// TKx_A_Const – a constant with one further slot; no grammar builds it.
class TKx_A_Const : public TKx_Const {
public:
    explicit TKx_A_Const(TKxComponent* AOwner = nullptr) : TKx_Const(AOwner) {}
    const char* ClassName() const override { return "TKx_A_Const"; }

    TKxComponent* PtrSlot2 = nullptr;
};

/// TKx_Ident – one identifier; tag T_Ident.
class TKx_Ident : public TKx_Node {
public:
    explicit TKx_Ident(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_Ident"; }

    /// The identifier; nullptr when absent.
    TSourceToken* _stIdent = nullptr;
    int32_t IntSlot1 = 0;

    /// The identifier's text (AssignedText is not consulted).
    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    /// The identifier's source-token element.
    WideString GetAsXmlText() override;
    void Iterate(TKxVisitorAbs* visitor) override;

    /// Whether the identifier is marked as a column (ttObjField).
    bool IsField() const;
    /// Whether the identifier is marked as a table (ttObjTable).
    bool IsTable() const;
    /// Marks a not yet marked identifier as a column; never a SQL variable.
    void MarkFieldToken(TKxComponent* sender);
    /// Marks a not yet marked identifier as a table; never a SQL variable.
    void MarkTableToken(TKxComponent* sender);

private:
    void markToken(TDBObjType kind);
};

/// TKx_SortGroupBy – one ORDER BY or GROUP BY item; tag T_SortGroupBy. ItemKind chooses the form:
/// 1 an expression with ASC/DESC and NULLS FIRST/LAST, 2 ORDER OF designator, 3 INPUT SEQUENCE.
class TKx_SortGroupBy : public TKx_Node {
public:
    explicit TKx_SortGroupBy(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_SortGroupBy"; }

    /// ASC, DESC or USING; nullptr when absent.
    TSourceToken* _stSortOrder = nullptr;
    /// The comparison operator after USING; nullptr otherwise.
    TSourceToken* _stUsingOperator = nullptr;
    /// A TKxSortNulls value copied from NullsNode's Int1; -9999 at creation.
    int32_t NullsKind = -9999;
    /// The NULLS FIRST/LAST words as its first two raw tokens; written only when its Int1 is not
    /// 0. nullptr when absent.
    TKx_DummyNode* NullsNode = nullptr;
    /// The sort expression, or a raw SELECT node for a subquery item (which the SELECT statement
    /// turns into a subquery of its own, so the item does not write it).
    TKx_Node* SortExpr = nullptr;
    /// 1, 2 or 3 (see the class); 1 at creation.
    int32_t ItemKind = 1;
    /// ORDER OF designator.
    TSourceToken* _stOrder = nullptr;
    TSourceToken* _stOf = nullptr;
    /// INPUT SEQUENCE.
    TSourceToken* _stInput = nullptr;
    TSourceToken* _stSequence = nullptr;
    TKx_Node* Designator = nullptr;

    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// For an expression item, lets the sort expression report the objects it names.
    void doParse(TCustomSqlStatement* statement, TKxOwnerLocation location);
    /// Lays out the sort expression of an expression item (not a subquery item).
    void p3_subnode() override;

private:
    WideString buildText(bool pretty);
    /// The sort expression when the item writes it: an expression item not over a subquery.
    TKx_Node* writtenSortExpr() const;
};

}  // namespace zant
