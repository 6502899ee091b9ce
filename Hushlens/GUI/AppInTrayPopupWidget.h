#pragma once
#include "Common/GUI/TrayWidget.h"

class GIFPlayerLabel;
class QCheckBox;
class QToolButton;

// Popup next to the tray icon telling that the application keeps running there: a looping clip and a
// don't-show-again box. It stays up when it loses focus; closing it and remembering the box are its owner's.
// GUI thread only.
class AppInTrayPopupWidget : public TrayWidget
{
    Q_OBJECT

public:
    explicit AppInTrayPopupWidget(QSystemTrayIcon* tray_icon, QWidget* parent = nullptr);

    GIFPlayerLabel* _gif_player_label = nullptr;   // "UserTipImage"
    QToolButton* _close_button = nullptr;          // "CloseButton"
    QCheckBox* _checkbox = nullptr;

signals:
    void closeClicked(bool dont_show_again);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void _onCloseButtonClicked();
    // Clips the clip to rounded corners; an empty clip keeps its earlier mask.
    void _applyRoundedMaskToGif(int radius);
};
