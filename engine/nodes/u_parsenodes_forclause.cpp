// The FOR BROWSE and FOR XML clause nodes (see the header).
#include "nodes/u_parsenodes_forclause.h"

#include "core/kxbasevisitor.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

using parsenodes::visit;

_TMssqlForXmlClause::_TMssqlForXmlClause(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_MssqlForXmlClause;
}

void _TMssqlForXmlClause::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        for (TSourceToken* mode : {_stRaw, _stAuto, _stExplicit, _stPath})
            if (mode != nullptr) {
                visit(mode, visitor);
                break;
            }
        if (_stLeftParen != nullptr) {
            visit(_stLeftParen, visitor);
            visit(_stElementName, visitor);
            visit(_stRightParen, visitor);
        }
        if (Directives != nullptr)
            for (TKxVisitedAbs* item : Directives->Items) {
                auto* d = dynamic_cast<TKx_DummyNode*>(item);
                if (d == nullptr) continue;
                visit(d->SeparatorToken, visitor);
                // ROOT ( 'name' ) holds four words.
                for (TSourceToken* word : {d->Token1, d->Token2, d->Token3, d->Token4})
                    visit(word, visitor);
                visit(d->Node1, visitor);
            }
        visitor->PostExecute(this);
    });
}

_TMssqlForClause::_TMssqlForClause(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_MssqlForClause;
}

void _TMssqlForClause::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(_stFor, visitor);
        visit(_stBrowse, visitor);
        visit(_stXml, visitor);
        visit(XmlClause, visitor);
        visitor->PostExecute(this);
    });
}

}  // namespace zant
