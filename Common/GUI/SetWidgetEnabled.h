#pragma once
class QWidget;

// Enables or disables a widget through the library's own setEnabled where its class has one (rows and
// row groups also switch their title and content), through Qt's otherwise.
void setWidgetEnabled(QWidget* widget, bool enabled);
