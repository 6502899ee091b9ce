#pragma once
#include <functional>

#include <QWidget>

// The about page of the settings dialog: version, credits and links. GUI thread only.
class AboutSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AboutSettingsWidget(QWidget* parent = nullptr);
};

// How the settings dialog builds its about page; a derived main window may return one for a subclass.
using AboutSettingsWidgetType = std::function<AboutSettingsWidget*(QWidget* parent)>;
