#pragma once
#include <functional>

#include "Hushlens/GUI/SettingsTabInnerWidget.h"

// The about page of the settings window: version, credits and links; it holds no settings. A product edition may
// substitute a subclass. GUI thread only.
class AboutSettingsWidget : public SettingsTabInnerWidget
{
    Q_OBJECT

public:
    explicit AboutSettingsWidget(QWidget* parent = nullptr);

    void initialize() override;
};

// How the settings window builds its about page: makeSettingsPage<AboutSettingsWidget> or a subclass's.
using AboutSettingsWidgetType = std::function<AboutSettingsWidget*(QWidget* parent)>;
