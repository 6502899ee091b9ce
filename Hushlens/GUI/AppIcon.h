#pragma once
#include <string>

#include <QIcon>
#include <QString>

class QApplication;

// The resource of the application window icon: the packaged icon file on Windows and macOS, the SVG on Linux,
// whose pixmaps Linux taskbars take more reliably.
QString get_app_window_icon_resource_path();

// The application's window icon, built on the first call and the same icon on every later one.
QIcon get_app_window_icon();

// The Qt application's name, organisation and window icon, which desktop shells read. Once, right after the
// application object is created.
void configure_qt_application_identity(QApplication& app);

// Test seam: the system name the resource path is chosen by ("Windows", "Darwin", "Linux"); empty is the
// running system.
void set_app_icon_system_name_for_testing(const std::string& system_name);
