#pragma once
#include <QFrame>
#include <optional>

class BoxShadowPushButton;
class QCheckBox;

// A small dark card: icon and title, a wrapped description and, on request, a close button, a
// don't-show-again check box and a call-to-action button. It reports clicks only; its owner decides
// what follows. An optional text given as "" still creates its control; nullopt leaves it out.
class InfoBoxWidget : public QFrame
{
    Q_OBJECT

public:
    InfoBoxWidget(const QString& title_text, const QString& description_text, bool add_close_button = false,
                  const std::optional<QString>& checkbox_text = std::nullopt,
                  const std::optional<QString>& button_text = std::nullopt, QWidget* parent = nullptr);

    bool dontShowAgainChecked() const;   // false without a check box

signals:
    void closeClicked();
    void buttonClicked();

private:
    QCheckBox* _checkbox = nullptr;
    BoxShadowPushButton* _button = nullptr;
};
