#include "tests/support_style/AppStyleSheet.h"

#include <QApplication>
#include <QFile>

#include "Common/GUI/Utils/ApplicationFont.h"
#include "Hushlens/Variant/Tandel/Resources/Resources.h"

namespace orvel_test {

QString app_style_sheet()
{
    static const bool registered = [] {
        qInitResources();
        return true;
    }();
    (void)registered;
    QFile file(QStringLiteral(":/Stylesheets/stylesheet"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool apply_app_style_sheet()
{
    const QString sheet = app_style_sheet();
    if (sheet.isEmpty() || qApp == nullptr)
        return false;
    ApplicationFont::setStyleSheet(sheet);
    return true;
}

}   // namespace orvel_test
