#include "Hushlens/GUI/ProductivityAndPrivacySettingsWidget.h"

#include <set>

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include "Common/GUI/ConnectedSwitch.h"
#include "Common/GUI/HotkeyLabelWidget.h"
#include "Common/GUI/ImageTooltipWidget.h"
#include "Common/GUI/LabeledHorizontalSlider.h"
#include "Common/GUI/QSliderNoWheelEvent.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/animated_toggle.h"
#include "Hushlens/GUI/SettingsTabHeader.h"
#include "tests/Hushlens/GUI/HotkeysPageFixture.h"

namespace {

using corvane::input::GameInputDeviceKind;
using corvane::input::HotkeySpecification;

const HotkeySpecification NONE = HOTKEY_INVALID_SPECIFICATION;
const HotkeySpecification K{GameInputDeviceKind::Keyboard, 37 << 16};
const HotkeyActionHotkeys EMPTY(NONE, NONE, NONE);

HotkeysSettingsConfig _hotkeys(const HotkeyActionHotkeys& mouse_warping)
{
    return HotkeysSettingsConfig(EMPTY, EMPTY, EMPTY, mouse_warping, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY);
}

ProductivityAndPrivacySettingsConfig _record(std::int64_t delay = 300, std::int64_t lock = 20, std::int64_t blur_fade = 30)
{
    return ProductivityAndPrivacySettingsConfig(true, true, false, delay, MouseJumpDestinationMode::PreviousLocationInScreen,
                                                MouseJumpVisualizationMode::NoVisualization, true, true,
                                                PrivacyMode::Dim, VisibleAreaMode::Circular, true, 40, blur_fade, 60, 70,
                                                45, 55, 65, lock);
}

class ProductivityAndPrivacySettingsWidgetTest : public HotkeysPageFixture
{
protected:
    void SetUp() override
    {
        page = makeSettingsPage<ProductivityAndPrivacySettingsWidget>(texts.get());
        window = std::make_unique<QWidget>();
        page->setParent(window.get());
        window->show();
    }
    void TearDown() override { window.reset(); }

    static QStringList buttons(ConnectedSwitch* connected_switch)
    {
        QStringList out;
        for (const QPushButton* button : connected_switch->findChildren<QPushButton*>())
            out << button->text();
        return out;
    }

