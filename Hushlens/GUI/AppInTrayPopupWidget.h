#pragma once
#include "Common/GUI/TrayWidget.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TrayWidgetTitleBar;

// Popup next to the tray icon telling that the application keeps running there, with a don't-show-again box.
// GUI thread only.
class AppInTrayPopupWidget : public TrayWidget
{
    Q_OBJECT

public:
    explicit AppInTrayPopupWidget(QSystemTrayIcon* tray_icon, QWidget* parent = nullptr);

    TrayWidgetTitleBar* _title_bar = nullptr;
    QLabel* _text_label = nullptr;
    QCheckBox* _dont_show_again_checkbox = nullptr;
    QPushButton* _close_button = nullptr;

signals:
    void closeClicked(bool dont_show_again);
};
