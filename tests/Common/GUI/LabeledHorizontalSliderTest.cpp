#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QValidator>
#include <QTest>
#include <QVBoxLayout>
#include <stdexcept>

#include <gtest/gtest.h>

#include "Common/GUI/LabeledHorizontalSlider.h"
#include "tests/Common/GUI/RealWheel.h"

namespace {

const QString DEGREES = QString::fromUtf8("\u00B0");

QLineEdit* fieldOf(LabeledHorizontalSlider& widget) { return widget.findChild<QLineEdit*>(); }

struct ConstructionCase {
    const char* name;
    SliderNumber minimum;
    SliderNumber maximum;
    SliderNumber initial;
    QString units;
    int slider_maximum;
    int position;
    QString text;
    double value;
};
class SliderConstructionTest : public ::testing::TestWithParam<ConstructionCase> {};

TEST_P(SliderConstructionTest, ShowsTheInitialValue)
{
    const ConstructionCase& c = GetParam();
    LabeledHorizontalSlider widget(c.minimum, c.maximum, c.initial, c.units);
    EXPECT_EQ(widget.slider->maximum(), c.slider_maximum);
    EXPECT_EQ(widget.slider->value(), c.position);
    EXPECT_EQ(fieldOf(widget)->text(), c.text);
    EXPECT_DOUBLE_EQ(widget.value(), c.value);
    EXPECT_EQ(widget.slider->orientation(), Qt::Horizontal);
    EXPECT_EQ(widget.slider->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(fieldOf(widget)->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(fieldOf(widget)->parent(), &widget);
}

INSTANTIATE_TEST_SUITE_P(Cases, SliderConstructionTest, ::testing::Values(
    ConstructionCase{"IntegerPlain", 0, 100, 0, "", 100, 0, "0", 0.0},
    ConstructionCase{"IntegerPercent", 0, 100, 0, "%", 100, 0, "0%", 0.0},
    ConstructionCase{"IntegerNegative", -10, 10, -3, "", 10, -3, "-3", -3.0},
    ConstructionCase{"FloatDegrees", 0.0, 180.0, 50.0, DEGREES, 1800, 500, "50.0" + DEGREES, 50.0},
    ConstructionCase{"FloatWithBias", 1.0, 90.0, 30.0, "", 890, 290, "30.0", 30.0},
    ConstructionCase{"OneFloatMakesFloatMode", 5.0, 10, 7, "cm", 50, 20, "7.0cm", 7.0}),
    [](const auto& info) { return std::string(info.param.name); });

class SliderEntryTest : public ::testing::Test
{
protected:
    void showInWindow(LabeledHorizontalSlider* widget)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(widget);
        other = new QLineEdit(&window);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void type(LabeledHorizontalSlider& widget, const QString& text)
    {
        QLineEdit* field = fieldOf(widget);
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    QWidget window;
    QLineEdit* other = nullptr;
};

TEST_F(SliderEntryTest, ABigNumberIsClampedToTheMaximum)
{
    auto* widget = new LabeledHorizontalSlider(0, 1000, 10);
    showInWindow(widget);
    QSignalSpy changed(widget->slider, &QSlider::valueChanged);
    type(*widget, "5000");
    QTest::keyClick(fieldOf(*widget), Qt::Key_Return);
    EXPECT_EQ(widget->slider->value(), 1000);
    EXPECT_EQ(fieldOf(*widget)->text(), "1000");
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(SliderEntryTest, BegunUnitsAreReadOnFocusLoss)
{
    auto* widget = new LabeledHorizontalSlider(0.0, 100.0, 1.0, "cm");
    showInWindow(widget);
    type(*widget, "12.3c");
    EXPECT_EQ(fieldOf(*widget)->text(), "12.3c");
    other->setFocus();
    EXPECT_EQ(widget->slider->value(), 123);
    EXPECT_DOUBLE_EQ(widget->value(), 12.3);
    EXPECT_EQ(fieldOf(*widget)->text(), "12.3cm");
}

TEST_F(SliderEntryTest, AClearedFieldChangesNothing)
{
    auto* widget = new LabeledHorizontalSlider(0, 100, 40, "%");
    showInWindow(widget);
    QSignalSpy changed(widget->slider, &QSlider::valueChanged);
    type(*widget, "");
    QTest::keyClick(fieldOf(*widget), Qt::Key_Return);
    EXPECT_EQ(widget->slider->value(), 40);
    EXPECT_EQ(fieldOf(*widget)->text(), "");
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(SliderEntryTest, AnUnchangedEntryIsRenderedAgain)
{
    auto* widget = new LabeledHorizontalSlider(0, 100, 7, "%");
    showInWindow(widget);
    QSignalSpy changed(widget->slider, &QSlider::valueChanged);
    type(*widget, "7");
    QTest::keyClick(fieldOf(*widget), Qt::Key_Return);
    EXPECT_EQ(fieldOf(*widget)->text(), "7%");
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(SliderEntryTest, UnderACommaLocaleTheFieldReadsDotDecimals)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German));
    auto* widget = new LabeledHorizontalSlider(0.0, 180.0, 50.0, DEGREES);
    showInWindow(widget);
    int pos = 0;
    QString rendered = fieldOf(*widget)->text();
    EXPECT_EQ(fieldOf(*widget)->validator()->validate(rendered, pos), QValidator::Acceptable);
    type(*widget, "12,5");
    EXPECT_EQ(fieldOf(*widget)->text(), "125");
    type(*widget, "12.5");
    QTest::keyClick(fieldOf(*widget), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(widget->value(), 12.5);
    EXPECT_EQ(fieldOf(*widget)->text(), "12.5" + DEGREES);
    QLocale::setDefault(previous);
}

struct ReadCase { const char* name; const char* text; double value; QString shown; };
class SliderReadEntryTest : public ::testing::TestWithParam<ReadCase> {};

// The field's text as it stands (set here past the validator) is read on Return.
TEST_P(SliderReadEntryTest, ReadsTheLeadingNumberOrNothing)
{
    LabeledHorizontalSlider widget(0.0, 100.0, 40.0, "cm");
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    QLineEdit* field = fieldOf(widget);
    field->setText(GetParam().text);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(widget.value(), GetParam().value);
    EXPECT_EQ(field->text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, SliderReadEntryTest, ::testing::Values(
    ReadCase{"Whole", "12.3cm", 12.3, "12.3cm"},
    ReadCase{"TrailingPoint", "12.", 12.0, "12.0cm"},
    ReadCase{"LeadingPoint", ".5", 0.5, "0.5cm"},
    ReadCase{"UnitsStopTheNumber", "7cm5", 7.0, "7.0cm"},
    ReadCase{"TwoPoints", "1.2.3", 40.0, "1.2.3"},
    ReadCase{"PointAlone", ".", 40.0, "."},
    ReadCase{"LeadingSign", "-5", 40.0, "-5"},
    ReadCase{"LeadingBlank", " 5", 40.0, " 5"},
    ReadCase{"Clamped", "250", 100.0, "100.0cm"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SliderSetValueTest, TheWidgetsSetValueNeverEmitsThePublicSlidersDoes)
{
    LabeledHorizontalSlider widget(0, 100, 0, "%");
    QSignalSpy changed(widget.slider, &QSlider::valueChanged);
    widget.setValue(30);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(fieldOf(widget)->text(), "30%");
    widget.slider->setValue(31);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(fieldOf(widget)->text(), "31%");
    widget.setValue(500);
    EXPECT_EQ(widget.slider->value(), 100);
    EXPECT_EQ(changed.count(), 1);
}

TEST(SliderSetValueTest, FloatValuesRoundHalfToEvenOnTheirBinaryValue)
{
    LabeledHorizontalSlider widget(0.0, 200.0, 0.0);
    widget.setValue(12.35);   // 12.35 / 0.1 lies just below 123.5
    EXPECT_EQ(widget.slider->value(), 123);
    EXPECT_EQ(fieldOf(widget)->text(), "12.3");
}

TEST(SliderSetValueTest, ANarrowRangeRoundsStepsAndTextToEven)
{
    LabeledHorizontalSlider widget(0.0, 0.25, 0.0);
    EXPECT_EQ(widget.slider->maximum(), 2);   // 2.5 steps
    widget.slider->setValue(1);
    EXPECT_DOUBLE_EQ(widget.value(), 0.125);
    EXPECT_EQ(fieldOf(widget)->text(), "0.1");
}

struct RangeCase {
    const char* name;
    double maximum;
    bool keep;
    int position;
    QString text;
    QList<int> emitted;
};
class SliderFloatRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(SliderFloatRangeTest, NewRangesKeepOrLeaveThePosition)
{
    LabeledHorizontalSlider widget(0.0, 180.0, 90.0);
    ASSERT_EQ(widget.slider->value(), 900);
    QSignalSpy changed(widget.slider, &QSlider::valueChanged);
    widget.updateFloatRange(0.0, GetParam().maximum, GetParam().keep);
    EXPECT_EQ(widget.slider->value(), GetParam().position);
    EXPECT_EQ(fieldOf(widget)->text(), GetParam().text);
    QList<int> emitted;
    for (const auto& args : changed)
        emitted << args.at(0).toInt();
    EXPECT_EQ(emitted, GetParam().emitted);
}

INSTANTIATE_TEST_SUITE_P(Cases, SliderFloatRangeTest, ::testing::Values(
    RangeCase{"WiderKeeping", 360.0, true, 1800, "180.0", {}},
    RangeCase{"WiderLeaving", 360.0, false, 900, "90.0", {}},
    RangeCase{"NarrowerKeeping", 10.0, true, 50, "5.0", {100}},
    RangeCase{"NarrowerLeaving", 10.0, false, 100, "10.0", {100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SliderFloatRangeErrorTest, IntegerModeRefusesAFloatRange)
{
    LabeledHorizontalSlider widget(0, 100, 5);
    try {
        widget.updateFloatRange(0.0, 10.0);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Minimum and maximum values must be floats for float range");
    }
    EXPECT_EQ(widget.slider->maximum(), 100);
    EXPECT_EQ(widget.slider->value(), 5);
    EXPECT_EQ(fieldOf(widget)->text(), "5");
}

TEST(SliderLookTest, TheFieldIsWhiteAndGreyWhenDisabled)
{
    LabeledHorizontalSlider widget(0, 100, 5);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    EXPECT_EQ(fieldOf(widget)->size(), QSize(64, 28));
    EXPECT_EQ(fieldOf(widget)->palette().color(QPalette::Text), QColor("#FFFFFF"));
    widget.setEnabled(false);
    EXPECT_FALSE(widget.slider->isEnabled());
    EXPECT_FALSE(fieldOf(widget)->isEnabled());
    EXPECT_EQ(fieldOf(widget)->palette().color(QPalette::Text), QColor("#B5B5B5"));
}

TEST(SliderWheelTest, TheWheelScrollsThePageNotTheSlider)
{
    QScrollArea area;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addSpacing(400);
    auto* widget = new LabeledHorizontalSlider(0, 100, 50);
    layout->addWidget(widget);
    layout->addSpacing(800);
    area.setWidget(page);
    area.resize(400, 600);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    area.verticalScrollBar()->setValue(200);
    QSignalSpy changed(widget->slider, &QSlider::valueChanged);
    turnWheelOver(widget->slider, -120);
    EXPECT_GT(area.verticalScrollBar()->value(), 200);
    EXPECT_EQ(widget->slider->value(), 50);
    EXPECT_EQ(changed.count(), 0);
}

}  // namespace
