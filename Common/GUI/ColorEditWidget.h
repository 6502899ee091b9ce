#pragma once
#include <QColor>
#include <QFrame>
#include <QIntValidator>
#include <QValidator>

class ColorPreviewLabel;
class QLineEdit;

// Six hexadecimal digits, shown in upper case as typed; the input mask keeps other characters out.
class HexRGBColorValidator : public QValidator
{
    Q_OBJECT

public:
    explicit HexRGBColorValidator(QObject* parent);

    State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;   // blanks of the mask become "0"
};

// A whole percentage that always carries a "%" after it; an unusable entry becomes "100%".
class PercentageValidator : public QIntValidator
{
    Q_OBJECT

public:
    PercentageValidator(int bottom, int top, QObject* parent);

    State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
};

// Edits one colour with its opacity: a hex colour field, a percentage field and a preview square.
// The colour lives only in the two fields' texts.
class ColorEditWidget : public QFrame
{
    Q_OBJECT

public:
    explicit ColorEditWidget(QWidget* parent = nullptr);

    void setColor(const QColor& color);   // emits nothing
    QColor getColor() const;

signals:
    void valueChanged();   // queued, after each finished edit of either field

private:
    int _getAlpha() const;
    void _updateColorPreviewLabel();

    QLineEdit* _rgb_line_edit;
    QLineEdit* _opacity_line_edit;
    ColorPreviewLabel* _preview_label;
};

// Percentage 0..100 to alpha 0..255, halves to even (30 -> 76, 70 -> 178), and back.
int percentageToAlpha(double percentage);
int alphaToPercentage(int alpha);
