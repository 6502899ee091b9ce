#pragma once
#include <optional>

#include <QFont>
#include <QLabel>

// A one-line label that cuts its text at the right end with an ellipsis to fit its current width and
// offers the whole text as its tooltip. QLabel's own text holds the shown form; callers hold the label by
// this type so that setText and text reach the versions here. QLabel's size hints are kept: it elides
// only where a layout constrains its width. Until it is polished it holds the whole text.
class ElidedTextLabelWidget : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedTextLabelWidget(const QString& text, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return _full_text; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void _updateElidedText();

    // What the shown form was cut from: polish and reparenting send font and style changes that leave it all equal.
    struct ElidedFrom {
        QString full_text;
        QFont font;
        qreal dpi = 0;
        int width = 0;
        QString shown;
    };

    QString _full_text;
    std::optional<ElidedFrom> _elided_from;
};
