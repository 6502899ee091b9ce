#include "Hushlens/GUI/GazeOverlaySettingsWidget.h"

#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "Common/GUI/ColorEditWidget.h"
#include "Common/GUI/LabeledHorizontalSlider.h"
#include "Common/GUI/QSliderNoWheelEvent.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/animated_toggle.h"
#include "Hushlens/GUI/SettingsTabHeader.h"
#include "Hushlens/GUI/APIDefinitionsDefaults.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

class GazeOverlaySettingsWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
    void SetUp() override { page = makeSettingsPage<GazeOverlaySettingsWidget>(nullptr); }
    void TearDown() override { delete page; }

    static GazeOverlaySettingsConfig config(std::int64_t alpha, std::int64_t radius, bool enabled = true,
                                            bool streaming = false)
    {
        return GazeOverlaySettingsConfig(enabled, streaming, 10, 200, 30, alpha, radius);
    }

    QPushButton* setup_guide_button() const { return page->findChild<QPushButton*>("MainButtonOfARowBoxWidget"); }

    GazeOverlaySettingsWidget* page = nullptr;
};

TEST_F(GazeOverlaySettingsWidgetTest, BuildsTheRowsInPageOrderWithTheSwitchInTheTitleRow)
{
    EXPECT_EQ(page->_tab_title_side_widget, page->_gaze_overlay_enabled_toggle);
    EXPECT_EQ(page->_gaze_overlay_color_edit_widget->rowType(), toInt(RowBoxType::TOP));
    EXPECT_EQ(page->_gaze_overlay_radius_percentage_widget->rowType(), toInt(RowBoxType::BOTTOM));
    EXPECT_EQ(page->_gaze_overlay_for_streaming_widget->rowType(), toInt(RowBoxType::TOP));
    EXPECT_EQ(page->_gaze_overlay_help_widget->rowType(), toInt(RowBoxType::BOTTOM));
    EXPECT_EQ(page->_gaze_overlay_radius_percentage_labeled_slider->slider->value(), 13);
    EXPECT_EQ(page->_gaze_overlay_radius_percentage_labeled_slider->slider->minimum(), 1);
    EXPECT_EQ(page->_gaze_overlay_radius_percentage_labeled_slider->slider->maximum(), 50);
    QLayout* layout = page->layout();
    ASSERT_EQ(layout->count(), 8);
    EXPECT_EQ(layout->itemAt(0)->widget(), page->_tab_title_widget);
    EXPECT_EQ(layout->itemAt(1)->widget(), page->_section_appearance);
    EXPECT_EQ(layout->itemAt(6)->widget(), page->_gaze_overlay_help_widget);
    EXPECT_EQ(layout->itemAt(7)->widget()->objectName(), "SettingsTabBottomSpacing");
}

TEST_F(GazeOverlaySettingsWidgetTest, AFillEmitsNothingAndKeepsAnOuterBlock)
{
    QSignalSpy modified(page, &SettingsTabInnerWidget::settingsModified);
    QSignalSpy tooltip(page, &SettingsTabInnerWidget::toolTipNeedsUpdate);
    page->updateWithUserSettings(config(128, 30, true, true));
    QCoreApplication::processEvents();
    EXPECT_EQ(modified.count(), 0);
    EXPECT_EQ(tooltip.count(), 0);
    EXPECT_FALSE(page->signalsBlocked());

    page->blockSignals(true);
    page->updateWithUserSettings(config(255, 20));
    EXPECT_TRUE(page->signalsBlocked()) << "an outer block stays";
    page->blockSignals(false);

    page->_gaze_overlay_for_streaming_toggle->setChecked(true);
    EXPECT_EQ(modified.count(), 1) << "the first change after a fill";
}

