// Table sample and table value constructor nodes (see the header).
#include "nodes/u_parsenodes_tablesample.h"

#include "core/kxbasevisitor.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

using parsenodes::tokenText;
using parsenodes::nodeText;
using parsenodes::visit;

TKx_TableSample::TKx_TableSample(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_TableSample;
}

WideString TKx_TableSample::text(bool pretty) {
    auto tok = [pretty](TSourceToken* t) { return tokenText(t, pretty); };
    auto node = [pretty](TKx_Node* n) { return nodeText(n, pretty); };
    const WideString blank(1, DmChars);
    WideString out;
    switch (DBVendor) {
        case DbVMssql:
            out = tok(SampleKeyword);
            if (SystemKeyword != nullptr) out += blank + tok(SystemKeyword);
            out += tok(LeftParen) + tok(SampleNumber) + blank + tok(SampleUnit) + tok(RightParen);
            if (RepeatableKeyword != nullptr)
                out += blank + tok(RepeatableKeyword) + tok(RepeatLeftParen) + tok(RepeatSeed) +
                       tok(RepeatRightParen);
            break;
        case DbVOracle:
            if (OracleLeadKeyword != nullptr) {
                out = tok(OracleLeadKeyword);
                if (OracleLeadKeyword2 != nullptr) out += blank + tok(OracleLeadKeyword2);
                out += blank + tok(LeftParen) + blank + node(SampleExpr) + blank + tok(RightParen);
            }
            if (OracleSampleKeyword != nullptr) {
                if (!out.empty()) out += blank;
                out += tok(OracleSampleKeyword);
                if (OracleSampleKeyword2 != nullptr) out += blank + tok(OracleSampleKeyword2);
                out += blank + tok(RepeatLeftParen) + blank + node(RepeatExpr) + blank +
                       tok(RepeatRightParen);
                if (SeedKeyword != nullptr)
                    out += blank + tok(SeedKeyword) + blank + tok(SeedLeftParen) + blank +
                           node(SeedExpr) + blank + tok(SeedRightParen);
            }
            break;
        case DbVDB2:
            out = tok(SampleKeyword);
            if (BernoulliKeyword != nullptr) out += blank + tok(BernoulliKeyword);
            if (SystemKeyword != nullptr) out += blank + tok(SystemKeyword);
            out += blank + tok(LeftParen) + blank + node(SampleExpr) + blank + tok(RightParen);
            if (RepeatExpr != nullptr)
                out += blank + tok(RepeatableKeyword) + blank + tok(RepeatLeftParen) + blank +
                       node(RepeatExpr) + blank + tok(RepeatRightParen);
            break;
        default:
            break;
    }
    return out;
}

void TKx_TableSample::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        switch (DBVendor) {
            case DbVMssql:
                visit(SampleKeyword, visitor);
                visit(SystemKeyword, visitor);
                for (TSourceToken* t : {LeftParen, SampleNumber, SampleUnit, RightParen})
                    visit(t, visitor);
                if (RepeatableKeyword != nullptr)
                    for (TSourceToken* t :
                         {RepeatableKeyword, RepeatLeftParen, RepeatSeed, RepeatRightParen})
                        visit(t, visitor);
                break;
            case DbVOracle:
                if (OracleLeadKeyword != nullptr) {
                    visit(OracleLeadKeyword, visitor);
                    visit(OracleLeadKeyword2, visitor);
                    visit(LeftParen, visitor);
                    visit(SampleExpr, visitor);
                    visit(RightParen, visitor);
                }
                if (OracleSampleKeyword != nullptr) {
                    visit(OracleSampleKeyword, visitor);
                    visit(OracleSampleKeyword2, visitor);
                    visit(RepeatLeftParen, visitor);
                    visit(RepeatExpr, visitor);
                    visit(RepeatRightParen, visitor);
                    if (SeedKeyword != nullptr) {
                        visit(SeedKeyword, visitor);
                        visit(SeedLeftParen, visitor);
                        visit(SeedExpr, visitor);
                        visit(SeedRightParen, visitor);
                    }
                }
                break;
            case DbVDB2:
                visit(SampleKeyword, visitor);
                visit(BernoulliKeyword, visitor);
                visit(SystemKeyword, visitor);
                visit(LeftParen, visitor);
                visit(SampleExpr, visitor);
                visit(RightParen, visitor);
                if (RepeatExpr != nullptr) {
                    visit(RepeatableKeyword, visitor);
                    visit(RepeatLeftParen, visitor);
                    visit(RepeatExpr, visitor);
                    visit(RepeatRightParen, visitor);
                }
                break;
            default:
                break;
        }
        visitor->PostExecute(this);
    });
}

TKx_RowValueExpressionListNode::TKx_RowValueExpressionListNode(TKxComponent* AOwner)
    : TKx_Node(AOwner) {
    NodeTag = T_RowValueExpressionListNode;
}

TKx_TableValueConstructor::TKx_TableValueConstructor(TKxComponent* AOwner)
    : TKx_Node(AOwner), ownFieldLists_(std::make_unique<TKx_List>(nullptr)) {
    NodeTag = T_TableValueConstructor;
    FieldLists = ownFieldLists_.get();
}

TKx_TableValueConstructor::~TKx_TableValueConstructor() {
    for (TKxVisitedAbs* item : FieldLists->Items) delete item;
    FieldLists->Clear();
}

WideString TKx_TableValueConstructor::GetAsText() {
    WideString out = tokenText(LeftParen, false) + tokenText(ValuesKeyword, false);
    for (int i = 0; i < FieldLists->Count(); ++i) {
        auto* row = dynamic_cast<TKx_Node*>(FieldLists->GetItems(i));
        if (i > 0) out += u",";
        if (DBVendor != DbVDB2) out += u"(";
        out += nodeText(row, false);
        if (DBVendor != DbVDB2) out += u")";
    }
    return out + tokenText(RightParen, false);
}

void TKx_TableValueConstructor::Iterate(TKxVisitorAbs* visitor) {
    if (visitor == nullptr) return;
    visit(LeftParen, visitor);
    visit(ValuesKeyword, visitor);
    for (int i = 0; i < FieldLists->Count(); ++i) {
        auto* row = dynamic_cast<TKx_Node*>(FieldLists->GetItems(i));
        if (row == nullptr) continue;
        if (i > 0) visit(row->SeparatorToken, visitor);
        visit(row, visitor);
    }
    visit(RightParen, visitor);
}

}  // namespace zant
