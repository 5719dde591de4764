// The SQL Server FOR BROWSE and FOR XML clauses of a query, as the grammar builds them.
#pragma once

#include "core/kxnode.h"

namespace zant {

class TKx_List;

/// _TMssqlForXmlClause – the mode of FOR XML: RAW, AUTO, EXPLICIT or PATH (exactly one mode
/// token is set), with the element name of RAW('name') and PATH('name'); tag T_MssqlForXmlClause.
class _TMssqlForXmlClause : public TKx_Node {
public:
    explicit _TMssqlForXmlClause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlForXmlClause"; }

    TSourceToken* _stRaw = nullptr;
    TSourceToken* _stLeftParen = nullptr;
    TSourceToken* _stRightParen = nullptr;
    /// The string literal between the parentheses, or nullptr.
    TSourceToken* _stElementName = nullptr;
    TSourceToken* _stAuto = nullptr;
    TSourceToken* _stExplicit = nullptr;
    TSourceToken* _stPath = nullptr;
    /// The directives (TKx_DummyNode, each holding its own leading ','), or nullptr.
    TKx_List* Directives = nullptr;

    /// The mode word, the parenthesised element name, then each directive: its comma, its words
    /// and its node.
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TMssqlForClause – FOR BROWSE or FOR XML mode; tag T_MssqlForClause.
class _TMssqlForClause : public TKx_Node {
public:
    explicit _TMssqlForClause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlForClause"; }

    TSourceToken* _stFor = nullptr;
    TSourceToken* _stBrowse = nullptr;
    TSourceToken* _stXml = nullptr;
    _TMssqlForXmlClause* XmlClause = nullptr;

    /// FOR, then the mode word, the XML keyword and the XML clause, each when present.
    void Iterate(TKxVisitorAbs* visitor) override;
};

}  // namespace zant
