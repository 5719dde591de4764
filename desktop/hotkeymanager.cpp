// Hot-key names and texts, the X11 grabs and the synthesized key strokes.
#include "desktop/hotkeymanager.h"

#include <X11/XF86keysym.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <QSocketNotifier>
#include <atomic>
#include <mutex>

namespace zant {

namespace {

// Translates hot keys between packed numbers, display text and X key codes, grabs them on the root
// window and sends Ctrl key strokes. A packed hot key holds the virtual key in its low byte and
// the modifier bits above it. VirtualKeyInfo is the common lookup for the text conversions and for
// Register. Register records each successful grab in grabs_, and readEvents, run by a socket
// notifier, matches key presses against that list and calls OnHotKeyPressed. SendCtrlKey stands
// apart and uses a connection of its own.
struct VirtualKey {
    int code;
    const char* name;
    unsigned long keysym;
};

// The named virtual keys and the X key each one stands for. Letters and digits are added by
// VirtualKeyInfo.
constexpr VirtualKey kKeys[] = {
    {8, "Backspace", XK_BackSpace}, {9, "Tab", XK_Tab}, {13, "Enter", XK_Return},
    {20, "Caps Lock", XK_Caps_Lock}, {27, "Esc", XK_Escape}, {32, "Space", XK_space},
    {33, "Page Up", XK_Prior}, {34, "Page Down", XK_Next}, {35, "End", XK_End},
    {36, "Home", XK_Home}, {37, "Left", XK_Left}, {38, "Up", XK_Up}, {39, "Right", XK_Right},
    {40, "Down", XK_Down}, {44, "Print Screen", XK_Print}, {45, "Ins", XK_Insert},
    {46, "Del", XK_Delete}, {93, "Application", XK_Menu},
    {96, "Num 0", XK_KP_0}, {97, "Num 1", XK_KP_1}, {98, "Num 2", XK_KP_2}, {99, "Num 3", XK_KP_3},
    {100, "Num 4", XK_KP_4}, {101, "Num 5", XK_KP_5}, {102, "Num 6", XK_KP_6},
    {103, "Num 7", XK_KP_7}, {104, "Num 8", XK_KP_8}, {105, "Num 9", XK_KP_9},
    {106, "Num *", XK_KP_Multiply}, {107, "Num +", XK_KP_Add}, {109, "Num -", XK_KP_Subtract},
    {110, "Num Del", XK_KP_Decimal}, {111, "Num /", XK_KP_Divide},
    {144, "Num Lock", XK_Num_Lock}, {145, "Scroll Lock", XK_Scroll_Lock},
    {166, "Browser Back", XF86XK_Back}, {167, "Browser Forward", XF86XK_Forward},
    {168, "Browser Refresh", XF86XK_Refresh}, {169, "Browser Stop", XF86XK_Stop},
    {170, "Browser Search", XF86XK_Search}, {171, "Browser Favorites", XF86XK_Favorites},
    {172, "Browser Home", XF86XK_HomePage}, {173, "Volume Mute", XF86XK_AudioMute},
    {174, "Volume Down", XF86XK_AudioLowerVolume}, {175, "Volume Up", XF86XK_AudioRaiseVolume},
    {176, "Next Track", XF86XK_AudioNext}, {177, "Previous Track", XF86XK_AudioPrev},
    {178, "Stop Media", XF86XK_AudioStop}, {179, "Play/Pause Media", XF86XK_AudioPlay},
    {180, "Start Mail", XF86XK_Mail}, {181, "Select Media", XF86XK_AudioMedia},
    {182, "Start Application 1", XF86XK_MyComputer}, {183, "Start Application 2", XF86XK_Calculator},
    {186, ";", XK_semicolon}, {187, "=", XK_equal}, {188, ",", XK_comma}, {189, "-", XK_minus},
    {190, ".", XK_period}, {191, "/", XK_slash}, {192, "`", XK_grave},
    {219, "[", XK_bracketleft}, {220, "\\", XK_backslash}, {221, "]", XK_bracketright},
    {222, "'", XK_apostrophe},
};

/// The name and X key of a virtual key; false when it has none.
bool VirtualKeyInfo(int code, QString* name, unsigned long* keysym) {
    // Digit and letter codes equal their ASCII characters, and so do the X keysyms. Letters are
    // shown in upper case but looked up by the lower-case keysym: 65 gives the name "A" and keysym
    // 97.
    if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')) {
        *name = QString(QChar(code));
        *keysym = static_cast<unsigned long>(code >= 'A' ? code - 'A' + 'a' : code);
        return true;
    }
    // The function keys are consecutive in both numberings: 116 becomes "F5" and XK_F1 + 4.
    if (code >= 112 && code <= 135) {
        *name = QStringLiteral("F%1").arg(code - 111);
        *keysym = XK_F1 + static_cast<unsigned long>(code - 112);
        return true;
    }
    for (const VirtualKey& key : kKeys) {
        if (key.code == code) {
            *name = QString::fromLatin1(key.name);
            *keysym = key.keysym;
            return true;
        }
    }
    return false;
}

struct ModifierName {
    uint32_t bit;
    const char* name;
};
// The order here is the order in which HotKeyToText writes the modifiers; TextToHotKey accepts
// them in any order.
constexpr ModifierName kModifiers[] = {{HkCtrl, "Ctrl"}, {HkShift, "Shift"}, {HkAlt, "Alt"}, {HkWin, "Win"}};

// Grab errors arrive through the process-wide Xlib error handler; it is installed only around
// the grab and the round trip that reports its result.
std::mutex gGrabMutex;
// An Xlib error handler gets no caller data, so the result travels through this global, which
// Register resets before each attempt.
std::atomic<bool> gGrabRefused{false};
// Returning lets the program go on, whereas Xlib's default handler would end the process.
// BadAccess means that another client already holds the key combination.
int grabErrorHandler(Display*, XErrorEvent* event) {
    if (event->error_code == BadAccess || event->error_code == BadValue) gGrabRefused = true;
    return 0;
}

}  // namespace

