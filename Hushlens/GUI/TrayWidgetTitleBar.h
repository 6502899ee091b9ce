#pragma once
#include <QFrame>
#include <QString>

class QLabel;
class QToolButton;
class StyledSvgWidget;

// Title row of the tray popups: logo, title, a stretch and, when interactive, a minimise button. Hosts may append
// their own widgets after the minimise button through layout(). Its look, logo included, comes from the style
// sheet per host window. GUI thread only.
class TrayWidgetTitleBar : public QFrame
{
    Q_OBJECT

public:
    // The title is shown as given: the host passes finished, translated text.
    explicit TrayWidgetTitleBar(const QString& title_text, bool interactive = true, QWidget* parent = nullptr);

    void setTitleText(const QString& title_text);

    QLabel* _title_label = nullptr;            // object name "TrayWidgetTitleText"
    StyledSvgWidget* _logo_icon = nullptr;     // loads no file: the sheet's image property draws it
    QToolButton* _minimize_button = nullptr;   // object name "MinimizeToolButton"

signals:
    void MinimizeButtonClicked();
};
