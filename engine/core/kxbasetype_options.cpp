// The helpers' options record (see the header's FIXME).
#include "core/kxbasetype_options.h"

namespace zant {

TKxTextOptions& KxTextOptions() {
    static TKxTextOptions options;
    return options;
}

void KxApplyCaseRule(TSourceToken* token) {
    auto& rule = KxTextOptions().casemodify;
    if (rule && token != nullptr) rule(token);
}

}  // namespace zant
