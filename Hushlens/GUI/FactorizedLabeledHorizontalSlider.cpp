#include "Hushlens/GUI/FactorizedLabeledHorizontalSlider.h"

#include <algorithm>

FactorizedLabeledHorizontalSlider::FactorizedLabeledHorizontalSlider(SliderNumber minimum_value,
                                                                     SliderNumber maximum_value,
                                                                     SliderNumber initial_value, const QString& units,
                                                                     QWidget* parent)
    : LabeledHorizontalSlider(minimum_value, maximum_value, initial_value, units, parent)
{
    // After the base's own field update, before anyone the page connects later.
    connect(slider, &QSlider::valueChanged, this, &FactorizedLabeledHorizontalSlider::_onSliderValueChanged);
}

void FactorizedLabeledHorizontalSlider::setBaseAndMultiplierValues(double base_value, double multiplier_factor)
{
    _base_value = base_value;
    _multiplier_factor = multiplier_factor;
    _showProduct();
}

void FactorizedLabeledHorizontalSlider::setBaseValue(double value)
{
    _base_value = value;
    _showProduct();
}

void FactorizedLabeledHorizontalSlider::setMultiplierFactor(double value)
{
    _multiplier_factor = value;
    _showProduct();
}

void FactorizedLabeledHorizontalSlider::_showProduct()
{
    setValue(SliderNumber(_base_value * _multiplier_factor));
}

void FactorizedLabeledHorizontalSlider::_onSliderValueChanged(int)
{
    // With a zero factor every base shows the same, so the shown value tells nothing about it.
    if (_multiplier_factor == 0.0)
        return;
    // Kept at most the slider's maximum: the store and the game cut the base there, so a larger quotient would show
    // an output that nobody gets. Below, nothing cuts it, so a factor above 1 may still reach the lowest output.
    const double quotient = value() / _multiplier_factor;
    _base_value = std::min(quotient, maximumValue());
    if (_base_value != quotient)
        _showProduct();
}
