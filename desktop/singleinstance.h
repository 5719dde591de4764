// One running instance per desktop. The first instance listens on a local socket named after the
// main window's class name "brenmorvorlan" (in the user's runtime folder, one per display); a
// second start sends it the hand-off message and quits.
//
// The message: a 32-bit code (50), a 32-bit size (264) and a data block of that size, whose first
// eight bytes carry nothing and whose rest is a length-prefixed "?"; all little-endian. The
// receiver answers with a 32-bit 0 as soon as the code and size arrived, then acts.
#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QString>
#include <functional>

namespace zant {

/// The code of the hand-off message.
inline constexpr quint32 kHandOffCode = 50;
/// The size of its data block.
inline constexpr quint32 kHandOffSize = 264;

/// The socket path the instances of this user and display meet on.
QString InstanceServerName();
/// Whether an instance answers on InstanceServerName.
bool FindPreviousInstance();
/// The hand-off message with the given code.
QByteArray HandOffMessage(quint32 code);
/// Sends `message` to the previous instance and waits for its answer (a synchronous send).
/// False, with the reason in `error`, when no instance could be reached; an instance that does
/// not answer in time is no error.
bool SendToPreviousInstance(const QByteArray& message, QString* error);

/// HandOffServer – the first instance's side: calls `onHandOff` for every message whose code
/// is 50, after the answer went out.
class HandOffServer : public QLocalServer {
public:
    HandOffServer(std::function<void()> onHandOff, QObject* parent);
    /// Listens on InstanceServerName, taking over a socket file no instance answers on.
    bool Start();

private:
    std::function<void()> onHandOff_;
};

}  // namespace zant
