// TRANSFORM and PARAMETERS of the Access dialect: the raw nodes, binding, rebuilt text, walk and
// layout; see accesssqlstatement.h.
#include "dialects/access/accesssqlstatement.h"

#include "core/sourcetoken.h"
#include "dialects/mssql/mssqlroutinenodes.h"
#include "nodes/kxexpression.h"
#include "nodes/u_parsenodes_helpers.h"
#include "nodes/u_parsenodes_query.h"

namespace zant {

namespace {

using parsenodes::nodeText;
using parsenodes::tokenText;
using parsenodes::visit;

}  // namespace

_TAccessTransform::_TAccessTransform(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_AccessTransform;
}

_TAccessParameters::_TAccessParameters(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_AccessParameters;
}

// ---- TRANSFORM ------------------------------------------------------------------------------

TAccessTransform::TAccessTransform(TDbVendor vendor) : TCustomSqlStatement(vendor) {
    SqlStatementType = sstAccessTransform;
}

TAccessTransform::~TAccessTransform() {
    AggFunction_.reset();
    SelectStatement_.reset();
}

_TAccessTransform* TAccessTransform::raw() const {
    return Root != nullptr && Root->NodeTag == T_AccessTransform
               ? static_cast<_TAccessTransform*>(Root)
               : nullptr;
}

TKxCustomExpression* TAccessTransform::getPivotField() const {
    _TAccessTransform* r = raw();
    return r != nullptr ? r->PivotExpression : nullptr;
}

int TAccessTransform::DoParseStatement(TCustomSqlStatement* owner) {
    TCustomSqlStatement::DoParseStatement(owner);
    _TAccessTransform* r = raw();
    if (r == nullptr) return -1;
    try {
        AggFunction_ = std::make_unique<TKxField>(this);
        AggFunction_->SourceNode = r->AggregateItem;
        if (r->AggregateItem != nullptr) {
            AggFunction_->AliasClause = r->AggregateItem->AliasClause;
            ExpressionToField(this, r->AggregateItem->Expression, AggFunction_.get());
        }
        SelectStatement_ = std::make_unique<TSelectSqlStatement>(DbVAccess);
        SelectStatement_->Root = r->Query;
        SelectStatement_->SetOnTableToken(OnTableToken());
        SelectStatement_->SetOnFieldToken(OnFieldToken());
        if (SelectStatement_->DoParseStatement(this) == 0) SelectStatement_->Parsed = true;
        if (r->PivotExpression != nullptr)
            r->PivotExpression->doParse(this, elUnknown, true, nullptr);
    } catch (const std::exception&) {
        return -1;
    }
    return 0;
}

void TAccessTransform::BuildSql() {
    SqlText.clear();
    _TAccessTransform* r = raw();
    if (r == nullptr) return;
    SqlText = tokenText(r->TransformToken) + DmChars +
              (AggFunction_ ? AggFunction_->GetAsText() : nodeText(r->AggregateItem));
    SqlText += return_code;
    SqlText += SelectStatement_ ? SelectStatement_->GetAsText() : nodeText(r->Query);
    SqlText += return_code;
    SqlText += tokenText(r->PivotToken) + DmChars + nodeText(r->PivotExpression);
}

void TAccessTransform::Iterate(TKxVisitorAbs* visitor) {
    _TAccessTransform* r = raw();
    if (r == nullptr) {
        TCustomSqlStatement::Iterate(visitor);
        return;
    }
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(r->TransformToken, visitor);
        visit(AggFunction_.get(), visitor);
        visit(SelectStatement_.get(), visitor);
        visit(r->PivotToken, visitor);
        visit(r->PivotExpression, visitor);
        visitor->PostExecute(this);
    });
}

//   TRANSFORM Sum(q)
//   SELECT p FROM t GROUP BY p
//   PIVOT f
void TAccessTransform::p3_linebreak() {
    if (_TAccessTransform* r = raw(); r != nullptr && r->PivotToken != nullptr)
        r->PivotToken->setpp_linebreakbefore(1);
}

void TAccessTransform::p3_subnode() {
    if (SelectStatement_) SelectStatement_->ppv3(this, true, 0, 0, nullptr, elUnknown);
}

// ---- PARAMETERS -----------------------------------------------------------------------------

TAccessParameters::TAccessParameters(TDbVendor vendor) : TCustomSqlStatement(vendor) {
    SqlStatementType = sstAccessParameters;
}

_TAccessParameters* TAccessParameters::raw() const {
    return Root != nullptr && Root->NodeTag == T_AccessParameters
               ? static_cast<_TAccessParameters*>(Root)
               : nullptr;
}

TKx_List* TAccessParameters::getVariables() const {
    _TAccessParameters* r = raw();
    return r != nullptr ? r->Declarations : nullptr;
}

int TAccessParameters::DoParseStatement(TCustomSqlStatement* owner) {
    TCustomSqlStatement::DoParseStatement(owner);
    return raw() != nullptr ? 0 : -1;
}

void TAccessParameters::BuildSql() {
    SqlText.clear();
    _TAccessParameters* r = raw();
    if (r == nullptr) return;
    SqlText = tokenText(r->ParametersToken);
    if (r->Declarations == nullptr) return;
    const int n = r->Declarations->Count();
    for (int i = 0; i < n; ++i) {
        SqlText += u" ";
        SqlText += nodeText(dynamic_cast<TKx_Node*>(r->Declarations->GetItems(i)));
        if (i + 1 < n) SqlText += u",";
    }
}

void TAccessParameters::Iterate(TKxVisitorAbs* visitor) {
    _TAccessParameters* r = raw();
    if (r == nullptr) {
        TCustomSqlStatement::Iterate(visitor);
        return;
    }
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(r->ParametersToken, visitor);
        if (r->Declarations != nullptr) {
            const int n = r->Declarations->Count();
            for (int i = 0; i < n; ++i) {
                auto* item = dynamic_cast<TKx_Node*>(r->Declarations->GetItems(i));
                if (item == nullptr) continue;
                visit(item, visitor);
                if (i + 1 < n)
                    if (auto* next = dynamic_cast<TKx_Node*>(r->Declarations->GetItems(i + 1)))
                        visit(next->SeparatorToken, visitor);
            }
        }
        visitor->PostExecute(this);
    });
}

}  // namespace zant
