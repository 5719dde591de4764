// The helpers' options record (see the header's FIXME).
#include "core/kxbasetype_options.h"

namespace zant {

TKxTextOptions& textOptions() {
    static TKxTextOptions options;
    return options;
}

void applyCaseRule(TSourceToken* token) {
    auto& rule = textOptions().casemodify;
    if (rule && token != nullptr) rule(token);
}

}  // namespace zant
