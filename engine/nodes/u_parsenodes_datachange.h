// The data-change table reference FINAL / NEW / OLD TABLE ( statement ), as the DB2 grammar
// builds it.
#pragma once

#include "core/kxbasetype.h"
#include "core/kxnode.h"

namespace zant {

/// TKx_DataChangeTableRef – FINAL TABLE (INSERT ...), NEW TABLE (UPDATE ...), OLD TABLE
/// (DELETE ...); tag T_DataChangeTableRef. Once the statement that holds it has analysed its
/// tables, `BoundStatement` is the nested statement made from `ChangeStatement`; the node then
/// writes, walks and lays out that statement between its parentheses.
class TKx_DataChangeTableRef : public TKx_Node {
public:
    explicit TKx_DataChangeTableRef(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_DataChangeTableRef"; }

    /// dctrInsert, dctrUpdate or dctrDelete by the inner statement; dctrUnknown at creation.
    TDCTRDmlType ChangeKind = dctrUnknown;
    TSourceToken* TableKindToken = nullptr;  ///< FINAL, NEW or OLD
    TSourceToken* TableToken = nullptr;      ///< TABLE
    TSourceToken* LeftParenToken = nullptr;
    TSourceToken* RightParenToken = nullptr;
    /// The inner statement's node as the grammar built it.
    TKx_Node* ChangeStatement = nullptr;
    /// The nested statement bound from ChangeStatement; not owned; nullptr before analysis.
    TKx_Node* BoundStatement = nullptr;

    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    WideString GetAsXmlText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_space() override;
    void p3_subnode() override;

private:
    /// The statement written between the parentheses: the bound one when there is one.
    TKx_Node* inner() const { return BoundStatement != nullptr ? BoundStatement : ChangeStatement; }
    WideString buildText(bool pretty);
};

}  // namespace zant
