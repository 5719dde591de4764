// Key presses and key grabs of "another program" on the X display, for the hot-key tests.
// Kept apart from the test files: the X headers' macros clash with the toolkit's headers.
#pragma once

#include <QStringList>

/// Presses and releases `key` with the modifiers held, through XTest, as a keyboard would.
/// Names are X key names ("Control_L", "q"). False without a display.
bool PressKeys(const QStringList& modifiers, const QString& key);

/// Another client's connection that grabs Ctrl+Alt+`key` on the root window until destroyed.
class ForeignGrab {
public:
    explicit ForeignGrab(const QString& key);
    ~ForeignGrab();
    ForeignGrab(const ForeignGrab&) = delete;
    ForeignGrab& operator=(const ForeignGrab&) = delete;

private:
    void* display_;
};
