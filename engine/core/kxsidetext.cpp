// TSideText: the empty string it reads as while unset.
#include "core/kxsidetext.h"

namespace zant {

const WideString& TSideText::str() const {
    static const WideString kEmpty;
    return text_ ? *text_ : kEmpty;
}

}  // namespace zant
