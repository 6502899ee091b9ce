#pragma once
#include "Hushlens/GUI/SettingsTabInnerWidget.h"

// The support and feedback page of the settings window; it holds no settings. GUI thread only.
class HelpSettingsWidget : public SettingsTabInnerWidget
{
    Q_OBJECT

public:
    explicit HelpSettingsWidget(QWidget* parent = nullptr);

    void initialize() override;
};
