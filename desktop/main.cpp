// vorlan: the desktop program. One instance per desktop: a second start hands over to the
// running one and quits.
#include <QApplication>

#include "desktop/frmmain.h"
#include "desktop/singleinstance.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vorlan"));
    const bool previousInstance = zant::FindPreviousInstance();
    zant::Tfrmmain window(previousInstance);
    if (window.IsSecondInstance()) return 0;
    window.show();
    return QApplication::exec();
}
