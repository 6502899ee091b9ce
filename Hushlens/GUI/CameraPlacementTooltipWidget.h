#pragma once
#include <QString>

#include "Common/GUI/ToolTipCapableWidget.h"

class QLabel;

// The rich tooltip of the camera placement section: click the camera icon where the camera sits; it works best
// at the centre of the monitor's top or bottom edge. The pane keeps its own title above it.
class CameraPlacementTooltipWidget : public CustomTooltipWidget
{
    Q_OBJECT

public:
    inline static const QString CAMERA_PLACEMENT_TOOLTIP_IDENTIFIER =
        QStringLiteral("CAMERA_PLACEMENT_CUSTOM_TOOLTIP_IDENTIFIER");

    explicit CameraPlacementTooltipWidget(QWidget* parent = nullptr);
};

// The rich tooltip of a display with limited support; it shows its own title and badge in place of the pane's.
// Its texts are shown untranslated.
class CameraPlacementLimitedSupportDisplayTooltipWidget : public CustomTooltipWidget
{
    Q_OBJECT

public:
    inline static const QString CAMERA_BETA_TITLE_TOOLTIP_IDENTIFIER =
        QStringLiteral("CAMERA_BETA_TITLE_CUSTOM_TOOLTIP_IDENTIFIER");

    explicit CameraPlacementLimitedSupportDisplayTooltipWidget(QWidget* parent = nullptr);

private:
    QLabel* _title_label;
    QLabel* _beta_label;
    QLabel* _note_label;
};
