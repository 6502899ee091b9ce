#pragma once
#include <QWidget>

class BoxShadowPushButton;

// The Discard Changes and Save strip under the settings window's tooltip panel. It relays the two clicks and greys
// both buttons while nothing is pending; when it shows is the window's business. GUI thread only.
class SettingsSaveBottomBar : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsSaveBottomBar(QWidget* parent = nullptr);

    // Enables or disables both buttons; never hides them.
    void setModificationsState(bool unsaved_modifications);

    BoxShadowPushButton* _discard_button = nullptr;
    BoxShadowPushButton* _save_button = nullptr;   // "SettingsSaveBottomBarRightMostButton"

signals:
    void discardChangesClicked();
    void saveClicked();
};
