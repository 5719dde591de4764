// The main window's side of the global hot keys: the press starts a TStartPP worker, whose
// clipboard calls run here on the user-interface thread, and the tray icon cycles while it runs.
#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QThread>
#include <QTimer>

#include "desktop/codetemplates.h"
#include "desktop/frmmain.h"
#include "desktop/hotkeymanager.h"
#include "desktop/startpp.h"

namespace zant {

namespace {

constexpr int kTrayImages = 4;
constexpr int kTrayIntervalMs = 200;

/// The window icon drawn with a fading opacity: the images the tray cycles through.
QIcon trayImage(const QIcon& icon, int index) {
    QPixmap frame(32, 32);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    painter.setOpacity(1.0 - 0.2 * index);
    painter.drawPixmap(0, 0, icon.pixmap(32, 32));
    return QIcon(frame);
}

}  // namespace

void Tfrmmain::HotKeyPressed(uint32_t hotKey, int index) {
    (void)index;
    // Copies taken now: the worker never reads the settings the user may change meanwhile.
    const TOutputFmt fmt = codeTemplates_->FormatForHotKey(hotKey);
    const int delay = hotKeyDelay_;
    const bool secondLine = secondLineIndent_;
    if (!hotKeyEngine_) hotKeyEngine_ = std::make_unique<Engine>();
    Engine* engine = hotKeyEngine_.get();

    ForeignSelectionHost host;
    host.busy = &busy_;
    host.readClipboard = [this] {
        QString text;
        QMetaObject::invokeMethod(
            this,
            [&text] {
                QClipboard* clipboard = QApplication::clipboard();
                text = clipboard->text();
                clipboard->clear();
            },
            Qt::BlockingQueuedConnection);
        return text;
    };
    host.writeClipboard = [this](const QString& text) {
        QMetaObject::invokeMethod(
            this, [text] { QApplication::clipboard()->setText(text); }, Qt::BlockingQueuedConnection);
    };
    host.sendCtrlKey = [](char c) { SendCtrlKey(c); };
    host.format = [engine](const QString& sql, TOutputFmt f) { return engine->Format(sql, f).output; };
    host.trayAnimation = [this](bool running) {
        QMetaObject::invokeMethod(
            this,
            [this, running] {
                if (trayAnimation_ == nullptr) {
                    trayAnimation_ = new QTimer(this);
                    trayAnimation_->setInterval(kTrayIntervalMs);
                    connect(trayAnimation_, &QTimer::timeout, this, [this] {
                        trayImage_ = (trayImage_ + 1) % kTrayImages;
                        if (tray_ != nullptr) tray_->setIcon(trayImage(windowIcon(), trayImage_));
                    });
                }
                if (running) {
                    trayAnimation_->start();
                } else {
                    trayAnimation_->stop();
                    trayImage_ = 0;
                    if (tray_ != nullptr) tray_->setIcon(windowIcon());
                }
            },
            Qt::QueuedConnection);
    };
    host.wait = [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };

    QThread* worker = QThread::create([host, fmt, delay, secondLine] {
        FormatForeignSelection(host, fmt, delay, secondLine);
    });
    workers_.append(worker);
    connect(worker, &QThread::finished, this, [this, worker] {
        workers_.removeOne(worker);
        worker->deleteLater();
    });
    worker->start();
}

bool Tfrmmain::IsTrayAnimating() const { return trayAnimation_ != nullptr && trayAnimation_->isActive(); }

void Tfrmmain::WaitForWorkers() {
    // The workers' clipboard calls need this thread's event loop until they end.
    while (!workers_.isEmpty()) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace zant
