#pragma once
#include <functional>
#include <optional>

#include <QFrame>
#include <QString>
#include <QStringList>

class QPushButton;

// A flat notice: a message, copyable command lines and an optional row with an action and a "learn more"
// button, optionally closable and self-dismissing. Its whole look comes from the style sheet (class name,
// child object names, `severity`); nothing of it changes after construction but its visibility. GUI thread.
class InputAccessInfoBoxWidget : public QFrame
{
    Q_OBJECT

public:
    struct Options {
        std::optional<QStringList> commands;
        std::optional<QString> action_text;
        std::function<void()> action_callback;
        std::optional<QString> learn_more_text;
        std::function<void()> learn_more_callback;
        QString severity = QStringLiteral("warning");
        bool add_close_button = false;
        int auto_dismiss_ms = 0;   // 0 or less: never
    };

    InputAccessInfoBoxWidget(const QString& message, const Options& options, QWidget* parent = nullptr);
    explicit InputAccessInfoBoxWidget(const QString& message, QWidget* parent = nullptr);

    static constexpr int COPIED_TOOLTIP_MS = 1500;

    // Puts `text` on the clipboard unchanged and confirms over the middle of the button's top edge.
    static void _copyAndConfirm(const QString& text, QPushButton* button);

signals:
    void closed();

private slots:
    void _onClosed();
};
