// vorlan: the desktop program. One instance per desktop: a second start hands over to the
// running one and quits.
#include <QApplication>

#include "desktop/frmmain.h"
#include "desktop/sessionend.h"
#include "desktop/singleinstance.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vorlan"));
    const bool previousInstance = zant::FindPreviousInstance();
    zant::Tfrmmain window(previousInstance);
    if (window.IsSecondInstance()) return 0;
    // A shutdown or the end of the session closes the program as its Exit command does: the
    // settings are written before it ends.
    zant::CatchSessionEnd([&window] {
        window.SaveSettings();
        QApplication::quit();
    });
    window.show();
    return QApplication::exec();
}
