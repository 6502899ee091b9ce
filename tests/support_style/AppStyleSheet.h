#pragma once
#include <QString>

namespace orvel_test {

// The application's style sheet as start-up applies it; registers the resource set on first use.
QString app_style_sheet();

// Applies that sheet to the running QApplication, as start-up does; false when it cannot be read.
bool apply_app_style_sheet();

}   // namespace orvel_test
