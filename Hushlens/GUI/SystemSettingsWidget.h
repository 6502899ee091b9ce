#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QString>
#include <QWidget>

#include "Hushlens/GUI/APIDefinitions.h"
#include "Hushlens/GUI/SettingsTabInnerWidget.h"

class QVBoxLayout;

// The processing-device choices shown on the system page, in enumeration order with the CPU last, and the mapping
// between an entry's position and the stored device identifier. Enumerates the GPUs once, at construction; a
// failing enumeration reaches the creator. Read-only afterwards.
class GraphicsDeviceSelectionUIMapping
{
public:
    // Untranslated label and its number; 0 is shown without a number.
    using UIEntry = std::pair<QString, int>;

    GraphicsDeviceSelectionUIMapping();

    int getNumShownProcessingDevices() const;
    const std::vector<UIEntry>& getUIStringArray() const { return _ui_string_array; }
    std::string getGuidFromUIArrayIndex(int index) const;
    int getUIArrayIndexFromGuid(const std::string& device_guid) const;

private:
    int _getDefaultDeviceUIArrayIndex() const;
    int _getGpuDeviceUIArrayIndexFromValidGuid(const std::string& graphics_device_guid) const;

    std::vector<CoreProcessingGpuInfo> _available_gpu_infos;
    int _default_gpu_idx = -1;
    std::vector<UIEntry> _ui_string_array;
};

// The system page of the settings window: start-up, language, power plan and processing device. A product
// edition may substitute a subclass, which adds its rows in the hook that initialize() runs once. Its changes are
// saved automatically (settingsChanged). For now it keeps the group it is filled with and gives it back unchanged.
// GUI thread only.
class SystemSettingsWidget : public SettingsTabInnerWidget
{
    Q_OBJECT

public:
    explicit SystemSettingsWidget(QWidget* parent = nullptr);

    void initialize() override;

    virtual void updateWithUserSettings(const SystemSettingsConfig& user_settings_config);
    std::optional<SystemSettingsConfig> getUserSettingsConfig() const { return _system_settings_config; }
    const std::optional<SystemSettingsConfig>& systemSettingsConfig() const { return _system_settings_config; }

    GraphicsDeviceSelectionUIMapping _graphics_device_to_connected_switch_index_map;

signals:
    void settingsChanged();

protected:
    // Between the general and the performance sections; nothing in the base page.
    virtual void _addWidgetsBetweenGeneralAndPerformance(QVBoxLayout* layout);

private:
    std::optional<SystemSettingsConfig> _system_settings_config;
};

// How the settings window builds its system page: makeSettingsPage<SystemSettingsWidget> or a subclass's.
using SystemSettingsWidgetType = std::function<SystemSettingsWidget*(QWidget* parent)>;
