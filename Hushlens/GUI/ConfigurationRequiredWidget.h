#pragma once
#include <QFrame>

#include "Common/GUI/NextBackPushButton.h"   // owners connect the button as a QPushButton

class QLabel;
class QPushButton;

// The critical setting that the configuration-required notice reports as missing.
enum class RequiredSetting : int
{
    CALIBRATION = 0,
    DEVICES = 1,
    NONE = 2,   // nothing missing
};

// The notice at the top of the settings window's tooltip panel: what still has to be set up, with the Guided Setup
// button for missing devices. Its close button only hides it until the next report. GUI thread only.
class ConfigurationRequiredWidget : public QFrame
{
    Q_OBJECT

public:
    explicit ConfigurationRequiredWidget(QWidget* parent = nullptr);

    // CALIBRATION and DEVICES show the box with their texts, NONE hides it and keeps the texts; any other value
    // changes nothing.
    void setMissingRequiredSetting(RequiredSetting missing_setting = RequiredSetting::NONE);

    QLabel* _title = nullptr;         // "TitleLabel"
    QLabel* _description = nullptr;   // "DescriptionLabel"
    QPushButton* _close_button = nullptr;                     // "CloseButton"
    QWidget* _space_widget_over_quick_setup_button = nullptr;   // "Spacing"
    NextBackPushButton* _quick_setup_button = nullptr;        // "QuickSetupButton"; its owner connects clicked
};
