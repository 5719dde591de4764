// Oracle clause nodes outside CREATE TABLE and CREATE INDEX: the REFERENCING clause of a
// trigger, PX_GRANULE (...) and the flashback query clause after a table in FROM, and KEEP
// (DENSE_RANK FIRST|LAST ORDER BY ...) of an aggregate. Unlike the other clause nodes these
// write a plain text (the tokens as they stand) besides their pretty text.
#pragma once

#include "dialects/oracle/oracleclausenodes.h"

namespace zant {

class TKx_DummyNode;

/// TKx_OracleReferencingClause – REFERENCING OLD [AS] o NEW [AS] n ...; tag
/// T_OracleReferencingClause. Built by the PL/SQL grammar for its trigger.
class TKx_OracleReferencingClause : public _TOracleElement {
public:
    explicit TKx_OracleReferencingClause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_OracleReferencingClause"; }

    TSourceToken* Referencing = nullptr;  ///< REFERENCING
    /// The items, each a TKx_DummyNode: Token1 OLD, NEW or PARENT, Token2 the optional AS,
    /// Node1 the correlation name.
    TKx_List* Items = nullptr;

    WideString GetAsText() override { return text(false); }
    WideString GetAsPrettyText() override { return text(true); }
    void Iterate(TKxVisitorAbs* visitor) override;
    /// Lays out every item's correlation name.
    void p3_subnode() override;

private:
    WideString text(bool pretty);
};

/// TKx_PxGranuleClause – PX_GRANULE (n, word, word) after a table in FROM; tag T_PxGranuleClause.
class TKx_PxGranuleClause : public _TOracleElement {
public:
    explicit TKx_PxGranuleClause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_PxGranuleClause"; }

    TSourceToken* PxGranule = nullptr;    ///< PX_GRANULE
    TSourceToken* SecondArg = nullptr;    ///< the second argument word
    TSourceToken* ThirdArg = nullptr;     ///< the third argument word
    TSourceToken* LeftParen = nullptr;    ///< "("
    TSourceToken* RightParen = nullptr;   ///< ")"
    TSourceToken* FirstComma = nullptr;   ///< "," after the first argument
    TSourceToken* SecondComma = nullptr;  ///< "," after the second
    TKx_Node* FirstArg = nullptr;         ///< the first argument (an expression)

    /// "PX_GRANULE(n, a, b)".
    WideString GetAsText() override { return text(false); }
    WideString GetAsPrettyText() override { return text(true); }
    void Iterate(TKxVisitorAbs* visitor) override;
    /// Lays out the first argument relative to PX_GRANULE.
    void p3_subnode() override;

private:
    WideString text(bool pretty);
};

/// TKx_FlashbackClause – AS OF SCN|TIMESTAMP expr, or VERSIONS BETWEEN SCN|TIMESTAMP expr AND
/// expr; tag T_FlashbackClause.
class TKx_FlashbackClause : public _TOracleElement {
public:
    explicit TKx_FlashbackClause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_FlashbackClause"; }

    TSourceToken* As = nullptr;         ///< AS of AS OF
    TSourceToken* Of = nullptr;         ///< OF
    TSourceToken* Scn = nullptr;        ///< SCN; nullptr with TIMESTAMP
    TSourceToken* Timestamp = nullptr;  ///< TIMESTAMP; nullptr with SCN
    TSourceToken* Versions = nullptr;   ///< VERSIONS; nullptr in the AS OF form
    TSourceToken* Between = nullptr;    ///< BETWEEN
    TSourceToken* And = nullptr;        ///< AND
    TKx_Node* FirstExpr = nullptr;      ///< the first (or only) expression
    TKx_Node* SecondExpr = nullptr;     ///< the expression after AND

    WideString GetAsText() override { return text(false); }
    WideString GetAsPrettyText() override { return text(true); }
    void Iterate(TKxVisitorAbs* visitor) override;

private:
    WideString text(bool pretty);
};

/// TKx_KeepDenseRankClause – KEEP (DENSE_RANK FIRST|LAST ORDER BY items); tag
/// T_KeepDenseRankClause.
class TKx_KeepDenseRankClause : public _TOracleElement {
public:
    explicit TKx_KeepDenseRankClause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_KeepDenseRankClause"; }

    TSourceToken* Keep = nullptr;        ///< KEEP
    TSourceToken* LeftParen = nullptr;   ///< "("
    TSourceToken* DenseRank = nullptr;   ///< DENSE_RANK
    TSourceToken* FirstLast = nullptr;   ///< FIRST or LAST
    TSourceToken* RightParen = nullptr;  ///< ")"
    /// The ORDER BY part: its raw tokens begin with ORDER and BY, its Node1 is the list of sort
    /// items (each later one with its separator); nullptr when not written.
    TKx_DummyNode* OrderBy = nullptr;

    WideString GetAsText() override { return text(false); }
    WideString GetAsPrettyText() override { return text(true); }
    void Iterate(TKxVisitorAbs* visitor) override;
    /// Lays out every sort item relative to KEEP.
    void p3_subnode() override;

private:
    WideString text(bool pretty);
    /// The sort items; nullptr when there is no ORDER BY part or no list.
    TKx_List* sortItems() const;
};

}  // namespace zant
