// The yardstick of the start-up benchmark: a bare Qt program that shows one QWidget under the application's own
// style sheet, read from the same resource the application reads.
#include <QApplication>
#include <QFile>
#include <QWidget>

#include "Hushlens/Variant/Tandel/Resources/Resources.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qInitResources();
    QFile sheet(":/Stylesheets/stylesheet");
    if (!sheet.open(QIODevice::ReadOnly | QIODevice::Text))
        return 1;
    app.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    QWidget window;
    window.setWindowTitle("Bare styled window");
    window.resize(640, 480);
    window.show();
    return app.exec();
}
