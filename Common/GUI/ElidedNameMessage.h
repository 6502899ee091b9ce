#pragma once
#include <optional>

#include <QObject>
#include <QString>

class QEvent;
class QLabel;

// Shows in a label a message that quotes a name: a name too long for the label's line, or for any of its word-wrapped
// lines, is cut with an ellipsis so the rest of the message stays in view, and the whole message is the label's
// tooltip. The name is cut again when the label is shown or its width or font changes; while the label is hidden the
// whole message stands. A child of the label; the label's text is set through it only. GUI thread only.
class ElidedNameMessage : public QObject
{
    Q_OBJECT

public:
    enum class Lines {
        One,   // the label shows one line, whatever its word wrap
        Wrapped,   // as many lines as the label's word wrap makes
    };

    ElidedNameMessage(QLabel* label, Lines lines);

    // `name` takes the place of each `placeholder` in `message`, as written; without a name the message is shown
    // as it is.
    void setMessage(const QString& message, const QString& placeholder, const std::optional<QString>& name);
    void clear();

    QString wholeMessage() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _show();
    bool _fits(const QString& text, int room) const;

    QLabel* _label;
    Lines _lines;
    QString _message;
    QString _placeholder;
    std::optional<QString> _name;
    int _shown_at_width = -1;
};
