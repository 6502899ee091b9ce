#include "Hushlens/GUI/FactorizedLabeledHorizontalSlider.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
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

// A user change at an end of the slider: the base stays in the slider's range (where the store and the game cut
// it) and the slider shows what the game gets, base times factor.
struct EndCase
{
    const char* name;
    double minimum;
    double maximum;
    const char* units;
    double factor;
    double end;
    double base;
    const char* shown;
};

class FactorizedLabeledHorizontalSliderEndTest : public ::testing::TestWithParam<EndCase>
{
protected:
    FactorizedLabeledHorizontalSliderEndTest()
        : output(GetParam().minimum, GetParam().maximum, GetParam().minimum, QString::fromUtf8(GetParam().units))
    {
        output.setBaseAndMultiplierValues(10.0, GetParam().factor);
    }

    void expectEnd()
    {
        EXPECT_DOUBLE_EQ(output.getBaseValue(), GetParam().base);
        EXPECT_EQ(shown_text(output), QString::fromUtf8(GetParam().shown));
        // Within the display's tenths of the product, as far as the slider's range can show it.
        const double product = std::clamp(GetParam().base * GetParam().factor, GetParam().minimum, GetParam().maximum);
        EXPECT_NEAR(output.value(), product, 0.05);
    }

    FactorizedLabeledHorizontalSlider output;
};

TEST_P(FactorizedLabeledHorizontalSliderEndTest, ADragToTheEndKeepsTheBaseInRangeAndShowsWhatIsStored)
{
    QSignalSpy changes(output.slider, &QSlider::valueChanged);
    drag_to(output, GetParam().end);
    EXPECT_EQ(changes.count(), 1);
    expectEnd();
}

TEST_P(FactorizedLabeledHorizontalSliderEndTest, TypingTheEndKeepsTheBaseInRangeAndShowsWhatIsStored)
{
    output.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&output));
    auto* field = output.findChild<QLineEdit*>();
    field->setText(QString::number(GetParam().end));
    QTest::keyClick(field, Qt::Key_Return);
    expectEnd();
}

INSTANTIATE_TEST_SUITE_P(Factors, FactorizedLabeledHorizontalSliderEndTest, ::testing::Values(
    EndCase{"OnePercent", 0.0, 180.0, "°", 0.01, 180.0, 180.0, "1.8°"},
    EndCase{"HalfSensitivity", 0.0, 180.0, "°", 0.5, 180.0, 180.0, "90.0°"},
    EndCase{"NinetyNinePercent", 0.0, 180.0, "°", 0.99, 180.0, 180.0, "178.2°"},
    EndCase{"FullSensitivity", 0.0, 180.0, "°", 1.0, 180.0, 180.0, "180.0°"},
    EndCase{"TwiceAtTheTop", 0.0, 180.0, "°", 2.0, 180.0, 90.0, "180.0°"},
    EndCase{"OnePercentOfATranslation", 1.0, 50.0, "cm", 0.01, 50.0, 50.0, "1.0cm"},
    EndCase{"TwiceAtTheBottomOfATranslation", 1.0, 50.0, "cm", 2.0, 1.0, 0.5, "1.0cm"}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