    QPointer<ProductivityAndPrivacySettingsWidget> page;
    std::unique_ptr<QWidget> window;   // owns the page
};

TEST_F(ProductivityAndPrivacySettingsWidgetTest, ShowsFourSectionsInDisplayOrderAndHidesWindowSelecting)
{
    QLayout* layout = page->layout();
    ASSERT_EQ(layout->count(), 27);
    EXPECT_EQ(layout->itemAt(0)->widget(), page->_tab_title_widget);
    EXPECT_EQ(layout->itemAt(1)->widget(), page->_section_mouse_jump);
    EXPECT_EQ(layout->itemAt(5)->widget(), page->_section_mouse_warping);
    EXPECT_EQ(layout->itemAt(9)->widget(), page->_window_selecting_section);
    EXPECT_EQ(layout->itemAt(12)->widget(), page->_section_presence_detection);
    EXPECT_EQ(layout->itemAt(15)->widget(), page->_section_privacy_guard);
    EXPECT_EQ(layout->itemAt(25)->widget(), page->_visible_area_circle_diameter_widget);
    EXPECT_EQ(layout->itemAt(26)->widget()->objectName(), "SettingsTabBottomSpacing");
    EXPECT_FALSE(page->_window_selecting_section->isVisible());
    EXPECT_FALSE(page->_window_selecting_row_widget->isVisible());
    EXPECT_FALSE(page->_window_selecting_delay_widget->isVisible());
    EXPECT_TRUE(page->_section_mouse_jump->isVisible());
    EXPECT_TRUE(page->_section_privacy_guard->isVisible());
    EXPECT_EQ(page->_section_mouse_jump->objectName(), "TopSettingsTabSectionHeader");
    EXPECT_NE(page->_window_selecting_section->findChild<QLabel*>("BetaLabelOnSectionHeader"), nullptr);
    EXPECT_EQ(page->_section_privacy_guard->findChild<QLabel*>("BetaLabelOnSectionHeader"), nullptr);
    EXPECT_EQ(page->_section_privacy_guard->objectName(), page->_section_presence_detection->objectName());
}

TEST_F(ProductivityAndPrivacySettingsWidgetTest, SwitchesOfferTheirButtonsInListOrder)
{
    EXPECT_EQ(buttons(page->_mouse_jump_mode_connected_switch), (QStringList{"Center", "Previous"}));
    EXPECT_EQ(buttons(page->_mouse_jump_previous_visualization_mode_connected_switch),
              (QStringList{"Transparent", "Solid", "None"}));
    EXPECT_EQ(buttons(page->_mouse_warping_touchpad_mode_connected_switch), (QStringList{"Ignore", "Warp on Touch"}));
    EXPECT_EQ(buttons(page->_privacy_mode_connected_switch), (QStringList{"Blur", "Dim"}));
    EXPECT_EQ(buttons(page->_visible_area_mode_connected_switch), (QStringList{"Rectangle", "Circle", "Window"}));
    EXPECT_EQ(page->_mouse_jump_mode_connected_switch->objectName(), "DoubleConnectedSwitch");
    EXPECT_EQ(page->_mouse_warping_touchpad_mode_connected_switch->objectName(), "DoubleConnectedSwitch");
    EXPECT_EQ(page->_privacy_mode_connected_switch->objectName(), "DoubleConnectedSwitch");
    EXPECT_NE(page->_visible_area_mode_connected_switch->objectName(), "DoubleConnectedSwitch");
    EXPECT_NE(page->_mouse_jump_previous_visualization_mode_connected_switch->objectName(), "DoubleConnectedSwitch");
}

TEST_F(ProductivityAndPrivacySettingsWidgetTest, RowTypesJoinTheBlocks)
{
    const auto type = [](RowBoxWidget* row) { return row->rowType(); };
    EXPECT_EQ(type(page->_mouse_jump_row_widget), 0);
    EXPECT_EQ(type(page->_mouse_jump_mode_widget), 1);
    EXPECT_EQ(type(page->_mouse_jump_previous_visualization_mode_widget), 3);
    EXPECT_EQ(type(page->_mouse_warping_hotkey_row_widget), 1);
    EXPECT_EQ(type(page->_mouse_warping_touchpad_row_widget), 3);
    EXPECT_EQ(type(page->_window_selecting_delay_widget), 3);
    EXPECT_EQ(type(page->_presence_row_widget), 3);
    EXPECT_EQ(type(page->_system_lock_timeout_widget), 3);
    const std::vector<int> privacy = {type(page->_privacy_enabled_row_widget), type(page->_row_privacy_mode_widget),
                                      type(page->_row_blur_intensity_widget), type(page->_row_blur_fade_widget),
                                      type(page->_row_dim_intensity_widget), type(page->_row_dim_fade_widget),
                                      type(page->_visible_area_mode_widget),
                                      type(page->_visible_area_rectangle_width_widget),
                                      type(page->_visible_area_rectangle_height_widget),
                                      type(page->_visible_area_circle_diameter_widget)};
    EXPECT_EQ(privacy, (std::vector<int>{0, 1, 2, 3, 2, 3, 0, 2, 3, 3}));
}

struct SliderCase {
    const char* name;
    LabeledHorizontalSlider* ProductivityAndPrivacySettingsWidget::*slider;
    int minimum;
    int maximum;
    int initial;
};

class ProductivitySliderTest : public ProductivityAndPrivacySettingsWidgetTest,
                               public ::testing::WithParamInterface<SliderCase> {};

TEST_P(ProductivitySliderTest, StartsAtItsDefaultWithinItsRange)
{
    QSlider* slider = ((*page).*GetParam().slider)->slider;
    EXPECT_EQ(slider->minimum(), GetParam().minimum);
    EXPECT_EQ(slider->maximum(), GetParam().maximum);
    EXPECT_EQ(slider->value(), GetParam().initial);
}

using P = ProductivityAndPrivacySettingsWidget;
INSTANTIATE_TEST_SUITE_P(Cases, ProductivitySliderTest, ::testing::Values(
    SliderCase{"Delay", &P::_window_selecting_delay_labeled_slider, 0, 1000, 500},
    SliderCase{"BlurIntensity", &P::_blur_intensity_labeled_slider, 0, 100, 50},
    SliderCase{"DimFade", &P::_dim_fade_labeled_slider, 0, 100, 65},
    SliderCase{"CircleDiameter", &P::_visible_area_circle_diameter_labeled_slider, 0, 100, 50},
    SliderCase{"LockTimeout", &P::_system_lock_labeled_slider, 0, 100, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProductivityAndPrivacySettingsWidgetTest, CollectBeforeAnyFillGivesTheConstructionValues)
{
    EXPECT_EQ(page->getUserSettingsConfig(),
              ProductivityAndPrivacySettingsConfig(false, false, false, 500, MouseJumpDestinationMode::NewScreenCenter,
                                                   MouseJumpVisualizationMode::SemiTransparentPointerClone, false, false,
                                                   PrivacyMode::Blur, VisibleAreaMode::Rectangular, false, 50, 50, 50,
                                                   65, 50, 50, 50, 10));
}

TEST_F(ProductivityAndPrivacySettingsWidgetTest, FillThenCollectRoundTripsSilentlyHiddenSectionIncluded)
{
    QSignalSpy modified(page.data(), &SettingsTabInnerWidget::settingsModified);
    page->updateWithUserSettings(_record(1000), _hotkeys(EMPTY));
    EXPECT_EQ(modified.count(), 0);
    EXPECT_EQ(page->getUserSettingsConfig(), _record(1000));
    EXPECT_EQ(page->_mouse_jump_previous_visualization_mode_connected_switch->selectedId(), 2);   // "None"
    EXPECT_EQ(page->_mouse_warping_touchpad_mode_connected_switch->selectedId(), 1);             // "Warp on Touch"
    EXPECT_EQ(page->_visible_area_mode_connected_switch->selectedId(), 1);                       // "Circle"
    EXPECT_EQ(page->_mouse_jump_mode_connected_switch->selectedId(), 1);                         // "Previous"
    page->_dim_fade_labeled_slider->slider->setValue(10);
    EXPECT_EQ(modified.count(), 1);
}

TEST_F(ProductivityAndPrivacySettingsWidgetTest, OutOfRangeValuesAreClampedAndReadBackClamped)
{
    page->updateWithUserSettings(_record(300, 150, -5), _hotkeys(EMPTY));
    const ProductivityAndPrivacySettingsConfig read = page->getUserSettingsConfig();
    EXPECT_EQ(read.system_lock_timeout(), 100);
    EXPECT_EQ(read.blur_fade(), 0);
}

TEST_F(ProductivityAndPrivacySettingsWidgetTest, FillOnABlockedPageLeavesItBlocked)
{
    page->blockSignals(true);
    page->updateWithUserSettings(_record(), _hotkeys(EMPTY));
    EXPECT_TRUE(page->signalsBlocked());
}

TEST_F(ProductivityAndPrivacySettingsWidgetTest, EachUserChangeEmitsOnceAndNoRowDependsOnAnother)
{
    QSignalSpy modified(page.data(), &SettingsTabInnerWidget::settingsModified);
    page->_privacy_mode_connected_switch->select(1);
    page->_visible_area_mode_connected_switch->select(2);
    page->_privacy_enabled_toggle->setChecked(true);
    page->_privacy_enabled_toggle->setChecked(false);
    EXPECT_EQ(modified.count(), 4);
    EXPECT_TRUE(page->_row_blur_intensity_widget->isVisible());
    EXPECT_TRUE(page->_visible_area_circle_diameter_widget->isEnabled());
    page->_blur_intensity_labeled_slider->slider->setValue(3);
    EXPECT_EQ(modified.count(), 5);
}

TEST_F(ProductivityAndPrivacySettingsWidgetTest, HotkeyLabelShowsOnlyTheFirstSlotAndLeadsToTheHotkeysPage)
{
    HotkeyLabelWidget* label = page->_mouse_warping_hotkey_widget;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->objectName(), "MouseWarpingHotkey");
    EXPECT_EQ(label->findChild<QLabel*>("NoneLabel")->text(), "Setup a Hotkey");
    page->updateWithUserSettings(_record(), _hotkeys({NONE, K, NONE}));
    EXPECT_EQ(label->hotkeySpecification(), NONE);   // hotkey_1 only
    page->updateWithUserSettings(_record(), _hotkeys({K, NONE, NONE}));
    EXPECT_EQ(label->hotkeySpecification(), K);
    QSignalSpy clicked(page.data(), &SettingsTabInnerWidget::setHotkeyButtonClicked);
    QSignalSpy modified(page.data(), &SettingsTabInnerWidget::settingsModified);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(modified.count(), 0);
}

TEST_F(ProductivityAndPrivacySettingsWidgetTest, CustomTooltipRowsReportTheirIdentifier)
{
    QSignalSpy tooltips(page.data(), &SettingsTabInnerWidget::toolTipNeedsUpdate);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(page->_row_dim_fade_widget, &enter);
    QCoreApplication::sendEvent(page->_row_dim_fade_widget, &leave);
    QCoreApplication::sendEvent(page->_system_lock_timeout_widget, &enter);
    ASSERT_EQ(tooltips.count(), 3);
    EXPECT_EQ(tooltips[0][0].toString(), "Dim Fade");
    EXPECT_EQ(tooltips[0][1].toString(), "DIM_FADE_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID");
    EXPECT_EQ(tooltips[1][0].toString(), "");
    EXPECT_EQ(tooltips[2][0].toString(), "System Lock Timeout");
    EXPECT_EQ(tooltips[2][1].toString(),
              "Configure the amount of time it takes to automatically look your screen after Orvel Eye Zevarez does "
              "not detect your face.");
}

TEST_F(ProductivityAndPrivacySettingsWidgetTest, TwoCallsGiveFourteenDistinctPictureTooltips)
{
    std::vector<CustomTooltipWidget*> first = page->createCustomTooltips();
    std::vector<CustomTooltipWidget*> second = page->createCustomTooltips();
    ASSERT_EQ(first.size(), 7u);
    ASSERT_EQ(second.size(), 7u);
    std::set<CustomTooltipWidget*> distinct(first.begin(), first.end());
    distinct.insert(second.begin(), second.end());
    EXPECT_EQ(distinct.size(), 14u);
    const QStringList ids = {"BLUR_INTENSITY_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID", "BLUR_FADE_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID",
                             "DIM_INTENSITY_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID", "DIM_FADE_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID",
                             "RECT_WIDTH_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID", "RECT_HEIGHT_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID",
                             "CIRCLE_DIAMETER_CUSTOM_TOOLTIP_WIDGET_UNIQUE_ID"};
    for (std::size_t index = 0; index < 7; ++index) {
        EXPECT_EQ(first[index]->uniqueIdentifier(), ids[static_cast<int>(index)]);
        EXPECT_EQ(first[index]->parent(), nullptr);
        EXPECT_NE(qobject_cast<ImageTooltipWidget*>(first[index]), nullptr);
        EXPECT_FALSE(first[index]->hideDefaultTitle());
    }
    const QStringList labels = [&] {
        QStringList out;
        for (const QLabel* label : first[6]->findChildren<QLabel*>())
            out << label->text();
        return out;
    }();
    EXPECT_TRUE(labels.contains("Set the diameter for the circular visible area."));
    for (CustomTooltipWidget* widget : first)
        delete widget;
    for (CustomTooltipWidget* widget : second)
        delete widget;
}

struct ProductivityPageTextCase {
    const char* name;
    QString (*text)();
    const char* english;
};

class ProductivityPageTextTest : public ProductivityAndPrivacySettingsWidgetTest,
                                 public ::testing::WithParamInterface<ProductivityPageTextCase> {};

TEST_P(ProductivityPageTextTest, SaysTheProductsText)
{
    EXPECT_EQ(GetParam().text(), QString::fromUtf8(GetParam().english));
}

INSTANTIATE_TEST_SUITE_P(Cases, ProductivityPageTextTest, ::testing::Values(
    ProductivityPageTextCase{"WindowSelectingSettingsGroupTittle", &UIStrings::WINDOW_SELECTING_SETTINGS_GROUP_TITTLE, "Window Selecting"},
    ProductivityPageTextCase{"WindowSwitchingWidgetTooltipTitle", &UIStrings::WINDOW_SWITCHING_WIDGET_TOOLTIP_TITLE, "Window Selecting"},
    ProductivityPageTextCase{"WindowSwitchingWidgetTooltipDescription", &UIStrings::WINDOW_SWITCHING_WIDGET_TOOLTIP_DESCRIPTION, "Enable to bring a background application to the front when you are looking at it."},
    ProductivityPageTextCase{"WindowSwitchingDelayWidgetTooltipTitle", &UIStrings::WINDOW_SWITCHING_DELAY_WIDGET_TOOLTIP_TITLE, "Delay"},
    ProductivityPageTextCase{"WindowSwitchingDelayWidgetTooltipDescription", &UIStrings::WINDOW_SWITCHING_DELAY_WIDGET_TOOLTIP_DESCRIPTION, "Configure the amount of time it takes to activate the window being looked at."},
    ProductivityPageTextCase{"MouseJumpSettingsGroupTitle", &UIStrings::MOUSE_JUMP_SETTINGS_GROUP_TITLE, "Multi-Screen Pointer"},
    ProductivityPageTextCase{"MouseJumpWidgetTooltipTitle", &UIStrings::MOUSE_JUMP_WIDGET_TOOLTIP_TITLE, "Multi-Screen Pointer"},
    ProductivityPageTextCase{"MouseJumpWidgetTooltipDescription", &UIStrings::MOUSE_JUMP_WIDGET_TOOLTIP_DESCRIPTION, "Enable to automatically move your mouse control to the screen that you are looking at. For best performance, please ensure that the displays shown on the ``Camera Placement`` settings (Camera tab) correctly represent how your displays are physically positioned. Otherwise, adjust using the ``Rearrange your displays`` section in Windows' Settings."},
    ProductivityPageTextCase{"MouseJumpModeSettingTitle", &UIStrings::MOUSE_JUMP_MODE_SETTING_TITLE, "Mode"},
    ProductivityPageTextCase{"MouseJumpModeWidgetTooltipTitle", &UIStrings::MOUSE_JUMP_MODE_WIDGET_TOOLTIP_TITLE, "Mode"},
    ProductivityPageTextCase{"MouseJumpModeWidgetTooltipDescription", &UIStrings::MOUSE_JUMP_MODE_WIDGET_TOOLTIP_DESCRIPTION, "Select how the pointer behaves when moving from one screen to another, whether to move to the center of the screen or to jump back right where it was before (Previous)."},
    ProductivityPageTextCase{"MouseJumpPreviousVisualizationModeSettingTitle", &UIStrings::MOUSE_JUMP_PREVIOUS_VISUALIZATION_MODE_SETTING_TITLE, "Style"},
    ProductivityPageTextCase{"MouseJumpPreviousVisualizationModeTooltipTitle", &UIStrings::MOUSE_JUMP_PREVIOUS_VISUALIZATION_MODE_TOOLTIP_TITLE, "Visualization"},
    ProductivityPageTextCase{"MouseJumpPreviousVisualizationModeTooltipDescription", &UIStrings::MOUSE_JUMP_PREVIOUS_VISUALIZATION_MODE_TOOLTIP_DESCRIPTION, "Select whether and how to visualize multiple pointers (one per screen)."},
    ProductivityPageTextCase{"MouseWarpingSettingsGroupTitle", &UIStrings::MOUSE_WARPING_SETTINGS_GROUP_TITLE, "Mouse Jump"},
    ProductivityPageTextCase{"MouseWarpingWidgetTooltipTitle", &UIStrings::MOUSE_WARPING_WIDGET_TOOLTIP_TITLE, "Mouse Jump"},
    ProductivityPageTextCase{"MouseWarpingSetupAHotkeyText", &UIStrings::MOUSE_WARPING_SETUP_A_HOTKEY_TEXT, "Setup a Hotkey"},
    ProductivityPageTextCase{"MouseWarpingSettingHotkey", &UIStrings::MOUSE_WARPING_SETTING_HOTKEY, "Hotkey"},
    ProductivityPageTextCase{"MouseWarpingTouchpadWarping", &UIStrings::MOUSE_WARPING_TOUCHPAD_WARPING, "Touchpad"},
    ProductivityPageTextCase{"MouseWarpingTouchpadWarpingDescription", &UIStrings::MOUSE_WARPING_TOUCHPAD_WARPING_DESCRIPTION, "Place your finger on the touchpad and start moving. The cursor will appear where you look."},
    ProductivityPageTextCase{"PrivacyEnabledWidgetTooltipDescription", &UIStrings::PRIVACY_ENABLED_WIDGET_TOOLTIP_DESCRIPTION, "When enabled, the areas you are not looking at will be hidden to protect your privacy."},
    ProductivityPageTextCase{"PrivacyModeWidgetTooltipDescription", &UIStrings::PRIVACY_MODE_WIDGET_TOOLTIP_DESCRIPTION, "Select the visual effect used to protect your privacy and conceal the areas you are not looking."},
    ProductivityPageTextCase{"BlurIntensityWidgetTooltipTitle", &UIStrings::BLUR_INTENSITY_WIDGET_TOOLTIP_TITLE, "Blur Intensity"},
    ProductivityPageTextCase{"BlurFadeWidgetTooltipTitle", &UIStrings::BLUR_FADE_WIDGET_TOOLTIP_TITLE, "Blur Fade"},
    ProductivityPageTextCase{"DimIntensityWidgetTooltipTitle", &UIStrings::DIM_INTENSITY_WIDGET_TOOLTIP_TITLE, "Dim Intensity"},
    ProductivityPageTextCase{"DimFadeWidgetTooltipTitle", &UIStrings::DIM_FADE_WIDGET_TOOLTIP_TITLE, "Dim Fade"},
    ProductivityPageTextCase{"VisibleAreaFeatureName", &UIStrings::VISIBLE_AREA_FEATURE_NAME, "Mode"},
    ProductivityPageTextCase{"VisibleAreaWidgetTooltipDescription", &UIStrings::VISIBLE_AREA_WIDGET_TOOLTIP_DESCRIPTION, "Select how the visible area is shaped, either as a Circle or Rectangle around the point you are looking at, or the entire Window being looked at."},
    ProductivityPageTextCase{"VisibleAreaRectangleWidthWidgetTooltipTitle", &UIStrings::VISIBLE_AREA_RECTANGLE_WIDTH_WIDGET_TOOLTIP_TITLE, "Rectangle Width"},
    ProductivityPageTextCase{"VisibleAreaRectangleHeightWidgetTooltipTitle", &UIStrings::VISIBLE_AREA_RECTANGLE_HEIGHT_WIDGET_TOOLTIP_TITLE, "Rectangle Height"},
    ProductivityPageTextCase{"VisibleAreaCircleDiameterWidgetTooltipTitle", &UIStrings::VISIBLE_AREA_CIRCLE_DIAMETER_WIDGET_TOOLTIP_TITLE, "Circle Diameter"},
    ProductivityPageTextCase{"PresenceDetectionSettingsGroupTittle", &UIStrings::PRESENCE_DETECTION_SETTINGS_GROUP_TITTLE, "Presence Detection"},
    ProductivityPageTextCase{"PresenceDetectionWidgetTooltipTitle", &UIStrings::PRESENCE_DETECTION_WIDGET_TOOLTIP_TITLE, "Presence Detection"},
    ProductivityPageTextCase{"PresenceDetectionWidgetTooltipDescription", &UIStrings::PRESENCE_DETECTION_WIDGET_TOOLTIP_DESCRIPTION, "Enable to automatically lock your screen when you leave your device, and protect your data."},
    ProductivityPageTextCase{"PresenceDetectionLockTimeoutWidgetTooltipTitle", &UIStrings::PRESENCE_DETECTION_LOCK_TIMEOUT_WIDGET_TOOLTIP_TITLE, "System Lock Timeout"},
    ProductivityPageTextCase{"BlurIntensityWidgetTooltipDescription", &UIStrings::BLUR_INTENSITY_WIDGET_TOOLTIP_DESCRIPTION, "Control how much blurring is used to conceal the areas of the screen you are not looking. Higher intensity makes it harder for other people to understand the blurred content."},
    ProductivityPageTextCase{"BlurFadeWidgetTooltipDescription", &UIStrings::BLUR_FADE_WIDGET_TOOLTIP_DESCRIPTION, "Control how smooth is the transition from non-blurred areas to blurred areas."},
    ProductivityPageTextCase{"DimIntensityWidgetTooltipDescription", &UIStrings::DIM_INTENSITY_WIDGET_TOOLTIP_DESCRIPTION, "Control how much dimming is used to conceal the areas of the screen you are not looking. Higher intensity makes it harder for other people to see the underlying content."},
    ProductivityPageTextCase{"DimFadeWidgetTooltipDescription", &UIStrings::DIM_FADE_WIDGET_TOOLTIP_DESCRIPTION, "Control how smooth is the transition from non-dimmed areas to dimmed areas."},
    ProductivityPageTextCase{"VisibleAreaRectangleWidthWidgetTooltipDescription", &UIStrings::VISIBLE_AREA_RECTANGLE_WIDTH_WIDGET_TOOLTIP_DESCRIPTION, "Set the width size for the rectangular visible area."},
    ProductivityPageTextCase{"VisibleAreaRectangleHeightWidgetTooltipDescription", &UIStrings::VISIBLE_AREA_RECTANGLE_HEIGHT_WIDGET_TOOLTIP_DESCRIPTION, "Set the height size for the rectangular visible area."},
    ProductivityPageTextCase{"VisibleAreaCircleDiameterWidgetTooltipDescription", &UIStrings::VISIBLE_AREA_CIRCLE_DIAMETER_WIDGET_TOOLTIP_DESCRIPTION, "Set the diameter for the circular visible area."},
    ProductivityPageTextCase{"PrivacyModeTooltipTitle", &UIStrings::PRIVACY_MODE_WIDGET_TOOLTIP_TITLE, "Privacy Filter Mode"},
    ProductivityPageTextCase{"VisibleAreaTooltipTitle", &UIStrings::VISIBLE_AREA_WIDGET_TOOLTIP_TITLE, "Privacy Filter Visible Area"}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
