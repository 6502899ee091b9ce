#pragma once
#include <QWidget>

class BoxShadowPushButton;
class QBoxLayout;

// The Discard Changes and Save strip under the settings window's tooltip panel. It relays the two clicks and greys
// both buttons while nothing is pending; when it shows is the window's business. Narrower than the two buttons side by
// side, it stands them one above the other. GUI thread only.
class SettingsSaveBottomBar : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsSaveBottomBar(QWidget* parent = nullptr);

    // Enables or disables both buttons; never hides them.
    void setModificationsState(bool unsaved_modifications);
    // One button wide whichever way they stand, so that standing them never changes what the column may give.
    QSize minimumSizeHint() const override;

    BoxShadowPushButton* _discard_button = nullptr;
    BoxShadowPushButton* _save_button = nullptr;   // "SettingsSaveBottomBarRightMostButton"

signals:
    void discardChangesClicked();
    void saveClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int _sideBySideWidth() const;

    QBoxLayout* _row = nullptr;
};
