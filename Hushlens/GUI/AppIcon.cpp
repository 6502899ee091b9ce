#include "Hushlens/GUI/AppIcon.h"

#include <QApplication>

#include "Hushlens/Info.h"

QIcon get_app_window_icon()
{
    return QIcon(":/Icons/icon_app");
}

void configure_qt_application_identity(QApplication& app)
{
    QApplication::setApplicationName(Info::app_product_name());
    QApplication::setOrganizationName(Info::app_company_name());
    app.setWindowIcon(get_app_window_icon());
}
