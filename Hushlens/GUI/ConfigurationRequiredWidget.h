#pragma once
#include <QFrame>

class QLabel;
class QPushButton;
class QSvgWidget;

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

    // CALIBRATION and DEVICES show the box with their texts, NONE hides it; any other value changes nothing.
    void setMissingRequiredSetting(RequiredSetting missing_setting);

    QPushButton* _quick_setup_button = nullptr;   // "QuickSetupButton"; its owner connects clicked
    QLabel* _title_label = nullptr;
    QLabel* _description_label = nullptr;
    QWidget* _spacing = nullptr;
    QPushButton* _close_button = nullptr;
};
