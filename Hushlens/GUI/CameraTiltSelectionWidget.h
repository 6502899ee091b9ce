#pragma once
#include <map>

#include <QString>

#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/ToolTipCapableWidget.h"

class ConnectedSwitch;

// The identifier of the tilt tooltip, which the row also sends as its tooltip description.
inline const QString CAMERA_TILT_IDENTIFIER_FOR_TOOLTIP = QStringLiteral("CAMERA_TILT_IDENTIFIER_FOR_TOOLTIP");

// The settings row that states the camera's tilt with a three-button switch; it neither reads nor writes settings:
// the owner selects and reads the switch by position in the tilt lists. Hovering it asks the tooltip pane for the
// tilt tooltip. GUI thread only.
class CameraTiltSelectionWidget : public ToolTipCapable<RowBoxWidget>
{
    Q_OBJECT
    ORVEL_TOOLTIP_SIGNAL

public:
    explicit CameraTiltSelectionWidget(QWidget* parent);

    ConnectedSwitch* getConnectedSwitch() const { return _connected_switch; }
    // A new tooltip on every call, parented to this row; the caller takes it over.
    CustomTooltipWidget* createCustomTooltipWidget();

private:
    CameraTiltSelectionWidget(ConnectedSwitch* connected_switch, QWidget* parent);

    ConnectedSwitch* _connected_switch;
};

// The rich tooltip of the tilt row: the instruction, then a tilted-camera picture beside each value.
class CameraTiltSelectionTooltipWidget : public CustomTooltipWidget
{
    Q_OBJECT

public:
    // Tilt label to picture, keyed by the labels of the tilt list.
    static const std::map<QString, QString>& CAMERA_TILT_ICON_PER_VALUE();

    explicit CameraTiltSelectionTooltipWidget(QWidget* parent = nullptr);
};
