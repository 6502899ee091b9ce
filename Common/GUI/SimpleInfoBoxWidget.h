#pragma once
#include <QFrame>
#include <optional>

class BoxShadowPushButton;
class QLabel;

inline constexpr int HIDE_ANIMATION_DURATION_MS = 400;

// A blue notice strip: info icon, wrapped text (links allowed), optional call-to-action and close
// buttons. A close click folds its height to nothing while its parent re-fits, then hides it and emits
// closed(). A collapsed box never reopens: _is_closing is never cleared, and its close button stays inert.
class SimpleInfoBoxWidget : public QFrame
{
    Q_OBJECT

public:
    explicit SimpleInfoBoxWidget(const QString& info_text, bool add_close_button = true,
                                 bool auto_hide_on_close = true,
                                 const std::optional<QString>& button_text = std::nullopt, QWidget* parent = nullptr,
                                 Qt::TextFormat text_format = Qt::AutoText, bool open_external_links = true);

    void setInfoText(const QString& info_text);   // text only: no resize, show or reopen

signals:
    void closed();
    void buttonClicked();
    void linkActivated(const QString& link);

private:
    void _collapseOnHeight();
    void _onCollapseFinished();

    QLabel* _info_label = nullptr;
    BoxShadowPushButton* _button = nullptr;
    bool _auto_hide_on_close = true;
    bool _is_closing = false;
};
