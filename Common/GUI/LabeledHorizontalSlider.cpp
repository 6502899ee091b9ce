#include "Common/GUI/LabeledHorizontalSlider.h"

#include <QHBoxLayout>
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>

#include "Common/GUI/DropFinishesEditing.h"
#include "Common/GUI/UnitsAwareValidators.h"
#include "Common/Utils/PyText.h"

LabeledHorizontalSlider::LabeledHorizontalSlider(SliderNumber minimum_value, SliderNumber maximum_value,
                                                 SliderNumber initial_value, const QString& units,
                                                 QWidget* parent)
    : QFrame(parent)
    , slider(nullptr)
{
    _units = units;
    slider = new QSliderNoWheelEvent(Qt::Horizontal, this);
    _is_float = minimum_value.is_float || maximum_value.is_float || initial_value.is_float;
    auto* layout = new QHBoxLayout();
    slider->setFocusPolicy(Qt::NoFocus);
    slider->setPageStep(5);
    slider->setSingleStep(1);

    _current_value_line_edit = new CustomQLineEdit(this);
    connect(_current_value_line_edit, &QLineEdit::editingFinished, this,
            &LabeledHorizontalSlider::_onLineEditingFinished);
    connect(_current_value_line_edit, &CustomQLineEdit::focusOut, this,
            &LabeledHorizontalSlider::_onLineEditingFinished);
    connect(_current_value_line_edit, &QLineEdit::returnPressed, this,
            &LabeledHorizontalSlider::_onLineEditingFinished);
    _current_value_line_edit->setAlignment(Qt::AlignCenter | Qt::AlignVCenter);
    _current_value_line_edit->setFocusPolicy(Qt::ClickFocus);
    finishEditingOnDrop(_current_value_line_edit);

    if (_is_float) {
        updateFloatRange(minimum_value.value, maximum_value.value, false);
    } else {
        const int minimum = static_cast<int>(minimum_value.value);
        const int maximum = static_cast<int>(maximum_value.value);
        _maximum_value = maximum;
        _installValidator(new UnitsAwareIntValidator(minimum, maximum, _units));
        slider->setMinimum(minimum);
        slider->setMaximum(maximum);
    }
    // Before any user connects: the field is rewritten ahead of the users' slots.
    connect(slider, &QSlider::valueChanged, this, &LabeledHorizontalSlider::_updateLabel);
    slider->setValue(_map_to_slider_value(initial_value.value));
    _updateLabel();

    layout->addWidget(slider);
    layout->addWidget(_current_value_line_edit);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setLayout(layout);
}

void LabeledHorizontalSlider::_installValidator(QValidator* validator)
{
    // The field does not own its validator; the frame does, and releases the one replaced.
    validator->setParent(this);
    const QValidator* previous = _current_value_line_edit->validator();
    _current_value_line_edit->setValidator(validator);
    delete previous;
}

void LabeledHorizontalSlider::updateFloatRange(double minimum_value, double maximum_value, bool keep_slider_position)
{
    if (!_is_float)
        throw std::invalid_argument("Minimum and maximum values must be floats for float range");
    _num_float_decimals = 1;
    _maximum_value = maximum_value;
    _installValidator(new UnitsAwareDoubleValidator(minimum_value, maximum_value, _num_float_decimals, _units));
    const double steps = py_text::round_half_even((maximum_value - minimum_value) * std::pow(10.0, _num_float_decimals));
    const int n = static_cast<int>(std::clamp(steps, 0.0, static_cast<double>(INT_MAX)));
    const int previous_position = slider->value();
    const int previous_maximum = slider->maximum();
    slider->setMinimum(0);
    slider->setMaximum(n);
    if (keep_slider_position && previous_maximum != 0) {
        const bool was_blocked = slider->blockSignals(true);
        slider->setValue(static_cast<int>(
            py_text::round_half_even(previous_position * (static_cast<double>(n) / previous_maximum))));
        slider->blockSignals(was_blocked);
    }
    _to_float_slope = (maximum_value - minimum_value) / (slider->maximum() - slider->minimum());
    _to_float_bias = minimum_value - _to_float_slope * slider->minimum();
    _updateLabel();
}

double LabeledHorizontalSlider::_map_from_slider_value(int value) const
{
    if (_is_float)
        return value * _to_float_slope + _to_float_bias;
    return value;
}

int LabeledHorizontalSlider::_map_to_slider_value(double value) const
{
    const double position = py_text::round_half_even((value - _to_float_bias) / _to_float_slope);
    // Beyond the integer range (or unreadable): the nearest end of the slider's range.
    if (std::isnan(position))
        return slider->minimum();
    if (position >= static_cast<double>(INT_MAX))
        return slider->maximum();
    if (position <= static_cast<double>(INT_MIN))
        return slider->minimum();
    return static_cast<int>(position);
}

void LabeledHorizontalSlider::_updateLabel()
{
    const bool was_blocked = _current_value_line_edit->blockSignals(true);
    QString text;
    if (_is_float)
        text = QString::fromStdString(py_text::fixed_text(_map_from_slider_value(slider->value()), _num_float_decimals));
    else
        text = QString::number(slider->value());
    _current_value_line_edit->setText(text + _units);
    _current_value_line_edit->blockSignals(was_blocked);
}

QString LabeledHorizontalSlider::_get_numeric_text(const QString& text)
{
    const auto numeric = [](QChar c) { return c.isDigit() || c == u'.'; };
    if (text.isEmpty() || !numeric(text.front()))
        return QString();
    qsizetype end = 0;
    while (end < text.size() && numeric(text.at(end)))
        ++end;
    return text.left(end);
}

void LabeledHorizontalSlider::_onLineEditingFinished()
{
    const QString part = _get_numeric_text(_current_value_line_edit->text());
    std::string ascii;
    int digits = 0;
    for (QChar c : part) {
        if (c == u'.') {
            ascii.push_back('.');
        } else {
            ascii.push_back(static_cast<char>('0' + c.digitValue()));
            ++digits;
        }
    }
    if (digits == 0 || part.count(u'.') > 1)
        return;   // unreadable: the slider stays, the field keeps what was typed
    if (ascii.front() == '.')
        ascii.insert(ascii.begin(), '0');
    double number = 0.0;
    std::from_chars(ascii.data(), ascii.data() + ascii.size(), number);
    slider->setValue(_map_to_slider_value(number));
    _updateLabel();
}

void LabeledHorizontalSlider::setValue(SliderNumber value)
{
    const bool was_blocked = slider->blockSignals(true);
    if (_is_float || value.is_float)
        slider->setValue(_map_to_slider_value(value.value));
    else
        slider->setValue(static_cast<int>(value.value));
    slider->blockSignals(was_blocked);
    _updateLabel();
}

double LabeledHorizontalSlider::value() const
{
    return _map_from_slider_value(slider->value());
}

void LabeledHorizontalSlider::setEnabled(bool enabled)
{
    QFrame::setEnabled(enabled);
    slider->setEnabled(enabled);
    _current_value_line_edit->setEnabled(enabled);
}
