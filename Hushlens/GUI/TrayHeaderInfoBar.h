#pragma once
#include <QFrame>
#include <QString>

class QPushButton;

// A thin bar for tray popups: an icon (its picture comes from the style sheet by the bar's object name), a short
// text and a call-to-action button whose click it reports. It translates nothing: callers pass finished texts.
// GUI thread only.
class TrayHeaderInfoBar : public QFrame
{
    Q_OBJECT

public:
    TrayHeaderInfoBar(const QString& info_text, const QString& cta_text, QWidget* parent = nullptr);

    void setCTAButtonText(const QString& text);

    QPushButton* _cta_button = nullptr;

signals:
    void clicked();
};
