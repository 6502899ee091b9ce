#include "Hushlens/GUI/AppIcon.h"

#include <optional>

#include <QApplication>

#include "Common/Utils/OS/os_system_name.h"
#include "Hushlens/Info.h"

namespace {

std::string& _system_name_for_testing()
{
    static std::string name;
    return name;
}

// Built once, never replaced; an icon that could not be read is cached like any other.
std::optional<QIcon>& _app_window_icon()
{
    static std::optional<QIcon> icon;
    return icon;
}

}   // namespace

QString get_app_window_icon_resource_path()
{
    const std::string system =
        _system_name_for_testing().empty() ? os_system_name() : _system_name_for_testing();
    if (system == "Windows" || system == "Darwin")
        return QStringLiteral(":/Icons/icon_app.ico");
    return QStringLiteral(":/Icons/window_app_icon.svg");
}

QIcon get_app_window_icon()
{
    if (!_app_window_icon().has_value())
        _app_window_icon() = QIcon(get_app_window_icon_resource_path());
    return *_app_window_icon();
}

void configure_qt_application_identity(QApplication& app)
{
    QApplication::setApplicationName(Info::app_product_name());
    QApplication::setOrganizationName(Info::app_company_name());
    app.setWindowIcon(get_app_window_icon());
}

void set_app_icon_system_name_for_testing(const std::string& system_name)
{
    _system_name_for_testing() = system_name;
}
