// Key presses and key grabs of "another program" on the X display.
#include "xkeys.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

// Maps name to keysym to keycode under the server's current keyboard layout. The temporary Latin-1
// buffer lives until the whole expression ends, so its pointer stays valid for the call.
KeyCode codeOf(Display* d, const QString& name) {
    return XKeysymToKeycode(d, XStringToKeysym(name.toLatin1().constData()));
}

}  // namespace

bool PressKeys(const QStringList& modifiers, const QString& key) {
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) return false;
    for (const QString& m : modifiers) XTestFakeKeyEvent(d, codeOf(d, m), True, CurrentTime);
    XTestFakeKeyEvent(d, codeOf(d, key), True, CurrentTime);
    XTestFakeKeyEvent(d, codeOf(d, key), False, CurrentTime);
    for (const QString& m : modifiers) XTestFakeKeyEvent(d, codeOf(d, m), False, CurrentTime);
    // Waits until the server has processed the queued events, so they have been handled when this
    // returns.
    XSync(d, False);
    XCloseDisplay(d);
    return true;
}

ForeignGrab::ForeignGrab(const QString& key) : display_(XOpenDisplay(nullptr)) {
    auto* d = static_cast<Display*>(display_);
    if (d == nullptr) return;
    XGrabKey(d, codeOf(d, key), ControlMask | Mod1Mask, DefaultRootWindow(d), False, GrabModeAsync,
             GrabModeAsync);
    XSync(d, False);
}

ForeignGrab::~ForeignGrab() {
    // Closing the connection also drops its passive grabs, so no XUngrabKey is needed.
    if (display_ != nullptr) XCloseDisplay(static_cast<Display*>(display_));
}