QString VirtualKeyName(int virtualKey) {
    QString name;
    unsigned long keysym = 0;
    return VirtualKeyInfo(virtualKey, &name, &keysym) ? name : QString();
}

// Gives an empty string for 0 or a key without a name. Ctrl and Shift with key 116 give
// "Ctrl+Shift+F5".
QString HotKeyToText(uint32_t hotKey) {
    const QString key = VirtualKeyName(static_cast<int>(hotKey & 0xFF));
    if (hotKey == 0 || key.isEmpty()) return QString();
    QString text;
    for (const ModifierName& m : kModifiers) {
        if (((hotKey >> 8) & m.bit) != 0) text += QString::fromLatin1(m.name) + u'+';
    }
    return text + key;
}

// Strips known prefixes instead of splitting at "+", since a key name may contain one.
// "shift+ctrl+num +" loses "shift+", then "ctrl+", and "num +" is left, which matches code 107.
// Text that names no key gives 0.
uint32_t TextToHotKey(const QString& text) {
    QString rest = text.trimmed();
    uint32_t modifiers = 0;
    for (bool found = true; found;) {
        found = false;
        for (const ModifierName& m : kModifiers) {
            const QString prefix = QString::fromLatin1(m.name) + u'+';
            // The size test leaves at least one character for the key, so "Ctrl+" alone is not
            // stripped and finds no match.
            if (rest.size() > prefix.size() && rest.startsWith(prefix, Qt::CaseInsensitive)) {
                modifiers |= m.bit;
                rest = rest.mid(prefix.size());
                found = true;
            }
        }
    }
    for (int code = 1; code < 256; ++code) {
        const QString name = VirtualKeyName(code);
        if (!name.isEmpty() && name.compare(rest, Qt::CaseInsensitive) == 0)
            return MakeHotKey(modifiers, static_cast<uint32_t>(code));
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------

HotKeyManager::HotKeyManager() {
    Display* display = XOpenDisplay(nullptr);
    display_ = display;
    // Without an X display the object still exists, but it has no notifier and Register returns 0
    // for every key.
    if (display == nullptr) return;
    notifier_ = new QSocketNotifier(ConnectionNumber(display), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { readEvents(); });
}

HotKeyManager::~HotKeyManager() {
    UnregisterAll();
    if (display_ != nullptr) XCloseDisplay(static_cast<Display*>(display_));
}

namespace {

// Converts the packed bits to an X state mask. Mod1 for Alt and Mod4 for Win are the usual X
// assignments; readEvents has to keep the same four masks when it compares.
unsigned xModifiers(uint32_t hotKey) {
    const uint32_t bits = hotKey >> 8;
    unsigned mask = 0;
    if (bits & HkAlt) mask |= Mod1Mask;
    if (bits & HkCtrl) mask |= ControlMask;
    if (bits & HkShift) mask |= ShiftMask;
    if (bits & HkWin) mask |= Mod4Mask;
    return mask;
}

// NumLock (Mod2) and CapsLock (Lock) must not stop a hot key: each is grabbed in all four states.
constexpr unsigned kLockStates[] = {0, LockMask, Mod2Mask, LockMask | Mod2Mask};

}  // namespace

// Returns the key's one-based position in grabs_, or 0 when nothing was grabbed.
int HotKeyManager::Register(uint32_t hotKey) {
    auto* display = static_cast<Display*>(display_);
    QString name;
    unsigned long keysym = 0;
    if (display == nullptr || hotKey == 0 ||
        !VirtualKeyInfo(static_cast<int>(hotKey & 0xFF), &name, &keysym))
        return 0;
    // X does not refuse a second grab by the same client, so a duplicate has to be caught here.
    for (const Grab& g : grabs_) {
        if (g.hotKey == hotKey) return 0;  // held by this program already
    }
    const int keyCode = XKeysymToKeycode(display, keysym);
    if (keyCode == 0) return 0;
    const unsigned modifiers = xModifiers(hotKey);
    const Window root = DefaultRootWindow(display);
    const std::lock_guard<std::mutex> lock(gGrabMutex);
    // Delivers errors from earlier requests to the previous handler, so they can't be mistaken for
    // a refused grab.
    XSync(display, False);
    gGrabRefused = false;
    XErrorHandler previous = XSetErrorHandler(grabErrorHandler);
    for (unsigned state : kLockStates)
        XGrabKey(display, keyCode, modifiers | state, root, False, GrabModeAsync, GrabModeAsync);
    // XGrabKey reports no result itself; this round trip brings in its errors before the flag is
    // read.
    XSync(display, False);
    const bool refused = gGrabRefused;
    // One refused lock state fails the whole key. The states that were granted are released, and
    // the sync finishes this while the temporary handler is still installed.
    if (refused) {
        for (unsigned state : kLockStates) XUngrabKey(display, keyCode, modifiers | state, root);
        XSync(display, False);
    }
    XSetErrorHandler(previous);
    if (refused) return 0;
    grabs_.append({hotKey, keyCode, modifiers});
    return static_cast<int>(grabs_.size());
}

bool HotKeyManager::Unregister(uint32_t hotKey) {
    auto* display = static_cast<Display*>(display_);
    for (int i = 0; i < grabs_.size(); ++i) {
        if (grabs_[i].hotKey != hotKey) continue;
        const Window root = DefaultRootWindow(display);
        for (unsigned state : kLockStates)
            XUngrabKey(display, grabs_[i].keyCode, grabs_[i].modifiers | state, root);
        XSync(display, False);
        // Later entries move down by one, which changes the index readEvents passes for them.
        grabs_.removeAt(i);
        return true;
    }
    return false;
}

void HotKeyManager::UnregisterAll() {
    while (!grabs_.isEmpty()) Unregister(grabs_.first().hotKey);
}

void HotKeyManager::readEvents() {
    auto* display = static_cast<Display*>(display_);
    // Xlib may read several events from the socket at once, so the queue is drained here instead
    // of waiting for another notification.
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != KeyPress) continue;
        // Drops the lock and mouse button bits: Ctrl pressed with NumLock on arrives as
        // ControlMask | Mod2Mask and is compared as ControlMask.
        const unsigned state = event.xkey.state & (Mod1Mask | ControlMask | ShiftMask | Mod4Mask);
        for (int i = 0; i < grabs_.size(); ++i) {
            // A copy, and the loop ends after the callback, so the callback may change grabs_
            // without upsetting this search.
            const Grab grab = grabs_[i];
            if (grab.keyCode == static_cast<int>(event.xkey.keycode) && grab.modifiers == state) {
                if (OnHotKeyPressed) OnHotKeyPressed(grab.hotKey, i + 1);
                break;
            }
        }
    }
}

bool SendCtrlKey(char character) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
    // For printable ASCII the keysym equals the character code, so 'c' is looked up as 99.
    const KeyCode key = XKeysymToKeycode(display, static_cast<KeySym>(character));
    // A key code of 0 means the keyboard mapping lacks the key. Nothing is sent then, so Ctrl is
    // never pressed alone.
    const bool ok = control != 0 && key != 0;
    if (ok) {
        // Ctrl goes down first and up last, so the key's press and release both fall while it is
        // held.
        XTestFakeKeyEvent(display, control, True, CurrentTime);
        XTestFakeKeyEvent(display, key, True, CurrentTime);
        XTestFakeKeyEvent(display, key, False, CurrentTime);
        XTestFakeKeyEvent(display, control, False, CurrentTime);
        // Waits until the server has processed the strokes before the connection closes. The
        // result says they were sent, not that a program reacted.
        XSync(display, False);
    }
    XCloseDisplay(display);
    return ok;
}

}  // namespace zant
