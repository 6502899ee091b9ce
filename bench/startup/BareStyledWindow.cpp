// The yardstick of the start-up benchmark: a bare Qt program that shows one QWidget under the application's own
// style sheet, read from the same resource the application reads. With --text the window holds one line of text,
// which is what starts the font machinery (fontconfig, the font database, one font engine) that the bare window
// never needs: the floor under any window with words in it.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <cstring>

#include "Hushlens/Variant/Tandel/Resources/Resources.h"

int main(int argc, char** argv)
{
    const bool with_text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    QApplication app(argc, argv);
    qInitResources();
    QFile sheet(":/Stylesheets/stylesheet");
    if (!sheet.open(QIODevice::ReadOnly | QIODevice::Text))
        return 1;
    app.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    QWidget window;
    window.setWindowTitle("Bare styled window");
    if (with_text) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel("Bare styled window", &window));
    }
    window.resize(640, 480);
    window.show();
    return app.exec();
}
