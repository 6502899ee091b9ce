#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>
#include <QWidget>

#include "Hushlens/GUI/APIDefinitions.h"
#include "Hushlens/GUI/SettingsTabInnerWidget.h"

class ConnectedSwitch;
class CustomComboBox;
class LabeledAnimatedToggle;
class PowerPlanWidget;
class QVBoxLayout;
class SettingsTabSectionHeader;
class ToolTipCapableRowBoxWidget;

// The processing-device choices shown on the system page, in enumeration order with the CPU last, and the mapping
// between an entry's position and the stored device identifier. Enumerates the GPUs once, at construction; a
// failing enumeration reaches the creator. Read-only afterwards.
class GraphicsDeviceSelectionUIMapping
{
public:
    // Untranslated label and its number; 0 is shown without a number.
    using UIEntry = std::pair<QString, int>;

    GraphicsDeviceSelectionUIMapping();   // lists the GPUs now; throws when the system cannot list them
    // The given GPUs and the index of the default one (-1: none); with no GPUs only the processor.
    explicit GraphicsDeviceSelectionUIMapping(std::pair<std::vector<CoreProcessingGpuInfo>, int> gpus_and_default);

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

// The interface languages offered, each named in its own language (never translated), with its locale.
inline const std::vector<std::pair<QString, QString>> LANGUAGE_TO_LOCALE_MAP = {
    {QStringLiteral("English"), QStringLiteral("en_US")},
    {QString::fromUtf8("\u7b80\u4f53\u4e2d\u6587"), QStringLiteral("zh_CN")},
    {QString::fromUtf8("\u0420\u0443\u0441\u0441\u043a\u0438\u0439"), QStringLiteral("ru_RU")},
    {QString::fromUtf8("Espa\u00f1ol"), QStringLiteral("es_ES")},
    {QString::fromUtf8("Portugu\u00eas"), QStringLiteral("pt_BR")},
    {QStringLiteral("Deutsch"), QStringLiteral("de_DE")},
    {QString::fromUtf8("Fran\u00e7ais"), QStringLiteral("fr_FR")},
    {QString::fromUtf8("\u65e5\u672c\u8a9e"), QStringLiteral("ja_JP")},
    {QString::fromUtf8("\ud55c\uad6d\uc5b4"), QStringLiteral("ko_KR")},
    {QStringLiteral("Italiano"), QStringLiteral("it_IT")},
    {QStringLiteral("Polski"), QStringLiteral("pl_PL")},
};
QStringList LANGUAGE_TO_LOCALE_MAP_LANGUAGES();
QStringList LANGUAGE_TO_LOCALE_MAP_LOCALES();

// The system page of the settings window: start-up, language, power plan and processing device. A product
// edition may substitute a subclass, which adds its rows in the hook that initialize() runs once. Its changes are
// saved automatically: every settingsModified is followed by settingsChanged. A fill reports nothing. GUI thread
// only.
class SystemSettingsWidget : public SettingsTabInnerWidget
{
    Q_OBJECT

public:
    explicit SystemSettingsWidget(QWidget* parent = nullptr);

    void initialize() override;

    virtual void updateWithUserSettings(const SystemSettingsConfig& user_settings_config);
    SystemSettingsConfig getUserSettingsConfig() const;

    SettingsTabSectionHeader* _section_system = nullptr;
    ToolTipCapableRowBoxWidget* _run_at_startup_row_widget = nullptr;
    LabeledAnimatedToggle* _run_at_startup_toggle = nullptr;
    ToolTipCapableRowBoxWidget* _start_tracker_at_app_launch_row_widget = nullptr;
    LabeledAnimatedToggle* _start_tracker_at_app_launch_toggle = nullptr;
    CustomComboBox* _language_selection_combo = nullptr;
    ToolTipCapableRowBoxWidget* _language_options_row_widget = nullptr;
    // Taken once, when the page is built; a device added later is seen by a page built later.
    std::optional<GraphicsDeviceSelectionUIMapping> _graphics_device_to_connected_switch_index_map;
    // Without the list the page cannot tell the stored device from the processor: it gives back what it was filled
    // with.
    bool _graphics_devices_unlisted = false;
    std::string _filled_graphics_device;
    SettingsTabSectionHeader* _section_performance = nullptr;
    PowerPlanWidget* _power_radio_buttons = nullptr;
    SettingsTabSectionHeader* _section_graphics_device = nullptr;
    // Exactly one of the two: a switch for up to three entries, a drop-down (leaving the wheel to the page) beyond.
    ConnectedSwitch* _graphics_device_connected_switch = nullptr;
    CustomComboBox* _graphics_device_connected_dropdown = nullptr;
    ToolTipCapableRowBoxWidget* _row_graphics_device_widget = nullptr;

signals:
    void settingsChanged();

protected:
    // Between the general and the performance sections, once, before the layout is installed; every member above
    // exists by then. Nothing in the base page.
    virtual void _addWidgetsBetweenGeneralAndPerformance(QVBoxLayout* layout);
};

// How the settings window builds its system page: makeSettingsPage<SystemSettingsWidget> or a subclass's.
using SystemSettingsWidgetType = std::function<SystemSettingsWidget*(QWidget* parent)>;
