#include "Hushlens/GUI/TrayVisibleAreaWidget.h"

#include <algorithm>

#include <QComboBox>
#include <QStringList>

#include "Common/GUI/ComposedCombo.h"
#include "Hushlens/UIStrings.h"

std::vector<VisibleAreaMode> TrayVisibleAreaWidget::_choiceOrder()
{
    std::vector<VisibleAreaMode> modes = TextEnum<VisibleAreaMode>::asArray();
    std::reverse(modes.begin(), modes.end());
    return modes;
}

ComposedCombo* TrayVisibleAreaWidget::_createComboBox()
{
    const std::map<VisibleAreaMode, QString> texts = UIStrings::VISIBLE_AREA_MODE_TO_UI_STRING_MAP();
    QStringList labels;
    for (VisibleAreaMode mode : _choiceOrder())
        labels << tr_global(texts.at(mode));
    return new ComposedCombo(nullptr, labels);
}

TrayVisibleAreaWidget::TrayVisibleAreaWidget(QWidget* parent)
    : TrayVisibleAreaWidget(parent, _createComboBox())
{
}

// The selector is built before the row so that the row base takes it over as its content.
TrayVisibleAreaWidget::TrayVisibleAreaWidget(QWidget* parent, ComposedCombo* combo_box)
    : RowBoxWidget(tr_global(UIStrings::VISIBLE_AREA_FEATURE_NAME()), combo_box, std::nullopt, {}, nullptr,
                   nullptr, parent)
    , _visible_area_mode_combo_box(combo_box)
{
    const std::vector<VisibleAreaMode> modes = _choiceOrder();
    for (int index = 0; index < static_cast<int>(modes.size()); ++index) {
        _combo_index_to_mode_map.emplace(index, modes[index]);
        _mode_to_combo_index_map.emplace(modes[index], index);
    }
    connect(_visible_area_mode_combo_box->combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TrayVisibleAreaWidget::_onSelectedModeChanged);
}

void TrayVisibleAreaWidget::setMode(VisibleAreaMode mode)
{
    if (const std::optional<int> index = indexForMode(mode))
        _visible_area_mode_combo_box->combo->setCurrentIndex(*index);
}

std::optional<VisibleAreaMode> TrayVisibleAreaWidget::modeForIndex(int index) const
{
    const auto found = _combo_index_to_mode_map.find(index);
    if (found == _combo_index_to_mode_map.end())
        return std::nullopt;
    return found->second;
}

std::optional<int> TrayVisibleAreaWidget::indexForMode(VisibleAreaMode mode) const
{
    const auto found = _mode_to_combo_index_map.find(mode);
    if (found == _mode_to_combo_index_map.end())
        return std::nullopt;
    return found->second;
}

void TrayVisibleAreaWidget::_onSelectedModeChanged(int selected_index)
{
    if (const std::optional<VisibleAreaMode> mode = modeForIndex(selected_index))
        emit VisibleAreaToggled(*mode);
}
