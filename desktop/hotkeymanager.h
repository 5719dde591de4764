// Global hot keys on X11: a hot key is a virtual-key code in the low byte with the modifier
// bits above it (Alt 1, Ctrl 2, Shift 4, Win 8); its text is the modifier names in the order
// Ctrl, Shift, Alt, Win, each followed by "+", then the key's name. Registration grabs the key
// on the root window of a display connection of our own, once per NumLock/CapsLock state; a key
// another program holds is refused. Without an X11 display (Wayland alone) nothing registers
// and Available() says so. Also the synthesized Ctrl+key strokes of the hot-key run (XTest).
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

class QSocketNotifier;

namespace zant {

/// The modifier bits of a hot key.
enum HotKeyModifier : uint32_t { HkAlt = 1, HkCtrl = 2, HkShift = 4, HkWin = 8 };

/// A hot key from its modifier bits and virtual-key code.
constexpr uint32_t MakeHotKey(uint32_t modifiers, uint32_t virtualKey) {
    return (modifiers << 8) | (virtualKey & 0xFF);
}

/// The name of a virtual key ("Q", "F5", "Browser Back"); empty when the key has none.
QString VirtualKeyName(int virtualKey);
/// The hot key as text ("Ctrl+Alt+S"); empty for 0 or a key without a name.
QString HotKeyToText(uint32_t hotKey);
/// The text as a hot key; modifier names are read without regard to case. 0 when the text
/// names no key.
uint32_t TextToHotKey(const QString& text);

/// HotKeyManager – the global hot keys of the program. Lives on the user-interface thread.
class HotKeyManager : public QObject {
public:
    HotKeyManager();
    ~HotKeyManager() override;

    /// Whether an X11 display could be opened; false under Wayland without X11.
    bool Available() const { return display_ != nullptr; }
    /// Grabs the hot key globally: its index (from 1), or 0 when the key cannot be grabbed (no
    /// display, no key code, or the combination is held by this or another program).
    int Register(uint32_t hotKey);
    /// Releases a hot key this manager holds; false when it holds no such key.
    bool Unregister(uint32_t hotKey);
    void UnregisterAll();
    /// Runs on the user-interface thread for each press of a registered hot key.
    std::function<void(uint32_t hotKey, int index)> OnHotKeyPressed;

private:
    void readEvents();
    struct Grab {
        uint32_t hotKey;
        int keyCode;
        unsigned modifiers;
    };
    void* display_ = nullptr;
    QSocketNotifier* notifier_ = nullptr;
    QList<Grab> grabs_;
};

/// Synthesizes Ctrl down, the key of `character` down and up, Ctrl up on the display named by
/// the environment (opened and closed for the call, so any thread may call it). False when no
/// display or no key for the character is found.
bool SendCtrlKey(char character);

}  // namespace zant
