#pragma once
#include "Common/GUI/LabeledHorizontalSlider.h"

// A slider that shows a stored base value times a display factor, such as an axis's maximum output scaled by its
// section's sensitivity. The base is read back exactly (getBaseValue), however the product was rounded or clamped
// for display; a user change works the base back from the shown value, at most the slider's maximum, and shows the
// product again where the maximum cut it. GUI thread only.
class FactorizedLabeledHorizontalSlider : public LabeledHorizontalSlider
{
    Q_OBJECT

public:
    FactorizedLabeledHorizontalSlider(SliderNumber minimum_value, SliderNumber maximum_value,
                                      SliderNumber initial_value, const QString& units = QString(),
                                      QWidget* parent = nullptr);

    // The three setters are silent: they never emit slider->valueChanged.
    void setBaseAndMultiplierValues(double base_value, double multiplier_factor);
    double getBaseValue() const { return _base_value; }
    void setBaseValue(double value);
    void setMultiplierFactor(double value);
    double multiplierFactor() const { return _multiplier_factor; }

private:
    void _onSliderValueChanged(int value);
    void _showProduct();

    double _base_value = 1.0;
    double _multiplier_factor = 1.0;
};
