// The modal message boxes of the desktop program's commands, behind one replaceable hook so
// that tests can answer and record them.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace zant {

/// The kinds of message box the commands show.
enum class MessageKind { Information, Warning, Error, Question };

/// Shows a message box; for Question the answer is true on Yes. The default shows a modal
/// box over `parent`; tests replace it.
using MessageHook = std::function<bool(QWidget* parent, MessageKind kind, const QString& text)>;
MessageHook& UserMessageHook();

/// Shows `text` through the hook; the result of a Question is whether the user said Yes.
bool ShowUserMessage(QWidget* parent, MessageKind kind, const QString& text);

}  // namespace zant
