// Five clause nodes of single dialects, read by the SELECT statement or the function-call node:
// the hierarchical query clause (CONNECT BY / START WITH), the LIMIT clause, the SQL Server
// OPTION (query hints) clause, the argument part of MySQL GROUP_CONCAT and one MySQL CREATE TABLE
// option. They point at tokens and nodes of one parse and own neither.
#pragma once

#include "core/kxnode.h"

namespace zant {

class TCustomSqlStatement;
class TKx_DummyNode;

/// TKx_hierarchial_query_clause – [START WITH cond] CONNECT BY [NOCYCLE] cond [START WITH cond];
/// tag T_hierarchial_query_clause. Built by the Oracle grammar through setElement.
class TKx_hierarchial_query_clause : public TKx_Node {
public:
    explicit TKx_hierarchial_query_clause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_hierarchial_query_clause"; }

    /// The CONNECT BY condition.
    TKx_Node* ConnectByCondition = nullptr;
    /// The START WITH condition; nullptr when absent.
    TKx_Node* StartWithCondition = nullptr;
    /// START WITH precedes CONNECT BY in the source.
    bool StartWithFirst = false;
    TSourceToken* _stStart = nullptr;
    TSourceToken* _stStartWith = nullptr;
    TSourceToken* _stConnect = nullptr;
    TSourceToken* _stConnectBy = nullptr;
    /// NOCYCLE; nullptr when absent.
    TSourceToken* _stNoCycle = nullptr;

    void setElement(TSourceToken* startToken, TSourceToken* withToken, TSourceToken* connectToken,
                    TSourceToken* byToken, TSourceToken* noCycleToken, TKx_Node* connectByCondition,
                    TKx_Node* startWithCondition, bool startWithFirst);
    WideString GetAsText() override;
    /// As the plain text, each condition's continuation lines lined up under its first
    /// character.
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// Lays out the conditions in source order, anchored at START or CONNECT, whichever comes
    /// first.
    void p3_subnode() override;

private:
    WideString buildText(bool pretty);
};

/// TKx_SelectLimitClause – LIMIT [offset,] count or LIMIT count OFFSET offset; tag
/// T_SelectLimit_clause. The LIMIT keyword is not part of its text or walk: the SELECT statement
/// writes it before the clause and visits it right before the clause.
class TKx_SelectLimitClause : public TKx_Node {
public:
    explicit TKx_SelectLimitClause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_SelectLimitClause"; }

    TSourceToken* _stOffset = nullptr;
    TSourceToken* _stRowCount = nullptr;
    /// OFFSET; nullptr in the comma form.
    TSourceToken* _stOffsetKeyword = nullptr;
    TSourceToken* _stLimit = nullptr;
    /// The comma of LIMIT offset, count.
    TSourceToken* _stComma = nullptr;

    /// "10 OFFSET 5", or "5,10", or "10".
    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    /// "<limitclause>" + the pretty text + "</limitclause>".
    WideString GetAsXmlText() override;
    /// Visits only the clause's tokens in text order: the clause itself never reaches the
    /// visitor's PreExecute, Execute or PostExecute.
    void Iterate(TKxVisitorAbs* visitor) override;

private:
    WideString buildText(bool pretty);
    std::vector<TSourceToken*> textTokens() const;
};

/// Int1 of an OPTION hint that holds a list of value nodes in Node5 (OPTIMIZE FOR (...)).
inline constexpr int32_t kOptionHintWithValues = 99;

/// TKx_MssqlOptionClause – OPTION (hint, ...); tag T_MssqlSelectOption. Each hint is a
/// TKx_DummyNode with its words in Token1 … Token3 (and its closing word in Token4 for a hint
/// with values); items after the first carry their separator in SeparatorToken.
class TKx_MssqlOptionClause : public TKx_Node {
public:
    explicit TKx_MssqlOptionClause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_MssqlOptionClause"; }

    TSourceToken* _stOption = nullptr;
    TSourceToken* _stLeftParen = nullptr;
    TSourceToken* _stRightParen = nullptr;
    /// The hints (TKx_DummyNode); nullptr at creation.
    TKx_List* Hints = nullptr;

    WideString GetAsText() override;
    /// The plain text.
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;

private:
    /// The tokens in text order, each with whether a blank goes before it.
    std::vector<std::pair<TSourceToken*, bool>> textTokens() const;
};

/// TKx_MySQLGroupConcat – the arguments of GROUP_CONCAT([DISTINCT] args [ORDER BY list]
/// [SEPARATOR 'x']); no tag of its own. Its text is the base text made from its walk.
class TKx_MySQLGroupConcat : public TKx_Node {
public:
    explicit TKx_MySQLGroupConcat(TKxComponent* AOwner = nullptr) : TKx_Node(AOwner) {}
    const char* ClassName() const override { return "TKx_MySQLGroupConcat"; }

    TSourceToken* _stDistinct = nullptr;
    TSourceToken* _stOrder = nullptr;
    TSourceToken* _stBy = nullptr;
    /// A word after the ORDER BY list; nullptr when absent.
    TSourceToken* _stOrderTrailer = nullptr;
    TSourceToken* _stSeparator = nullptr;
    TSourceToken* _stSeparatorValue = nullptr;
    TKx_List* OrderByList = nullptr;
    /// The argument expressions.
    TKx_List* Args = nullptr;

    void Iterate(TKxVisitorAbs* visitor) override;
    /// Lets the argument expressions (not the ORDER BY list) report the objects they name.
    /// Nothing unless `statement` is a TCustomSqlStatement.
    void doParse(TKxComponent* statement, TKxOwnerLocation location);
};

/// TKx_MySQLCreateTableOption – one table option (ENGINE = InnoDB, UNION = (t1,t2)); tag
/// T_MySQLCreateTableOption. NameGroup holds the name words in Token1 … Token3; ValueGroup one
/// value in Token1, or "(" and ")" in Token1 and Token2 with a name list in Node5. Both groups
/// are made and owned by the node.
class TKx_MySQLCreateTableOption : public TKx_Node {
public:
    explicit TKx_MySQLCreateTableOption(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_MySQLCreateTableOption"; }

    TKx_DummyNode* NameGroup = nullptr;
    TKx_DummyNode* ValueGroup = nullptr;
    /// "="; nullptr when absent.
    TSourceToken* _stEquals = nullptr;

    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;

private:
    WideString buildText(bool pretty);
};

}  // namespace zant
