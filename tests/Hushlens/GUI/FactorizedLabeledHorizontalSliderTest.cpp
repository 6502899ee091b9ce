#include "Hushlens/GUI/FactorizedLabeledHorizontalSlider.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The slider position a user would drag to for `value`, found without emitting anything.
int position_for(LabeledHorizontalSlider& slider, double value)
{
    const int old_position = slider.slider->value();
    slider.setValue(SliderNumber(value));
    const int position = slider.slider->value();
    const QSignalBlocker blocker(slider.slider);
    slider.slider->setValue(old_position);
    return position;
}

void drag_to(LabeledHorizontalSlider& slider, double value)
{
    slider.slider->setValue(position_for(slider, value));
}

QString shown_text(const LabeledHorizontalSlider& slider)
{
    return slider.findChild<QLineEdit*>()->text();
}

class FactorizedLabeledHorizontalSliderTest : public ::testing::Test
{
protected:
    FactorizedLabeledHorizontalSlider output{0.0, 180.0, 160.0, QStringLiteral("°")};
};

TEST_F(FactorizedLabeledHorizontalSliderTest, ShowsTheClampedProductAndKeepsTheBase)
{
    output.setBaseAndMultiplierValues(160.0, 2.0);
    EXPECT_EQ(shown_text(output), "180.0°");
    EXPECT_DOUBLE_EQ(output.getBaseValue(), 160.0);
    output.setMultiplierFactor(0.5);
    EXPECT_EQ(shown_text(output), "80.0°");
    EXPECT_DOUBLE_EQ(output.getBaseValue(), 160.0);
}

TEST_F(FactorizedLabeledHorizontalSliderTest, AUserDragIsDividedByTheFactor)
{
    output.setBaseAndMultiplierValues(50.0, 1.0);
    drag_to(output, 60.0);
    EXPECT_DOUBLE_EQ(output.getBaseValue(), 60.0);
    output.setBaseAndMultiplierValues(50.0, 1.5);
    EXPECT_DOUBLE_EQ(output.value(), 75.0);
    drag_to(output, 90.0);
    EXPECT_DOUBLE_EQ(output.getBaseValue(), 60.0);
}

TEST_F(FactorizedLabeledHorizontalSliderTest, AnUnroundedBaseStaysUntilTheUserChangesIt)
{
    output.setBaseAndMultiplierValues(33.333, 1.0);
    EXPECT_EQ(shown_text(output), "33.3°");
    EXPECT_DOUBLE_EQ(output.getBaseValue(), 33.333);
    drag_to(output, 40.0);
    EXPECT_DOUBLE_EQ(output.getBaseValue(), 40.0);
}

TEST_F(FactorizedLabeledHorizontalSliderTest, AZeroFactorShowsTheMinimumAndKeepsTheBaseThroughDrags)
{
    FactorizedLabeledHorizontalSlider translation{1.0, 50.0, 25.0, QStringLiteral("cm")};
    translation.setBaseAndMultiplierValues(20.0, 0.0);
    EXPECT_DOUBLE_EQ(translation.value(), 1.0);
    drag_to(translation, 30.0);
    EXPECT_DOUBLE_EQ(translation.getBaseValue(), 20.0);
    translation.setMultiplierFactor(1.5);
    EXPECT_DOUBLE_EQ(translation.value(), 30.0);
}

TEST_F(FactorizedLabeledHorizontalSliderTest, ANewSliderHasBaseOneWhateverItShows)
{
    EXPECT_DOUBLE_EQ(output.value(), 160.0);
    EXPECT_DOUBLE_EQ(output.getBaseValue(), 1.0);
    output.setMultiplierFactor(2.0);
    EXPECT_DOUBLE_EQ(output.value(), 2.0);
    FactorizedLabeledHorizontalSlider small{0.0, 1.5, 1.0};
    small.setMultiplierFactor(2.0);
    EXPECT_DOUBLE_EQ(small.value(), 1.5);
}

TEST_F(FactorizedLabeledHorizontalSliderTest, SettersAreSilentAndADragEmitsOnceAfterTheBaseChanged)
{
    QSignalSpy changes(output.slider, &QSlider::valueChanged);
    std::vector<double> bases_seen;
    QObject::connect(output.slider, &QSlider::valueChanged, &output,
                     [&] { bases_seen.push_back(output.getBaseValue()); });
    output.setBaseAndMultiplierValues(40.0, 1.0);
    output.setBaseValue(45.0);
    output.setMultiplierFactor(2.0);
    EXPECT_EQ(changes.count(), 0);
    drag_to(output, 100.0);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(bases_seen, std::vector<double>{50.0});
}

}   // namespace
