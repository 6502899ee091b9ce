#pragma once
#include <map>

#include "Common/GUI/RowBoxWidget.h"
#include "Hushlens/GUI/APIDefinitions.h"

class ComposedCombo;

// Row of the quick-access window that picks the visible-area shape on an arrow selector, in the order Window,
// Rectangle, Circle. The choice lives only in the selector; every change of it, stepped or set, is reported once.
// GUI thread only.
class TrayVisibleAreaWidget : public RowBoxWidget
{
    Q_OBJECT

public:
    explicit TrayVisibleAreaWidget(QWidget* parent = nullptr);

    // Never blocks: a different mode reports through VisibleAreaToggled before returning; the shown one reports
    // nothing.
    void setMode(VisibleAreaMode mode);

    // Both directions of the item index <-> mode table.
    std::optional<VisibleAreaMode> modeForIndex(int index) const;
    std::optional<int> indexForMode(VisibleAreaMode mode) const;

    ComposedCombo* _visible_area_mode_combo_box = nullptr;

signals:
    void VisibleAreaToggled(VisibleAreaMode mode);

private slots:
    void _onSelectedModeChanged(int selected_index);

private:
    TrayVisibleAreaWidget(QWidget* parent, ComposedCombo* combo_box);
    static std::vector<VisibleAreaMode> _choiceOrder();
    static ComposedCombo* _createComboBox();

    std::map<int, VisibleAreaMode> _combo_index_to_mode_map;
    std::map<VisibleAreaMode, int> _mode_to_combo_index_map;
};