TEST_F(GazeOverlaySettingsWidgetTest, RoundTripsEveryRadiusAndEveryAlphaAWholePercentageGives)
{
    for (int radius = 1; radius <= 50; ++radius) {
        page->updateWithUserSettings(config(255, radius));
        EXPECT_EQ(page->getUserSettingsConfig(), config(255, radius)) << radius;
    }
    for (int percent = 0; percent <= 100; ++percent) {
        const int alpha = percentageToAlpha(percent);
        page->updateWithUserSettings(config(alpha, 13));
        EXPECT_EQ(page->getUserSettingsConfig(), config(alpha, 13)) << percent;
    }
}

struct GazeOverlayCollectCase {
    const char* name;
    std::int64_t alpha_in, radius_in;
    const char* opacity_shown;
    std::int64_t alpha_out, radius_out;
};

class GazeOverlayCollectTest : public GazeOverlaySettingsWidgetTest,
                               public ::testing::WithParamInterface<GazeOverlayCollectCase> {};

TEST_P(GazeOverlayCollectTest, ShowsAndCollectsTheNearestValueTheEditorsHold)
{
    const GazeOverlayCollectCase& row = GetParam();
    page->updateWithUserSettings(config(row.alpha_in, row.radius_in));
    const auto fields = page->_gaze_overlay_color_editor->findChildren<QLineEdit*>();
    bool shown = false;
    for (QLineEdit* field : fields)
        shown = shown || field->text() == row.opacity_shown;
    EXPECT_TRUE(shown) << row.opacity_shown;
    const GazeOverlaySettingsConfig collected = page->getUserSettingsConfig();
    EXPECT_EQ(collected.gaze_overlay_color_alpha(), row.alpha_out);
    EXPECT_EQ(collected.gaze_overlay_radius_percentage(), row.radius_out);
}

