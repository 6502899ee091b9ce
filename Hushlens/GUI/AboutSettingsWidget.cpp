#include "Hushlens/GUI/AboutSettingsWidget.h"

AboutSettingsWidget::AboutSettingsWidget(QWidget* parent)
    : QWidget(parent)
{
}
