#pragma once
#include <map>

#include "Common/GUI/RowBoxWidget.h"
#include "Hushlens/GUI/APIDefinitions.h"

class ConnectedSwitch;

// Row of the quick-access window that picks the privacy mode (Blur or Dim) on a two-button switch. The choice
// lives only in the switch; every change of it, clicked or set, is reported once. GUI thread only.
class TrayModeWidget : public RowBoxWidget
{
    Q_OBJECT

public:
    explicit TrayModeWidget(QWidget* parent = nullptr);

    // Never blocks: a different mode reports through ModeToggled before returning; the shown one reports nothing.
    void setMode(PrivacyMode mode);

    // Both directions of the button index <-> mode table.
    std::optional<PrivacyMode> modeForIndex(int index) const;
    std::optional<int> indexForMode(PrivacyMode mode) const;

    ConnectedSwitch* _blur_dim_switch = nullptr;

signals:
    void ModeToggled(PrivacyMode mode);

private slots:
    void _onSwitchSelectionChanged(int selected_index);

private:
    TrayModeWidget(QWidget* parent, ConnectedSwitch* blur_dim_switch);
    static ConnectedSwitch* _createSwitch();

    std::map<int, PrivacyMode> _switch_index_to_mode_map;
    std::map<PrivacyMode, int> _mode_to_switch_index_map;
};
