#pragma once
#include <QFrame>
#include <QString>

#include "Common/GUI/CustomQLineEdit.h"
#include "Common/GUI/QSliderNoWheelEvent.h"

class QValidator;

// A number given as an integer or as a floating-point number; the form decides the slider's mode
// (5.0 counts as floating-point).
struct SliderNumber
{
    SliderNumber(int integer) : value(integer), is_float(false) {}
    SliderNumber(double floating) : value(floating), is_float(true) {}

    double value;
    bool is_float;
};

// A horizontal slider with an editable value field on its right that shows the value and its units.
// Integer mode: positions are the values. Floating-point mode: positions are tenths over the range.
class LabeledHorizontalSlider : public QFrame
{
    Q_OBJECT

public:
    LabeledHorizontalSlider(SliderNumber minimum_value, SliderNumber maximum_value, SliderNumber initial_value,
                            const QString& units = QString(), QWidget* parent = nullptr);

    // Throws std::invalid_argument in integer mode and changes nothing.
    void updateFloatRange(double minimum_value, double maximum_value, bool keep_slider_position = true);
    void setValue(SliderNumber value);   // never emits slider->valueChanged
    double value() const;                // the position in integer mode, the mapped value in floating-point mode
    double maximumValue() const { return _maximum_value; }   // the range's top as given, unmapped
    void setEnabled(bool enabled);       // the frame, the slider and the field together

    QSliderNoWheelEvent* slider;   // public: pages follow and set it directly

private:
    double _map_from_slider_value(int value) const;
    int _map_to_slider_value(double value) const;
    void _updateLabel();
    static QString _get_numeric_text(const QString& text);
    void _onLineEditingFinished();
    void _installValidator(QValidator* validator);

    CustomQLineEdit* _current_value_line_edit = nullptr;
    bool _is_float = false;
    double _maximum_value = 0.0;
    double _to_float_slope = 1.0;
    double _to_float_bias = 0.0;
    QString _units;
    int _num_float_decimals = 1;
};
