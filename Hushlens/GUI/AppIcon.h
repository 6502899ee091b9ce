#pragma once
#include <QIcon>

class QApplication;

// The application's icon, from the resource set.
QIcon get_app_window_icon();

// The Qt application's name, organisation and window icon, which desktop shells read. Once, right after the
// application object is created.
void configure_qt_application_identity(QApplication& app);
