#pragma once
#include <optional>

#include <QString>

#include "Common/GUI/TrayWidget.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TrayWidgetTitleBar;

// Frameless question next to the tray icon: title, question, left and right buttons and an optional check box.
// Either button emits its signal with the check box state, then hides the popup. GUI thread only.
class QuestionPopupDialog : public TrayWidget
{
    Q_OBJECT

public:
    QuestionPopupDialog(QSystemTrayIcon* tray_icon, const QString& label_text, const QString& title,
                        const QString& left_button_text, const QString& right_button_text,
                        const std::optional<QString>& checkbox_text = std::nullopt, bool checkbox_checked = false);

    TrayWidgetTitleBar* _title_bar = nullptr;
    QLabel* _text_label = nullptr;
    QPushButton* _left_button = nullptr;    // object name "QuestionPopupLeftButton"
    QPushButton* _right_button = nullptr;   // object name "QuestionPopupRightButton"
    QCheckBox* _checkbox = nullptr;         // only with a check-box text

signals:
    void leftButtonClicked(bool checkbox_checked);
    void rightButtonClicked(bool checkbox_checked);

private slots:
    void _onButtonLeftClicked();
    void _onButtonRightClicked();

private:
    bool _isCheckboxChecked() const;
};
