#include "Hushlens/GUI/SystemSettingsWidget.h"

#include <algorithm>
#include <stdexcept>

#include <QComboBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "Common/GUI/ConnectedSwitch.h"
#include "Common/GUI/CustomComboBox.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/animated_toggle.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/GUI/PowerPlanWidget.h"
#include "Hushlens/GUI/SettingsTabHeader.h"
#include "Hushlens/Info.h"

#include "Hushlens/UIStrings.h"

GraphicsDeviceSelectionUIMapping::GraphicsDeviceSelectionUIMapping()
    : GraphicsDeviceSelectionUIMapping(GraphicsDevice::enumerateGPUsForUseAndGetPreferredIfAvailable())
{
}

GraphicsDeviceSelectionUIMapping::GraphicsDeviceSelectionUIMapping(
    std::pair<std::vector<CoreProcessingGpuInfo>, int> gpus_and_default)
    : _available_gpu_infos(std::move(gpus_and_default.first))
    , _default_gpu_idx(gpus_and_default.second)
{
    const auto integrated_count = std::count_if(_available_gpu_infos.begin(), _available_gpu_infos.end(),
                                                [](const CoreProcessingGpuInfo& gpu) { return gpu.is_known_integrated; });
    const auto other_count = static_cast<std::ptrdiff_t>(_available_gpu_infos.size()) - integrated_count;
    // A kind with a single member is shown without a number.
    int integrated_number = integrated_count > 1 ? 1 : 0;
    int other_number = other_count > 1 ? 1 : 0;
    const QString other_label =
        integrated_count > 0 ? UIStrings::GRAPHICS_DEVICE_SELECTION_DGPU() : UIStrings::GRAPHICS_DEVICE_SELECTION_GPU();
    for (const CoreProcessingGpuInfo& gpu : _available_gpu_infos) {
        if (gpu.is_known_integrated)
            _ui_string_array.emplace_back(UIStrings::GRAPHICS_DEVICE_SELECTION_APU(), integrated_number++);
        else
            _ui_string_array.emplace_back(other_label, other_number++);
    }
    _ui_string_array.emplace_back(UIStrings::GRAPHICS_DEVICE_SELECTION_CPU(), 0);
}

int GraphicsDeviceSelectionUIMapping::getNumShownProcessingDevices() const
{
    return static_cast<int>(_ui_string_array.size());
}

std::string GraphicsDeviceSelectionUIMapping::getGuidFromUIArrayIndex(int index) const
{
    if (index >= 0 && index < static_cast<int>(_available_gpu_infos.size())) {
        if (index == _default_gpu_idx)
            return GraphicsDevice::DEFAULT_GPU_GUID;
        return _available_gpu_infos[static_cast<std::size_t>(index)].guid;
    }
    return GraphicsDevice::CPU_GUID;
}

int GraphicsDeviceSelectionUIMapping::getUIArrayIndexFromGuid(const std::string& device_guid) const
{
    if (device_guid == GraphicsDevice::CPU_GUID)
        return static_cast<int>(_ui_string_array.size()) - 1;
    if (device_guid == GraphicsDevice::DEFAULT_GPU_GUID)
        return _getDefaultDeviceUIArrayIndex();
    return _getGpuDeviceUIArrayIndexFromValidGuid(device_guid);
}

int GraphicsDeviceSelectionUIMapping::_getDefaultDeviceUIArrayIndex() const
{
    const int gpu_count = static_cast<int>(_available_gpu_infos.size());
    if (_default_gpu_idx != -1 && _default_gpu_idx < gpu_count)
        return _default_gpu_idx;
    return gpu_count;
}

int GraphicsDeviceSelectionUIMapping::_getGpuDeviceUIArrayIndexFromValidGuid(const std::string& graphics_device_guid) const
{
    for (std::size_t i = 0; i < _available_gpu_infos.size(); ++i) {
        if (_available_gpu_infos[i].guid == graphics_device_guid)
            return static_cast<int>(i);
    }
    return _getDefaultDeviceUIArrayIndex();
}

QStringList LANGUAGE_TO_LOCALE_MAP_LANGUAGES()
{
    static const QStringList languages = [] {
        QStringList names;
        for (const auto& [language, locale] : LANGUAGE_TO_LOCALE_MAP)
            names.append(language);
        return names;
    }();
    return languages;
}

QStringList LANGUAGE_TO_LOCALE_MAP_LOCALES()
{
    static const QStringList locales = [] {
        QStringList codes;
        for (const auto& [language, locale] : LANGUAGE_TO_LOCALE_MAP)
            codes.append(locale);
        return codes;
    }();
    return locales;
}

SystemSettingsWidget::SystemSettingsWidget(QWidget* parent)
    : SettingsTabInnerWidget(tr_global(UIStrings::SYSTEM_SETTINGS_TAB_NAME()),
                             tr_global(UIStrings::SYSTEM_SETTINGS_TAB_TOOLTIP_TITLE()),
                             tr_global(UIStrings::SYSTEM_SETTINGS_TAB_TOOLTIP_DESCRIPTION()), parent)
{
    connect(this, &SettingsTabInnerWidget::settingsModified, this, &SystemSettingsWidget::settingsChanged);
}

