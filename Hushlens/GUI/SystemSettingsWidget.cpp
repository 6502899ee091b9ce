#include "Hushlens/GUI/SystemSettingsWidget.h"

#include <algorithm>

#include <QVBoxLayout>

#include "Hushlens/UIStrings.h"

GraphicsDeviceSelectionUIMapping::GraphicsDeviceSelectionUIMapping()
{
    std::tie(_available_gpu_infos, _default_gpu_idx) = GraphicsDevice::enumerateGPUsForUseAndGetPreferredIfAvailable();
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

SystemSettingsWidget::SystemSettingsWidget(QWidget* parent)
    : SettingsTabInnerWidget(tr_global(UIStrings::SYSTEM_SETTINGS_TAB_NAME()),
                             tr_global(UIStrings::SYSTEM_SETTINGS_TAB_TOOLTIP_TITLE()),
                             tr_global(UIStrings::SYSTEM_SETTINGS_TAB_TOOLTIP_DESCRIPTION()), parent)
{
}

void SystemSettingsWidget::initialize()
{
    if (isInitialized())
        return;
    SettingsTabInnerWidget::initialize();
    QVBoxLayout* layout = _createPageLayoutWithTitleRow();
    _addWidgetsBetweenGeneralAndPerformance(layout);
    layout->addStretch();
}

void SystemSettingsWidget::_addWidgetsBetweenGeneralAndPerformance(QVBoxLayout*)
{
}

void SystemSettingsWidget::updateWithUserSettings(const SystemSettingsConfig& user_settings_config)
{
    _system_settings_config = user_settings_config;
}