INSTANTIATE_TEST_SUITE_P(Cases, GazeOverlayCollectTest, ::testing::Values(
    GazeOverlayCollectCase{"RadiusZeroShowsOne", 255, 0, "100%", 255, 1},
    GazeOverlayCollectCase{"RadiusSixtyShowsFifty", 255, 60, "100%", 255, 50},
    GazeOverlayCollectCase{"AlphaOneIsZeroPercent", 1, 13, "0%", 0, 13},
    GazeOverlayCollectCase{"AlphaSeventySevenIsThirtyPercent", 77, 13, "30%", 76, 13},
    GazeOverlayCollectCase{"TenPercent", 26, 13, "10%", 26, 13},
    GazeOverlayCollectCase{"FiftyPercent", 128, 13, "50%", 128, 13},
    GazeOverlayCollectCase{"SeventyPercent", 178, 13, "70%", 178, 13},
    GazeOverlayCollectCase{"NinetyPercent", 230, 13, "90%", 230, 13},
    GazeOverlayCollectCase{"RadiusJustAboveTheIntsShowsFifty", 255, 2147483648LL, "100%", 255, 50},
    GazeOverlayCollectCase{"RadiusWhoseLowBitsReadThirteenShowsFifty", 255, 4294967309LL, "100%", 255, 50},
    GazeOverlayCollectCase{"RadiusBelowTheIntsShowsOne", 255, -4294967283LL, "100%", 255, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// An alpha beyond the scale is opaque; the colour beside it stays what was stored.
TEST_F(GazeOverlaySettingsWidgetTest, AStoredAlphaBeyondTheScaleKeepsTheColour)
{
    for (const std::int64_t alpha : {std::int64_t{256}, std::int64_t{4294967295LL}}) {
        page->updateWithUserSettings(config(alpha, 13));
        EXPECT_EQ(page->getUserSettingsConfig(), config(255, 13)) << alpha;
    }
}

TEST_F(GazeOverlaySettingsWidgetTest, TypedOpacitiesGiveAlphasWithHalvesToEven)
{
    const std::vector<std::pair<const char*, int>> rows = {
        {"10", 26}, {"30", 76}, {"50", 128}, {"70", 178}, {"90", 230}, {"100", 255}, {"0", 0}};
    QLineEdit* opacity = nullptr;
    for (QLineEdit* field : page->_gaze_overlay_color_editor->findChildren<QLineEdit*>())
        if (field->text().endsWith('%'))
            opacity = field;
    ASSERT_NE(opacity, nullptr);
    QSignalSpy modified(page, &SettingsTabInnerWidget::settingsModified);
    for (const auto& [typed, alpha] : rows) {
        opacity->setText(QString(typed) + "%");
        emit opacity->editingFinished();
        EXPECT_EQ(page->getUserSettingsConfig().gaze_overlay_color_alpha(), alpha) << typed;
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(modified.count(), static_cast<int>(rows.size())) << "one report per finished edit, queued";
}

TEST_F(GazeOverlaySettingsWidgetTest, ShowsTheStoresFirstRunValues)
{
    const GazeOverlaySettingsConfig first_run(false, false, 123, 97, 255, 255, 13);
    page->updateWithUserSettings(first_run);
    EXPECT_FALSE(page->_gaze_overlay_enabled_toggle->isChecked());
    EXPECT_FALSE(page->_gaze_overlay_for_streaming_toggle->isChecked());
    QStringList texts;
    for (QLineEdit* field : page->_gaze_overlay_color_editor->findChildren<QLineEdit*>())
        texts << field->text();
    EXPECT_TRUE(texts.contains("7B61FF")) << texts.join(",").toStdString();
    EXPECT_TRUE(texts.contains("100%"));
    EXPECT_EQ(page->_gaze_overlay_radius_percentage_labeled_slider->slider->value(), 13);
    EXPECT_EQ(page->getUserSettingsConfig(), first_run);
}

TEST_F(GazeOverlaySettingsWidgetTest, TheSetupGuideButtonEmitsOnlyItsSignalAndTakesNoFocus)
{
    QSignalSpy guide(page, &GazeOverlaySettingsWidget::gazeOverlaySetupGuideButtonClicked);
    QSignalSpy modified(page, &SettingsTabInnerWidget::settingsModified);
    QPushButton* button = setup_guide_button();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(button->text(), "Setup Guide");
    button->click();
    EXPECT_EQ(guide.count(), 1);
    EXPECT_EQ(modified.count(), 0);
}

TEST_F(GazeOverlaySettingsWidgetTest, SwitchingTheOverlayOnAndOffReportsTwiceAndCollectsTheFilledRecord)
{
    page->updateWithUserSettings(config(255, 13, false));
    QSignalSpy modified(page, &SettingsTabInnerWidget::settingsModified);
    page->_gaze_overlay_enabled_toggle->setChecked(true);
    page->_gaze_overlay_enabled_toggle->setChecked(false);
    page->_gaze_overlay_radius_percentage_labeled_slider->slider->setValue(14);
    EXPECT_EQ(modified.count(), 3);
    page->_gaze_overlay_radius_percentage_labeled_slider->slider->setValue(13);
    EXPECT_EQ(page->getUserSettingsConfig(), config(255, 13, false));
}

TEST_F(GazeOverlaySettingsWidgetTest, RowsReportTheirTextsOnEnterAndEmptyTextsOnLeave)
{
    QSignalSpy tooltip(page, &SettingsTabInnerWidget::toolTipNeedsUpdate);
    QEvent leave(QEvent::Leave);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(page->_gaze_overlay_color_edit_widget, &leave);
    QApplication::sendEvent(page->_gaze_overlay_radius_percentage_widget, &enter);
    ASSERT_EQ(tooltip.count(), 2);
    EXPECT_EQ(tooltip.at(0).at(0).toString(), "");
    EXPECT_EQ(tooltip.at(1).at(0).toString(), "Overlay Radius");
    EXPECT_EQ(tooltip.at(1).at(1).toString(),
              "Set the radius as a percentage of screen size for the eye tracking overlay.");
    QApplication::sendEvent(page->_gaze_overlay_help_widget, &enter);
    EXPECT_EQ(tooltip.count(), 2) << "the setup-guide row has no info texts";
}

}   // namespace
