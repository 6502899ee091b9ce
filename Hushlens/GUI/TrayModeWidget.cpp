#include "Hushlens/GUI/TrayModeWidget.h"

#include <QStringList>

#include "Common/GUI/ConnectedSwitch.h"
#include "Hushlens/UIStrings.h"

ConnectedSwitch* TrayModeWidget::_createSwitch()
{
    const std::map<PrivacyMode, QString> texts = UIStrings::PRIVACY_MODE_TO_UI_STRING_MAP();
    QStringList labels;
    for (PrivacyMode mode : TextEnum<PrivacyMode>::asArray())
        labels << tr_global(texts.at(mode));
    return new ConnectedSwitch(labels);
}

TrayModeWidget::TrayModeWidget(QWidget* parent)
    : TrayModeWidget(parent, _createSwitch())
{
}

// The switch is built before the row so that the row base takes it over as its content.
TrayModeWidget::TrayModeWidget(QWidget* parent, ConnectedSwitch* blur_dim_switch)
    : RowBoxWidget(tr_global(UIStrings::MODE_SELECTION_FEATURE_NAME()), blur_dim_switch, std::nullopt, {}, nullptr,
                   nullptr, parent)
    , _blur_dim_switch(blur_dim_switch)
{
    const std::vector<PrivacyMode> modes = TextEnum<PrivacyMode>::asArray();
    for (int index = 0; index < static_cast<int>(modes.size()); ++index) {
        _switch_index_to_mode_map.emplace(index, modes[index]);
        _mode_to_switch_index_map.emplace(modes[index], index);
    }
    connect(_blur_dim_switch, &ConnectedSwitch::selectedChanged, this, &TrayModeWidget::_onSwitchSelectionChanged);
}

void TrayModeWidget::setMode(PrivacyMode mode)
{
    if (const std::optional<int> index = indexForMode(mode))
        _blur_dim_switch->select(*index);
}

std::optional<PrivacyMode> TrayModeWidget::modeForIndex(int index) const
{
    const auto found = _switch_index_to_mode_map.find(index);
    if (found == _switch_index_to_mode_map.end())
        return std::nullopt;
    return found->second;
}

std::optional<int> TrayModeWidget::indexForMode(PrivacyMode mode) const
{
    const auto found = _mode_to_switch_index_map.find(mode);
    if (found == _mode_to_switch_index_map.end())
        return std::nullopt;
    return found->second;
}

void TrayModeWidget::_onSwitchSelectionChanged(int selected_index)
{
    if (const std::optional<PrivacyMode> mode = modeForIndex(selected_index))
        emit ModeToggled(*mode);
}
