#pragma once
#include <optional>

#include "Hushlens/GUI/APIDefinitions.h"
#include "Hushlens/GUI/SettingsTabInnerWidget.h"

// The eye tracking overlay page of the settings window: switches, colour and radius of the overlay. For now it
// keeps the group it is filled with and gives it back unchanged. GUI thread only.
class GazeOverlaySettingsWidget : public SettingsTabInnerWidget
{
    Q_OBJECT

public:
    explicit GazeOverlaySettingsWidget(QWidget* parent = nullptr);

    void initialize() override;

    void updateWithUserSettings(const GazeOverlaySettingsConfig& gaze_overlay_settings_config);
    std::optional<GazeOverlaySettingsConfig> getUserSettingsConfig() const { return _settings_config; }

private:
    std::optional<GazeOverlaySettingsConfig> _settings_config;
};
