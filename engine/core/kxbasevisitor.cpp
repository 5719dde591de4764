// The base visit of the visitor protocol.
#include "core/kxbasevisitor.h"

namespace zant {

void TKxVisitedAbs::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visitor->PostExecute(this);
    });
}

}  // namespace zant
