#include "Common/GUI/ColorEditWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "Common/GUI/ColorPreviewLabel.h"
#include "Common/GUI/DropFinishesEditing.h"
#include "Common/GUI/UnitsAwareValidators.h"
#include "Common/Utils/PyText.h"

int percentageToAlpha(double percentage)
{
    return static_cast<int>(py_text::round_half_even(percentage * 255 / 100));
}

int alphaToPercentage(int alpha)
{
    return static_cast<int>(py_text::round_half_even(alpha * 100.0 / 255));
}

HexRGBColorValidator::HexRGBColorValidator(QObject* parent)
    : QValidator(parent)
{
}

QValidator::State HexRGBColorValidator::validate(QString& text, int& /*pos*/) const
{
    const State state = text.size() == 6 ? Acceptable : Intermediate;
    text = text.toUpper();
    return state;
}

void HexRGBColorValidator::fixup(QString& text) const
{
    text.replace(u' ', u'0');
    text = text.toUpper();
}

PercentageValidator::PercentageValidator(int bottom, int top, QObject* parent)
    : QIntValidator(bottom, top, parent)
{
    setLocale(valueFieldLocale());
}

QValidator::State PercentageValidator::validate(QString& text, int& pos) const
{
    QString number = text;
    if (number.size() > 1 && number.endsWith(u'%'))
        number.chop(1);
    pos = static_cast<int>(std::min<qsizetype>(pos, number.size()));
    const State state = QIntValidator::validate(number, pos);
    text = number + u'%';
    return state;
}

void PercentageValidator::fixup(QString& text) const
{
    if (text.isEmpty()) {
        text = QStringLiteral("100%");
        return;
    }
    const QString number = text.endsWith(u'%') ? text.left(text.size() - 1) : text;
    bool ok = false;
    const int value = number.toInt(&ok, 10);
    if (!ok) {
        text = QStringLiteral("100%");
        return;
    }
    text = QString::number(std::min(std::max(value, bottom()), top())) + u'%';
}

ColorEditWidget::ColorEditWidget(QWidget* parent)
    : QFrame(parent)
    , _rgb_line_edit(new QLineEdit(this))
    , _opacity_line_edit(new QLineEdit(this))
    , _preview_label(new ColorPreviewLabel(this))
{
    _preview_label->setObjectName("ColorPreviewLabel");
    _rgb_line_edit->setInputMask("HHHHHH");
    _rgb_line_edit->setValidator(new HexRGBColorValidator(this));
    _rgb_line_edit->setText("FFFFFF");
    _rgb_line_edit->setAlignment(Qt::AlignCenter);
    _rgb_line_edit->setFocusPolicy(Qt::ClickFocus);
    _opacity_line_edit->setValidator(new PercentageValidator(0, 100, this));
    _opacity_line_edit->setText("100%");
    _opacity_line_edit->setAlignment(Qt::AlignCenter);
    _opacity_line_edit->setFocusPolicy(Qt::ClickFocus);
    finishEditingOnDrop(_rgb_line_edit);
    finishEditingOnDrop(_opacity_line_edit);

    auto* layout = new QHBoxLayout();
    layout->addWidget(_rgb_line_edit);
    layout->addWidget(_opacity_line_edit);
    layout->addWidget(_preview_label);
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);

    // Queued: receivers see the fields after the edit's own handling has finished.
    connect(_rgb_line_edit, &QLineEdit::editingFinished, this, &ColorEditWidget::valueChanged, Qt::QueuedConnection);
    connect(_opacity_line_edit, &QLineEdit::editingFinished, this, &ColorEditWidget::valueChanged,
            Qt::QueuedConnection);
    connect(this, &ColorEditWidget::valueChanged, this, &ColorEditWidget::_updateColorPreviewLabel);
}

void ColorEditWidget::setColor(const QColor& color)
{
    _rgb_line_edit->setText(color.name(QColor::HexRgb).mid(1).toUpper());
    _opacity_line_edit->setText(QString::number(alphaToPercentage(color.alpha())) + u'%');
    _updateColorPreviewLabel();
}

QColor ColorEditWidget::getColor() const
{
    QColor color(u'#' + _rgb_line_edit->text());
    color.setAlpha(_getAlpha());
    return color;
}

int ColorEditWidget::_getAlpha() const
{
    // Mid-edit the field may hold no number or one above 100: opaque, and never beyond the alpha scale.
    const QString text = _opacity_line_edit->text();
    bool ok = false;
    const double percentage = valueFieldLocale().toDouble(text.left(text.size() - 1), &ok);
    if (!ok)
        return 255;
    return std::clamp(percentageToAlpha(percentage), 0, 255);
}

void ColorEditWidget::_updateColorPreviewLabel()
{
    const QColor color = getColor();
    _preview_label->setColor(color.isValid() ? std::optional<QColor>(color) : std::nullopt);
}
