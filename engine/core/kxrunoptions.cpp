// See kxrunoptions.h.
#include "core/kxrunoptions.h"

namespace zant::runoptions {

// Starts at -1 because 0 would already override the shared style.
constinit thread_local int8_t tFieldListStyle [[gnu::tls_model("initial-exec")]] = -1;
// A count, so leaving a nested literal keeps the outer one in force.
constinit thread_local int32_t tLiteralDepth [[gnu::tls_model("initial-exec")]] = 0;

}  // namespace zant::runoptions
