// The default message boxes of the commands.
#include "desktop/usermessages.h"

#include <QMessageBox>

namespace zant {

// Routes the commands' message boxes through one process-wide function that callers can replace.
// ShowUserMessage fetches it on each call, so a replacement takes effect with the next message. By
// default the three non-question kinds return true however their box was closed.
MessageHook& UserMessageHook() {
    static MessageHook hook = [](QWidget* parent, MessageKind kind, const QString& text) {
        const QString title = QStringLiteral("Vorlan");
        switch (kind) {
            case MessageKind::Information:
                QMessageBox::information(parent, title, text);
                return true;
            case MessageKind::Warning:
                QMessageBox::warning(parent, title, text);
                return true;
            case MessageKind::Error:
                QMessageBox::critical(parent, title, text);
                return true;
            case MessageKind::Question:
                return QMessageBox::question(parent, title, text,
                                             QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
        }
        // Reached only by a kind outside the four enumerators.
        return false;
    };
    return hook;
}

bool ShowUserMessage(QWidget* parent, MessageKind kind, const QString& text) {
    return UserMessageHook()(parent, kind, text);
}

}  // namespace zant
