// The single-instance hand-off over a local socket.
#include "desktop/singleinstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QtEndian>

namespace zant {

namespace {
constexpr int kConnectMillis = 1000;
// Limits each single wait for more bytes, not the whole answer.
constexpr int kAnswerMillis = 5000;
}  // namespace

QString InstanceServerName() {
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty()) display = qEnvironmentVariable("DISPLAY");
    // A display name may be a path; its slashes would point into other folders. "wayland-0" gives
    // a file named brenmorvorlan-wayland-0.
    display.replace(u'/', u'_');
    // The runtime folder is the user's own (mode 0700), never a shared temporary folder.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(folder).filePath(QStringLiteral("brenmorvorlan-") + display);
}

// Connects and drops the connection without sending, so a running server sees no message and does
// not act.
bool FindPreviousInstance() {
    QLocalSocket socket;
    socket.connectToServer(InstanceServerName());
    return socket.waitForConnected(kConnectMillis);
}

QByteArray HandOffMessage(quint32 code) {
    QByteArray message(8 + static_cast<int>(kHandOffSize), '\0');
    qToLittleEndian<quint32>(code, message.data());
    qToLittleEndian<quint32>(kHandOffSize, message.data() + 4);
    // Byte 16 of the 272: 8 of code and size, then the 8 empty bytes of the block.
    message[8 + 8] = 1;    // the length byte of the string
    message[8 + 9] = '?';  // the string
    return message;
}

bool SendToPreviousInstance(const QByteArray& message, QString* error) {
    QLocalSocket socket;
    socket.connectToServer(InstanceServerName());
    if (!socket.waitForConnected(kConnectMillis)) {
        if (error != nullptr) *error = socket.errorString();
        return false;
    }
    socket.write(message);
    if (!socket.waitForBytesWritten(kConnectMillis)) {
        if (error != nullptr) *error = socket.errorString();
        return false;
    }
    // The answer only tells that the receiver has the message; its value is not used.
    while (socket.bytesAvailable() < 4 && socket.waitForReadyRead(kAnswerMillis)) {
    }
    socket.disconnectFromServer();
    return true;
}

HandOffServer::HandOffServer(std::function<void()> onHandOff, QObject* parent)
    : QLocalServer(parent), onHandOff_(std::move(onHandOff)) {
    // Has to be set before Start listens, as it takes effect when the socket is created.
    setSocketOptions(QLocalServer::UserAccessOption);
    connect(this, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = nextPendingConnection()) {
            // Frees the socket when the sender leaves; otherwise it would stay until the server
            // itself is destroyed.
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                // The message may arrive in parts. Fewer than 8 bytes wait for the next signal,
                // and once answered, further parts are ignored, so one connection acts at most
                // once.
                if (socket->property("answered").toBool() || socket->bytesAvailable() < 8) return;
                const QByteArray head = socket->read(8);
                socket->setProperty("answered", true);
                const QByteArray answer(4, '\0');
                socket->write(answer);
                // Pushes the answer out before the callback runs, so the sender need not wait for
                // it.
                socket->flush();
                const quint32 code = qFromLittleEndian<quint32>(head.constData());
                // The data block carries nothing the receiver needs; it is not read.
                if (code == kHandOffCode && onHandOff_) onHandOff_();
            });
        }
    });
}

bool HandOffServer::Start() {
    const QString name = InstanceServerName();
    if (listen(name)) return true;
    // A socket file can outlive a process that crashed. It is removed only when nobody answers on
    // it; with a live instance, Start returns false and leaves the file alone.
    if (serverError() == QAbstractSocket::AddressInUseError && !FindPreviousInstance()) {
        QLocalServer::removeServer(name);
        return listen(name);
    }
    return false;
}

}  // namespace zant
