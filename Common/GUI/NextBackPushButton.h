#pragma once
#include <QPushButton>

class QSvgWidget;

inline constexpr int ARROW_PADDING_IN_PIXELS = 8;   // between an arrow and the button's side edge

// A push button configured as Next (arrow at the right) or Back (arrow at the left); the style sheet
// selects on the configuration.
class NextBackPushButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(bool configuredAsANextButton READ configuredAsANextButton WRITE setConfiguredAsANextButton)

public:
    explicit NextBackPushButton(const QString& text = QString(), bool configure_as_a_next_button = true,
                                QWidget* parent = nullptr);

    bool configuredAsANextButton() const;
    void setConfiguredAsANextButton(bool as_next);   // re-polishes on every write, also an unchanged one
    void setArrowVisible(bool visible);              // false is forgotten by the next property write

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool _is_configured_as_a_next_button = true;
    QSvgWidget* _left_arrow_icon;
    QSvgWidget* _right_arrow_icon;
};