void SystemSettingsWidget::initialize()
{
    if (isInitialized())
        return;
    SettingsTabInnerWidget::initialize();

    auto* layout = new QVBoxLayout();
    _section_system = new SettingsTabSectionHeader(tr_global(UIStrings::SYSTEM_SETTINGS_GROUP_TITLE()), this);
    _section_system->setObjectName(QStringLiteral("TopSettingsTabSectionHeader"));

    std::tie(_run_at_startup_row_widget, _run_at_startup_toggle) =
        _buildToggleRowBox(tr_global(UIStrings::RUN_AT_STARTUP()), {}, tr_global(UIStrings::RUN_AT_STARTUP_TOOLTIP_TITLE()),
                           tr_global(UIStrings::RUN_AT_STARTUP_TOOLTIP_DESCRIPTION()));
    _run_at_startup_row_widget->setRowType(toInt(RowBoxType::TOP));
    std::tie(_start_tracker_at_app_launch_row_widget, _start_tracker_at_app_launch_toggle) =
        _buildToggleRowBox(tr_global(UIStrings::START_TRACKER_AT_APP_LAUNCH()), {},
                           tr_global(UIStrings::START_TRACKER_AT_APP_LAUNCH_TOOLTIP_TITLE()),
                           tr_global(UIStrings::START_TRACKER_AT_APP_LAUNCH_TOOLTIP_DESCRIPTION()));
    _start_tracker_at_app_launch_row_widget->setRowType(toInt(RowBoxType::MIDDLE));

    QStringList language_items = LANGUAGE_TO_LOCALE_MAP_LANGUAGES();
    language_items.insert(0, tr_global(UIStrings::LOCALIZATION_DEFAULT_LANGUAGE()));
    _language_selection_combo = new CustomComboBox(this);
    _language_selection_combo->addItems(language_items);
    connect(_language_selection_combo, &QComboBox::currentIndexChanged, this, &SettingsTabInnerWidget::settingsModified);
    _language_options_row_widget = new ToolTipCapableRowBoxWidget(
        tr_global(UIStrings::SYSTEM_SETTINGS_LANGUAGE()), _language_selection_combo, std::nullopt, nullptr,
        tr_global(UIStrings::SYSTEM_SETTINGS_LANGUAGE_TOOLTIP_TITLE()),
        tr_global(UIStrings::SYSTEM_SETTINGS_LANGUAGE_TOOLTIP_DESCRIPTION()), nullptr);
    connect(_language_options_row_widget, &ToolTipCapableRowBoxWidget::toolTipNeedsUpdate, this,
            &SettingsTabInnerWidget::toolTipNeedsUpdate);
    _language_options_row_widget->setRowType(toInt(RowBoxType::BOTTOM));

    try {
        _graphics_device_to_connected_switch_index_map.emplace();
    } catch (const std::runtime_error& error) {
        // Without the list the processor is the only choice, and the page hides a choice of one.
        Logger::loge("SystemSettingsWidget: the graphics devices cannot be listed:", error.what());
        _graphics_devices_unlisted = true;
        _graphics_device_to_connected_switch_index_map.emplace(
            std::pair<std::vector<CoreProcessingGpuInfo>, int>({}, -1));
    }
    const GraphicsDeviceSelectionUIMapping& mapping = *_graphics_device_to_connected_switch_index_map;

    _section_performance = new SettingsTabSectionHeader(tr_global(UIStrings::PERFORMANCE_SETTINGS_TAB_NAME()), this,
                                                        false, Info::show_powered_by_corvane_branding_in_ui());
    auto* performance_group_title_row =
        new RowBoxWidget(tr_global(UIStrings::POWER_PLAN_BOX_TITTLE()), new QWidget(this));
    performance_group_title_row->setRowType(toInt(RowBoxType::TOP));
    _power_radio_buttons = new PowerPlanWidget(this);
    connect(_power_radio_buttons, &PowerPlanWidget::powerPlanChanged, this, &SettingsTabInnerWidget::settingsModified);

    _section_graphics_device =
        new SettingsTabSectionHeader(tr_global(UIStrings::GRAPHICS_DEVICE_SETTINGS_GROUP_TITTLE()), this);
    _section_graphics_device->setObjectName(QStringLiteral("SettingsTabSectionHeaderGraphicsDevice"));

    _graphics_device_connected_switch = nullptr;
    _graphics_device_connected_dropdown = nullptr;
    QStringList graphics_device_strings;
    for (const auto& [label, number] : mapping.getUIStringArray()) {
        graphics_device_strings.append(number == 0 ? tr_global(label)
                                                   : tr_global(label) + QStringLiteral(" ") + QString::number(number));
    }
    QWidget* selector = nullptr;
    if (mapping.getNumShownProcessingDevices() > 3) {
        _graphics_device_connected_dropdown = new CustomComboBox(this);
        _graphics_device_connected_dropdown->addItems(graphics_device_strings);
        connect(_graphics_device_connected_dropdown, &QComboBox::currentIndexChanged, this,
                &SettingsTabInnerWidget::settingsModified);
        selector = _graphics_device_connected_dropdown;
    } else {
        _graphics_device_connected_switch = new ConnectedSwitch(graphics_device_strings, this);
        connect(_graphics_device_connected_switch, &ConnectedSwitch::selectedChanged, this,
                &SettingsTabInnerWidget::settingsModified);
        selector = _graphics_device_connected_switch;
    }
    _row_graphics_device_widget = new ToolTipCapableRowBoxWidget(
        tr_global(UIStrings::GRAPHICS_DEVICE_SELECTION_FEATURE_NAME()), selector, std::nullopt, nullptr,
        tr_global(UIStrings::GRAPHICS_DEVICE_WIDGET_TOOLTIP_TITLE()),
        tr_global(UIStrings::GRAPHICS_DEVICE_WIDGET_TOOLTIP_DESCRIPTION()), nullptr);
    connect(_row_graphics_device_widget, &ToolTipCapableRowBoxWidget::toolTipNeedsUpdate, this,
            &SettingsTabInnerWidget::toolTipNeedsUpdate);

    layout->addWidget(_tab_title_widget);
    layout->addWidget(_section_system);
    layout->addWidget(_run_at_startup_row_widget);
    layout->addWidget(_start_tracker_at_app_launch_row_widget);
    layout->addWidget(_language_options_row_widget);
    _addWidgetsBetweenGeneralAndPerformance(layout);
    layout->addWidget(_section_performance);
    layout->addWidget(performance_group_title_row);
    layout->addWidget(_power_radio_buttons);
    layout->addWidget(_section_graphics_device);
    layout->addWidget(_row_graphics_device_widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* spacing_widget = new QWidget(this);
    spacing_widget->setObjectName(QStringLiteral("SettingsTabBottomSpacing"));
    layout->addWidget(spacing_widget);
    setLayout(layout);
}

void SystemSettingsWidget::_addWidgetsBetweenGeneralAndPerformance(QVBoxLayout*)
{
}

void SystemSettingsWidget::updateWithUserSettings(const SystemSettingsConfig& user_settings_config)
{
    const QSignalBlocker blocker(this);
    _power_radio_buttons->setPowerMode(user_settings_config.power_mode());
    const GraphicsDeviceSelectionUIMapping& mapping = *_graphics_device_to_connected_switch_index_map;
    const bool several_devices = mapping.getNumShownProcessingDevices() > 1;
    _section_graphics_device->setVisible(several_devices);
    _row_graphics_device_widget->setVisible(several_devices);
    _filled_graphics_device = user_settings_config.graphics_device();
    const int index = mapping.getUIArrayIndexFromGuid(user_settings_config.graphics_device());
    if (_graphics_device_connected_switch != nullptr)
        _graphics_device_connected_switch->select(index);
    else if (_graphics_device_connected_dropdown != nullptr)
        _graphics_device_connected_dropdown->setCurrentIndex(index);
    _run_at_startup_toggle->setChecked(user_settings_config.run_at_startup());
    _start_tracker_at_app_launch_toggle->setChecked(user_settings_config.start_tracker_at_app_launch());
    const qsizetype locale_index =
        LANGUAGE_TO_LOCALE_MAP_LOCALES().indexOf(QString::fromStdString(user_settings_config.language_locale()));
    _language_selection_combo->setCurrentIndex(locale_index >= 0 ? static_cast<int>(locale_index) + 1 : 0);
}

SystemSettingsConfig SystemSettingsWidget::getUserSettingsConfig() const
{
    const int language_index = _language_selection_combo->currentIndex();
    // Item 0 stores the untranslated default text, whatever language the list is shown in.
    const QString language = language_index <= 0 ? UIStrings::LOCALIZATION_DEFAULT_LANGUAGE()
                                                 : LANGUAGE_TO_LOCALE_MAP_LOCALES().value(language_index - 1);
    int selected_entry = 0;
    if (_graphics_device_connected_switch != nullptr)
        selected_entry = _graphics_device_connected_switch->selectedId();
    else if (_graphics_device_connected_dropdown != nullptr)
        selected_entry = _graphics_device_connected_dropdown->currentIndex();
    const std::string graphics_device = _graphics_devices_unlisted
        ? _filled_graphics_device
        : _graphics_device_to_connected_switch_index_map->getGuidFromUIArrayIndex(selected_entry);
    return SystemSettingsConfig(_power_radio_buttons->powerMode(), graphics_device,
                                _run_at_startup_toggle->isChecked(), _start_tracker_at_app_launch_toggle->isChecked(),
                                language.toStdString());
}
