// The end of the desktop session as the process sees it: a termination signal (the system
// shutting down, the session closing, `kill`). The signal is turned into a call on the
// user-interface thread, where the program can write its settings and quit.
#pragma once

#include <functional>

namespace zant {

/// Makes SIGTERM and SIGHUP call `onEnd` on the user-interface thread (through the event loop)
/// instead of ending the process at once. Call once, after the application object exists.
/// False when the signals cannot be caught (the default handling then stays).
bool CatchSessionEnd(std::function<void()> onEnd);

}  // namespace zant
