#include "Hushlens/GUI/TrackerSettingsWidget.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <corvane/input/scripted_detector.h>

#include "Common/GUI/BoxShadowPushButton.h"
#include "Common/GUI/ConnectedSwitch.h"
#include "Common/GUI/ElidedTextLabelWidget.h"
#include "Common/GUI/FramedBoxWidget.h"
#include "Common/GUI/HotkeyLabelWidget.h"
#include "Common/GUI/LabeledHorizontalSlider.h"
#include "Common/GUI/QSliderNoWheelEvent.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/animated_toggle.h"
#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Hushlens/GUI/CameraConfigurationWidgets.h"
#include "Hushlens/GUI/CameraTiltSelectionWidget.h"
#include "Hushlens/GUI/EyesIndicatorWidget.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"
#include "Hushlens/GUI/ScreenCameraPlacementWidget.h"
#include "Hushlens/GUI/SettingsTabHeader.h"
#include "Hushlens/GUI/TrackerActivationToggle.h"
#include "Hushlens/UIStrings.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"
#include "tests/support/LongLines.h"
#include "tests/support/ScratchFolder.h"

namespace {

const HotkeySpecification NONE = HOTKEY_INVALID_SPECIFICATION;
const HotkeySpecification KEY_B{GameInputDeviceKind::Keyboard, 48};
const HotkeySpecification KEY_C{GameInputDeviceKind::Keyboard, 46};

HotkeysSettingsConfig hotkeysWith(HotkeyActionHotkeys quick_recalibration)
{
    const HotkeyActionHotkeys empty(NONE, NONE, NONE);
    return HotkeysSettingsConfig(quick_recalibration, empty, empty, empty, empty, empty, empty, empty, empty, empty);
}

TrackerSettingsConfig storedTracker(double tilt = 20.0, TrackedEyesUsage eyes = TrackedEyesUsage::USE_RIGHT_EYE_ONLY)
{
    // No camera is listed, so the camera controls give back their empty choice.
    return TrackerSettingsConfig(55, 45, -1.0, 0.5, -1.0, 2.0, 1.8, 1.0, 11.0, 10.0, -1.0, 0.00001, eyes,
                                 CameraSettingsConfig(DeviceConfig("", "", true, "", false, NetworkConnectionMode::Hotspot,
                                                                 NETWORK_TRACKER_DEFAULT_MANUAL_IP), "screen-1", tilt, CameraPosition::Bottom), 30);
}

// A scratch HOME and the hotkeys manager the key chips read their labels through (over the scripted input
// backend); pages made in a test are gone before the manager.
class TrackerSettingsWidgetTest : public orvel_test::ScratchHomeTest
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }

    void SetUp() override
    {
        corvane::input::testing::reset();
        corvane::input::testing::use_scripted_backend(true);
        GlobalHotkeysManager::_set_linux_install_package_dir_for_testing(_scratch / "no-package");
        _localized = std::make_unique<LocalizedUIStrings>();
        _manager = std::make_unique<GlobalHotkeysManager>(_localized->global_hotkeys_manager_ui_strings);
        _page.reset(build(false));
    }

    void TearDown() override
    {
        _page.reset();
        corvane::input::testing::wait_idle();
        QCoreApplication::processEvents();
        _manager.reset();
        GlobalHotkeysManager::_set_linux_install_package_dir_for_testing(std::nullopt);
        corvane::input::testing::reset();
    }

    TrackerSettingsWidget* build(bool detailed)
    {
        auto* page = makeSettingsPage<TrackerSettingsWidget>(_localized.get(), detailed, nullptr);
        page->resize(560, 2400);
        page->show();
        return page;
    }

    // A fill whose read-back equals it: the camera controls start with no camera chosen.
    TrackerSettingsConfig roundTripRecord(double tilt = 20.0, TrackedEyesUsage eyes = TrackedEyesUsage::USE_RIGHT_EYE_ONLY)
    {
        const DeviceConfig device = _page->cameraSetupWidgets()->getCurrentCameraDeviceConfig();
        const TrackerSettingsConfig base = storedTracker(tilt, eyes);
        return base.with_camera_settings(base.camera_settings()->with_device(device));
    }

    std::unique_ptr<LocalizedUIStrings> _localized;
    std::unique_ptr<GlobalHotkeysManager> _manager;
    std::unique_ptr<TrackerSettingsWidget> _page;
};

// ---- Layout ----

std::vector<QWidget*> layoutWidgets(TrackerSettingsWidget& page)
{
    std::vector<QWidget*> widgets;
    for (int i = 0; i < page.layout()->count(); ++i)
        widgets.push_back(page.layout()->itemAt(i)->widget());
    return widgets;
}

class TrackerLayoutTest : public TrackerSettingsWidgetTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TrackerLayoutTest, PlacesTheSectionsInOrderAsOneJoinedFilterBlock)
{
    std::unique_ptr<TrackerSettingsWidget> page(build(GetParam()));
    TrackerSettingsWidget& p = *page;
    const std::vector<QWidget*> expected = {
        p._tab_title_widget, p._quick_setup_widget, p._current_game_connection_widget, p._section_general,
        p._eyes_and_calibrate_widget, p._head_tracking_filtering_row_widget, p._gaze_filtering_row_widget,
        p._one_point_calibration_overlay_opacity_row_widget, p._head_tracking_translation_beta_row_widget,
        p._head_tracking_translation_fcmin_row_widget, p._head_tracking_rotation_beta_row_widget,
        p._head_tracking_rotation_fcmin_row_widget, p._head_stability_override_row_widget,
        p._head_rotation_adaptive_exponent_row_widget, p._head_rotation_adaptive_importance_row_widget,
        p._head_rotation_adaptive_normalization_speed_row_widget, p._head_rotation_adaptive_max_cutoff_freq_hz_row_widget,
        p._head_rotation_adaptive_deadzone_row_widget, p._tracked_eyes_usage_widget, p._section_input,
        p._video_selection_and_preview, p._camera_access_mode_row_widget, p._video_format_row_widget,
        p._mirror_video_row_widget, p._network_connection_mode_row_widget, p._ip_edit_row_widget,
        p._camera_placement_input, p._screen_camera_placement_frame_widget, p._camera_tilt_widget};
    std::vector<QWidget*> actual = layoutWidgets(p);
    ASSERT_EQ(actual.size(), expected.size() + 2);   // then the bottom spacing and the stretch
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), actual.begin()));
    EXPECT_EQ(actual[expected.size()]->objectName(), "SettingsTabBottomSpacing");
    EXPECT_EQ(actual.back(), nullptr);
    EXPECT_EQ(p.layout()->spacing(), 0);
    EXPECT_EQ(p.layout()->contentsMargins(), QMargins());

    // The filter rows that are shown form one TOP ... BOTTOM block.
    std::vector<int> shown_types;
    for (std::size_t i = 5; i <= 18; ++i) {
        auto* row = qobject_cast<RowBoxWidget*>(actual[i]);
        ASSERT_NE(row, nullptr);
        if (row->isVisible())
            shown_types.push_back(row->rowType());
    }
    ASSERT_EQ(shown_types.size(), GetParam() ? 14u : 4u);
    EXPECT_EQ(shown_types.front(), toInt(RowBoxType::TOP));
    EXPECT_EQ(shown_types.back(), toInt(RowBoxType::BOTTOM));
    for (std::size_t i = 1; i + 1 < shown_types.size(); ++i)
        EXPECT_EQ(shown_types[i], toInt(RowBoxType::MIDDLE));
    EXPECT_EQ(p._camera_access_mode_row_widget->rowType(), toInt(RowBoxType::TOP));
    EXPECT_EQ(p._mirror_video_row_widget->rowType(), toInt(RowBoxType::BOTTOM));
}

INSTANTIATE_TEST_SUITE_P(Detailed, TrackerLayoutTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Shown" : "Hidden"); });

TEST_F(TrackerSettingsWidgetTest, OnlyTheGeneralHeaderCarriesThePoweredByLogo)
{
    EXPECT_NE(_page->_section_general->findChild<QWidget*>("SettingsTabPoweredBy"), nullptr);
    EXPECT_EQ(_page->_section_input->findChild<QWidget*>("SettingsTabPoweredBy"), nullptr);
    EXPECT_EQ(_page->_camera_placement_input->findChild<QWidget*>("SettingsTabPoweredBy"), nullptr);
}

TEST_F(TrackerSettingsWidgetTest, SizesComeFromTheStyleSheet)
{
    EXPECT_EQ(_page->width(), 560);
    EXPECT_EQ(_page->_widget_eyes_indicator->size(), QSize(276, 154));
    EXPECT_EQ(_page->_set_hotkey_button->parentWidget()->height(), 154);
    EXPECT_EQ(_page->findChild<QWidget*>("SettingsTabBottomSpacing")->height(), 200);
}

TEST_F(TrackerSettingsWidgetTest, StartsWithTheDefaultsAndTheNoKeyChips)
{
    EXPECT_EQ(_page->_head_tracking_filtering_slider->slider->value(), 70);
    EXPECT_EQ(_page->_gaze_filtering_slider->slider->value(), 70);
    EXPECT_EQ(_page->_one_point_calibration_overlay_opacity_slider->slider->value(), 100);
    EXPECT_TRUE(_page->_quick_recalibration_keyboard_shortcut_widget->isVisible());
    EXPECT_FALSE(_page->_set_hotkey_button->isVisible());
    EXPECT_EQ(_page->_head_rotation_adaptive_exponent_line_edit->text(), "2.2");
    EXPECT_EQ(_page->_tracked_eyes_usage_connected_switch->selectedId(), 0);
    EXPECT_EQ(_page->cameraSetupWidgets(), _page->cameraSetupWidgets());
    EXPECT_EQ(qobject_cast<TrackerActivationToggle*>(_page->_tab_title_side_widget), _page->_tracker_activation_toggle);
}

// ---- Edit reports ----

struct EditCase
{
    const char* name;
    std::function<void(TrackerSettingsWidget&)> edit;
};

class TrackerEditTest : public TrackerSettingsWidgetTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(TrackerEditTest, ReportsTheEditOnce)
{
    QSignalSpy modified(_page.get(), &SettingsTabInnerWidget::settingsModified);
    GetParam().edit(*_page);
    EXPECT_EQ(modified.size(), 1);
}

TEST_P(TrackerEditTest, ReportsNothingWhileThePagesSignalsAreBlocked)
{
    QSignalSpy modified(_page.get(), &SettingsTabInnerWidget::settingsModified);
    _page->blockSignals(true);
    GetParam().edit(*_page);
    _page->blockSignals(false);
    EXPECT_EQ(modified.size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Editors, TrackerEditTest, ::testing::Values(
    EditCase{"HeadSlider", [](TrackerSettingsWidget& p) { p._head_tracking_filtering_slider->slider->setValue(12); }},
    EditCase{"GazeSlider", [](TrackerSettingsWidget& p) { p._gaze_filtering_slider->slider->setValue(12); }},
    EditCase{"OpacitySlider",
             [](TrackerSettingsWidget& p) { p._one_point_calibration_overlay_opacity_slider->slider->setValue(12); }},
    EditCase{"Tilt", [](TrackerSettingsWidget& p) { QTest::mouseClick(p._camera_tilt_connected_switch->findChildren<QPushButton*>()[2], Qt::LeftButton); }},
    EditCase{"TrackedEyes", [](TrackerSettingsWidget& p) { p._tracked_eyes_usage_connected_switch->select(2); }},
    EditCase{"CameraControl", [](TrackerSettingsWidget& p) { emit p.cameraSetupWidgets()->settingsModified(); }},
    EditCase{"DetailedFieldKeystroke",
             [](TrackerSettingsWidget& p) { QTest::keyClick(p._head_rotation_adaptive_deadzone_line_edit, Qt::Key_5); }},
    EditCase{"PlacementPick",
             [](TrackerSettingsWidget& p) { emit p._screen_camera_placement_widget->interactive_widget->settingsModified(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackerSettingsWidgetTest, TitleToggleAndProgramTextsAreNoEdits)
{
    QSignalSpy modified(_page.get(), &SettingsTabInnerWidget::settingsModified);
    _page->_tracker_activation_toggle->setTrackerChecked(!_page->_tracker_activation_toggle->isTrackerChecked());
    _page->_head_rotation_adaptive_deadzone_line_edit->setText("3.0");
    QTest::keyClick(_page->_head_rotation_adaptive_deadzone_line_edit, Qt::Key_X);   // refused by the validator
    EXPECT_EQ(modified.size(), 0);
}

// ---- Round trip ----

TEST_F(TrackerSettingsWidgetTest, FillThenReadGivesTheSameRecordAndReportsNothing)
{
    const TrackerSettingsConfig record = roundTripRecord();
    QSignalSpy modified(_page.get(), &SettingsTabInnerWidget::settingsModified);
    QSignalSpy tooltips(_page.get(), &SettingsTabInnerWidget::toolTipNeedsUpdate);
    _page->updateWithUserSettings(record, hotkeysWith({KEY_B, NONE, NONE}));
    EXPECT_EQ(modified.size(), 0);
    EXPECT_EQ(tooltips.size(), 0);
    EXPECT_FALSE(_page->signalsBlocked());
    EXPECT_EQ(_page->getUserSettingsConfig(), record);
    EXPECT_EQ(_page->_head_rotation_adaptive_exponent_line_edit->text(), "1.8");
    EXPECT_EQ(_page->_head_tracking_translation_beta_line_edit->text(), "-1.0");
    EXPECT_EQ(_page->_head_rotation_adaptive_deadzone_line_edit->text(), "1e-05");
    EXPECT_EQ(_page->_screen_camera_placement_widget->interactive_widget->getUserSettingsConfig(),
              std::make_pair(QString("screen-1"), CameraPosition::Bottom));
}

TEST_F(TrackerSettingsWidgetTest, FillWithTheSignalsBlockedLeavesThemBlocked)
{
    _page->blockSignals(true);
    _page->updateWithUserSettings(roundTripRecord(), hotkeysWith({NONE, NONE, NONE}));
    EXPECT_TRUE(_page->signalsBlocked());
    _page->blockSignals(false);
}

TEST_F(TrackerSettingsWidgetTest, SliderValueOutsideTheRangeIsHeldAtItsEnd)
{
    _page->updateWithUserSettings(roundTripRecord().with_gaze_filtering_amount(150), hotkeysWith({NONE, NONE, NONE}));
    EXPECT_EQ(_page->getUserSettingsConfig().gaze_filtering_amount(), 100);
}

// A hand-edited file may hold any 64-bit number: beyond the slider's integers it is still the nearer end, never the
// low bits of the number.
struct TrackerStoredBeyondTheIntsCase
{
    const char* name;
    std::int64_t stored;
    std::int64_t shown;
};

class TrackerStoredBeyondTheIntsTest : public TrackerSettingsWidgetTest,
                                       public ::testing::WithParamInterface<TrackerStoredBeyondTheIntsCase> {};

TEST_P(TrackerStoredBeyondTheIntsTest, ShowsAndReadsBackTheNearerEnd)
{
    const TrackerStoredBeyondTheIntsCase& row = GetParam();
    _page->updateWithUserSettings(roundTripRecord()
                                      .with_head_tracking_filtering_amount(row.stored)
                                      .with_gaze_filtering_amount(row.stored)
                                      .with_one_point_calibration_overlay_opacity_percentage(row.stored),
                                  hotkeysWith({NONE, NONE, NONE}));
    for (LabeledHorizontalSlider* slider : {_page->_head_tracking_filtering_slider, _page->_gaze_filtering_slider,
                                            _page->_one_point_calibration_overlay_opacity_slider})
        EXPECT_EQ(slider->findChild<QLineEdit*>()->text(), QString::number(row.shown));
    const TrackerSettingsConfig read = _page->getUserSettingsConfig();
    EXPECT_EQ(read.head_tracking_filtering_amount(), row.shown);
    EXPECT_EQ(read.gaze_filtering_amount(), row.shown);
    EXPECT_EQ(read.one_point_calibration_overlay_opacity_percentage(), row.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackerStoredBeyondTheIntsTest, ::testing::Values(
    TrackerStoredBeyondTheIntsCase{"JustAboveTheInts", 2147483648LL, 100},
    TrackerStoredBeyondTheIntsCase{"ThirtyTwoBitsAllSet", 4294967295LL, 100},
    TrackerStoredBeyondTheIntsCase{"LowBitsReadFifty", 4294967346LL, 100},
    TrackerStoredBeyondTheIntsCase{"Largest", INT64_MAX, 100},
    TrackerStoredBeyondTheIntsCase{"JustBelowTheInts", -2147483649LL, 0},
    TrackerStoredBeyondTheIntsCase{"NegativeLowBitsReadFifty", -4294967246LL, 0},
    TrackerStoredBeyondTheIntsCase{"Smallest", INT64_MIN, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct TiltCase
{
    const char* name;
    double tilt;
    int segment;
};

class TrackerTiltTest : public TrackerSettingsWidgetTest, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(TrackerTiltTest, SelectsTheTiltSegmentAndReadsItBack)
{
    _page->updateWithUserSettings(roundTripRecord(GetParam().tilt), hotkeysWith({NONE, NONE, NONE}));
    EXPECT_EQ(_page->_camera_tilt_connected_switch->selectedId(), GetParam().segment);
    EXPECT_EQ(_page->getUserSettingsConfig().camera_settings()->camera_tilt(), GetParam().tilt);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackerTiltTest, ::testing::Values(
    TiltCase{"Down", -20.0, 0}, TiltCase{"Level", 0.0, 1}, TiltCase{"Up", 20.0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// A hand-edited file: the page still completes the fill and reports edits afterwards.
struct UnlistedCase
{
    const char* name;
    double tilt;
    TrackedEyesUsage eyes;
    bool reads_back_as_filled;
};

class TrackerUnlistedValueTest : public TrackerSettingsWidgetTest, public ::testing::WithParamInterface<UnlistedCase> {};

TEST_P(TrackerUnlistedValueTest, ShowsTheMiddleSegmentAndCompletesTheFill)
{
    QSignalSpy modified(_page.get(), &SettingsTabInnerWidget::settingsModified);
    const TrackerSettingsConfig record = roundTripRecord(GetParam().tilt, GetParam().eyes);
    _page->updateWithUserSettings(record, hotkeysWith({KEY_C, NONE, NONE}));
    EXPECT_FALSE(_page->signalsBlocked());
    EXPECT_EQ(modified.size(), 0);
    const TrackerSettingsConfig read = _page->getUserSettingsConfig();
    EXPECT_EQ(read == record, GetParam().reads_back_as_filled);
    EXPECT_EQ(read.camera_settings()->main_screen_uid(), "screen-1");   // the later steps ran
    EXPECT_TRUE(_page->_quick_recalibration_keyboard_shortcut_widget->isVisibleTo(_page.get()));
    EXPECT_EQ(_page->_quick_recalibration_keyboard_shortcut_widget->hotkeySpecification(), KEY_C);
    _page->_gaze_filtering_slider->slider->setValue(3);
    EXPECT_EQ(modified.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackerUnlistedValueTest, ::testing::Values(
    UnlistedCase{"Tilt", 7.0, TrackedEyesUsage::USE_RIGHT_EYE_ONLY, true},
    UnlistedCase{"Eyes", 20.0, static_cast<TrackedEyesUsage>(42), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackerSettingsWidgetTest, UnlistedValuesShowNoTiltAndBothEyes)
{
    _page->updateWithUserSettings(roundTripRecord(7.0, static_cast<TrackedEyesUsage>(42)), hotkeysWith({NONE, NONE, NONE}));
    EXPECT_EQ(_page->_camera_tilt_connected_switch->selectedId(), 1);
    EXPECT_EQ(_page->getUserSettingsConfig().camera_settings()->camera_tilt(), 7.0);
    EXPECT_EQ(_page->getUserSettingsConfig().eyes_selection(), TrackedEyesUsage::USE_BOTH_EYES);
}

// A stored tilt between or beyond the segments is shown as no tilt and kept until the user presses a segment.
struct UnlistedTiltCase
{
    const char* name;
    double stored_tilt;
    std::vector<int> presses;
    double read_back;
};

void PrintTo(const UnlistedTiltCase& row, std::ostream* out)
{
    *out << row.name;
}

class TrackerUnlistedTiltTest : public TrackerSettingsWidgetTest, public ::testing::WithParamInterface<UnlistedTiltCase> {};

TEST_P(TrackerUnlistedTiltTest, KeepsTheStoredTiltUntilASegmentIsPressed)
{
    _page->updateWithUserSettings(roundTripRecord(GetParam().stored_tilt), hotkeysWith({NONE, NONE, NONE}));
    const QList<QPushButton*> segments = _page->_camera_tilt_connected_switch->findChildren<QPushButton*>();
    for (int press : GetParam().presses)
        QTest::mouseClick(segments[press], Qt::LeftButton);
    EXPECT_EQ(_page->getUserSettingsConfig().camera_settings()->camera_tilt(), GetParam().read_back);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackerUnlistedTiltTest, ::testing::Values(
    UnlistedTiltCase{"BetweenTheSegments", 10.0, {}, 10.0},
    UnlistedTiltCase{"BeyondTheSegments", -45.0, {}, -45.0},
    UnlistedTiltCase{"SegmentPressed", 10.0, {2}, 20.0},
    UnlistedTiltCase{"PressedBackToNoTilt", 10.0, {2, 1}, 0.0},
    // The segment shown for it is checked already: pressing it is still the user's pick.
    UnlistedTiltCase{"TheShownSegmentPressed", 10.0, {1}, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackerSettingsWidgetTest, PressingTheShownSegmentOverAnUnlistedTiltIsAChange)
{
    _page->updateWithUserSettings(roundTripRecord(10.0), hotkeysWith({NONE, NONE, NONE}));
    int modified = 0;
    QObject::connect(_page.get(), &SettingsTabInnerWidget::settingsModified, [&modified] { ++modified; });
    const QList<QPushButton*> segments = _page->_camera_tilt_connected_switch->findChildren<QPushButton*>();
    QTest::mouseClick(segments[1], Qt::LeftButton);
    EXPECT_EQ(modified, 1);
    QTest::mouseClick(segments[1], Qt::LeftButton);   // now it is a listed tilt pressed again: no change
    EXPECT_EQ(modified, 1);
}

TEST_F(TrackerSettingsWidgetTest, AListedTiltFilledAfterAnUnlistedOneReadsBackAsListed)
{
    _page->updateWithUserSettings(roundTripRecord(10.0), hotkeysWith({NONE, NONE, NONE}));
    _page->updateWithUserSettings(roundTripRecord(0.0), hotkeysWith({NONE, NONE, NONE}));
    EXPECT_EQ(_page->getUserSettingsConfig().camera_settings()->camera_tilt(), 0.0);
}

struct FieldCase
{
    const char* name;
    QLineEdit* TrackerSettingsWidget::*field;
    const char* text;
    std::function<double(const TrackerSettingsConfig&)> read;
    double expected;
};

class TrackerFieldTextTest : public TrackerSettingsWidgetTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(TrackerFieldTextTest, ReadsTheNumberOrTheFieldsFallback)
{
    (_page.get()->*GetParam().field)->setText(GetParam().text);
    EXPECT_EQ(GetParam().read(_page->getUserSettingsConfig()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackerFieldTextTest, ::testing::Values(
    FieldCase{"EmptyExponent", &TrackerSettingsWidget::_head_rotation_adaptive_exponent_line_edit, "",
              [](const TrackerSettingsConfig& c) { return c.head_rotation_adaptive_exponent(); }, 2.2},
    FieldCase{"LettersInCutoff", &TrackerSettingsWidget::_head_rotation_adaptive_max_cutoff_freq_hz_line_edit, "abc",
              [](const TrackerSettingsConfig& c) { return c.head_rotation_adaptive_max_cutoff_freq_hz(); }, 10.0},
    FieldCase{"LoneMinusInImportance", &TrackerSettingsWidget::_head_rotation_adaptive_importance_line_edit, "-",
              [](const TrackerSettingsConfig& c) { return c.head_rotation_adaptive_importance(); }, 1.0},
    FieldCase{"UnfinishedExponentInDeadzone", &TrackerSettingsWidget::_head_rotation_adaptive_deadzone_line_edit, "1e",
              [](const TrackerSettingsConfig& c) { return c.head_rotation_adaptive_deadzone(); }, -1.0},
    FieldCase{"BlanksAroundANumber", &TrackerSettingsWidget::_head_tracking_rotation_beta_line_edit, " 3.5 ",
              [](const TrackerSettingsConfig& c) { return c.head_tracking_rotation_beta(); }, 3.5},
    FieldCase{"DecimalComma", &TrackerSettingsWidget::_head_stability_override_line_edit, "2,5",
              [](const TrackerSettingsConfig& c) { return c.head_stability_override(); }, -1.0},
    FieldCase{"BetaFallsBackToMinusOne", &TrackerSettingsWidget::_head_tracking_translation_beta_line_edit, "x",
              [](const TrackerSettingsConfig& c) { return c.head_tracking_translation_beta(); }, -1.0}),
    [](const auto& info) { return std::string(info.param.name); });

struct NumberTextCase
{
    const char* name;
    double value;
    const char* text;
};

class TrackerNumberTextTest : public ::testing::TestWithParam<NumberTextCase> {};

TEST_P(TrackerNumberTextTest, WritesTheShortestTextThatReadsBackEqual)
{
    EXPECT_EQ(TrackerSettingsWidget::_numberText(GetParam().value), GetParam().text);
    EXPECT_EQ(TrackerSettingsWidget::_numberFromText(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackerNumberTextTest, ::testing::Values(
    NumberTextCase{"Fraction", 2.2, "2.2"}, NumberTextCase{"Ten", 10.0, "10.0"},
    NumberTextCase{"MinusOne", -1.0, "-1.0"}, NumberTextCase{"Zero", 0.0, "0.0"},
    NumberTextCase{"Small", 0.00001, "1e-05"}, NumberTextCase{"SmallestFixed", 0.0001, "0.0001"},
    NumberTextCase{"Large", 1.5e16, "1.5e+16"}, NumberTextCase{"LargestFixed", 1234567890123456.0, "1234567890123456.0"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DetailedLocaleCase
{
    const char* name;
    QLocale locale;
    const char* typed;   // one key per character
    const char* shown;   // what the field kept of the keys
    double read;
};

// The user's locale is Qt's default before the page is built, as at every start.
class TrackerDetailedUnderLocaleTest : public TrackerSettingsWidgetTest,
                                       public ::testing::WithParamInterface<DetailedLocaleCase>
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(GetParam().locale);
        TrackerSettingsWidgetTest::SetUp();
        _page.reset(build(true));
    }

    void TearDown() override
    {
        TrackerSettingsWidgetTest::TearDown();
        QLocale::setDefault(_previous);
    }

private:
    const QLocale _previous;
};

TEST_P(TrackerDetailedUnderLocaleTest, SavesWhatTheFieldAccepts)
{
    QLineEdit* field = _page->_head_rotation_adaptive_exponent_line_edit;
    field->clear();
    for (QChar c : QString::fromUtf8(GetParam().typed)) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &press);
    }
    EXPECT_EQ(field->text(), QString::fromUtf8(GetParam().shown));
    EXPECT_EQ(_page->getUserSettingsConfig().head_rotation_adaptive_exponent(), GetParam().read);
}

// An empty field saves the field's fallback, 2.2.
INSTANTIATE_TEST_SUITE_P(Cases, TrackerDetailedUnderLocaleTest, ::testing::Values(
    DetailedLocaleCase{"C", QLocale::c(), "2.5", "2.5", 2.5},
    DetailedLocaleCase{"GermanPoint", QLocale(QLocale::German, QLocale::Germany), "2.5", "2.5", 2.5},
    DetailedLocaleCase{"GermanComma", QLocale(QLocale::German, QLocale::Germany), "2,5", "25", 25.0},
    DetailedLocaleCase{"PersianDigitsAndSeparator", QLocale(QLocale::Persian, QLocale::Iran), "\u06F2\u066B\u06F5", "",
                       2.2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrackerNumberParseTest, AcceptsWhatTheUsualConversionAccepts)
{
    EXPECT_EQ(TrackerSettingsWidget::_numberFromText("1_000.5"), 1000.5);
    EXPECT_EQ(TrackerSettingsWidget::_numberFromText(".5"), 0.5);
    EXPECT_EQ(TrackerSettingsWidget::_numberFromText("+2E3"), 2000.0);
    EXPECT_EQ(TrackerSettingsWidget::_numberFromText("-Infinity"), -INFINITY);
    EXPECT_TRUE(std::isnan(*TrackerSettingsWidget::_numberFromText("NaN")));
    for (const char* text : {"", ".", "+", "1__0", "_1", "1e", "2,5", "0x10", "1.2.3"})
        EXPECT_FALSE(TrackerSettingsWidget::_numberFromText(text).has_value()) << text;
}

TEST(TrackerNumberParseTest, PastedTextOfAnyLength)
{
    std::string grouped = "1";
    for (int i = 0; i < 100000; ++i)
        grouped += "_1";
    EXPECT_EQ(TrackerSettingsWidget::_numberFromText(QString::fromStdString(grouped)), INFINITY);
    EXPECT_DOUBLE_EQ(*TrackerSettingsWidget::_numberFromText(QString::fromStdString("." + orvel_test::megabytes_of('5'))),
                     0.5555555555555556);
    EXPECT_FALSE(TrackerSettingsWidget::_numberFromText(QString::fromStdString(orvel_test::quotes_line())).has_value());
    EXPECT_FALSE(TrackerSettingsWidget::_numberFromText(QString::fromStdString(orvel_test::braces_line())).has_value());
    EXPECT_FALSE(
        TrackerSettingsWidget::_numberFromText(QString::fromStdString(orvel_test::megabytes_of('1') + "x")).has_value());
}

struct BeyondTheDoublesCase
{
    const char* name;
    std::string text;
    double value;
};

class TrackerNumberBeyondTheDoublesTest : public ::testing::TestWithParam<BeyondTheDoublesCase> {};

// A text too small for the doubles reads as a zero, one too large as an infinity, both of the text's sign,
// whether or not an exponent says which.
TEST_P(TrackerNumberBeyondTheDoublesTest, TakesTheSideItsSizeIsOn)
{
    const std::optional<double> value = TrackerSettingsWidget::_numberFromText(QString::fromStdString(GetParam().text));
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, GetParam().value);
    EXPECT_EQ(std::signbit(*value), std::signbit(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackerNumberBeyondTheDoublesTest, ::testing::Values(
    BeyondTheDoublesCase{"LongFraction", "0." + std::string(400, '0') + "5", 0.0},
    BeyondTheDoublesCase{"LongNegativeFraction", "-0." + std::string(400, '0') + "5", -0.0},
    BeyondTheDoublesCase{"FractionWithoutLeadingZero", "." + std::string(400, '0') + "5", 0.0},
    BeyondTheDoublesCase{"LongFractionWithAPositiveExponent", "0." + std::string(400, '0') + "5e+50", 0.0},
    BeyondTheDoublesCase{"LongInteger", "5" + std::string(400, '0'), INFINITY},
    BeyondTheDoublesCase{"LongIntegerWithANegativeExponent", "5" + std::string(400, '0') + "e-50", INFINITY},
    BeyondTheDoublesCase{"NegativeExponent", "-1e-400", -0.0},
    BeyondTheDoublesCase{"HugeExponent", "1e" + std::string(30, '9'), INFINITY}),
    [](const auto& info) { return std::string(info.param.name); });

struct QuickRecalibrationCase
{
    const char* name;
    HotkeyActionHotkeys hotkeys;
    bool chips_shown;
    HotkeySpecification shown;
};

class TrackerQuickRecalibrationTest : public TrackerSettingsWidgetTest,
                                      public ::testing::WithParamInterface<QuickRecalibrationCase> {};

TEST_P(TrackerQuickRecalibrationTest, ShowsTheChipsOrTheAssignButton)
{
    _page->updateWithUserSettings(roundTripRecord(), hotkeysWith(GetParam().hotkeys));
    EXPECT_EQ(_page->_quick_recalibration_keyboard_shortcut_widget->isVisible(), GetParam().chips_shown);
    EXPECT_EQ(_page->_set_hotkey_button->isVisible(), !GetParam().chips_shown);
    EXPECT_EQ(_page->_quick_recalibration_keyboard_shortcut_widget->hotkeySpecification(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackerQuickRecalibrationTest, ::testing::Values(
    QuickRecalibrationCase{"SecondBinding", {NONE, KEY_B, KEY_C}, true, KEY_B},
    QuickRecalibrationCase{"ThirdBinding", {NONE, NONE, KEY_C}, true, KEY_C},
    QuickRecalibrationCase{"Unbound", {NONE, NONE, NONE}, false, NONE}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackerSettingsWidgetTest, WithoutAHotkeysManagerTheChipsStayHidden)
{
    _page.reset();
    _manager.reset();
    _page.reset(build(false));
    _page->updateWithUserSettings(roundTripRecord(), hotkeysWith({KEY_B, NONE, NONE}));
    EXPECT_FALSE(_page->_quick_recalibration_keyboard_shortcut_widget->isVisible());
    EXPECT_FALSE(_page->_set_hotkey_button->isVisible());
}

// ---- Calibrate box, status card, tooltips ----

TEST_F(TrackerSettingsWidgetTest, ButtonsRaiseTheirSignalOncePerClickWithoutTakingFocus)
{
    _page->updateWithUserSettings(roundTripRecord(), hotkeysWith({NONE, NONE, NONE}));
    auto* calibrate = _page->findChild<ToolTipCapableBoxShadowPushButton*>();
    auto* profile = _page->findChild<QToolButton*>("CurrentGameConnectionImmersiveCameraToolButton");
    auto* method = _page->findChild<QToolButton*>("CurrentGameConnectionGameConnectionsToolButton");
    ASSERT_TRUE(calibrate && profile && method);
    QSignalSpy calibration(_page.get(), &TrackerSettingsWidget::calibrationButtonClicked);
    QSignalSpy hotkey(_page.get(), &SettingsTabInnerWidget::setHotkeyButtonClicked);
    QSignalSpy immersive(_page.get(), &TrackerSettingsWidget::immersiveCameraSettingsRequested);
    QSignalSpy connections(_page.get(), &TrackerSettingsWidget::gameConnectionsSettingsRequested);
    QSignalSpy quick_setup(_page.get(), &TrackerSettingsWidget::quickSetupCalled);
    QTest::mouseClick(calibrate, Qt::LeftButton);
    QTest::mouseClick(_page->_set_hotkey_button, Qt::LeftButton);
    QTest::mouseClick(profile, Qt::LeftButton);
    QTest::mouseClick(method, Qt::LeftButton);
    QTest::mouseClick(_page->_quick_setup_button, Qt::LeftButton);
    EXPECT_EQ(calibration.size(), 1);
    EXPECT_EQ(hotkey.size(), 1);
    EXPECT_EQ(immersive.size(), 1);
    EXPECT_EQ(connections.size(), 1);
    EXPECT_EQ(quick_setup.size(), 1);
    for (QWidget* button : std::initializer_list<QWidget*>{calibrate, profile, method})
        EXPECT_FALSE(button->hasFocus());
    EXPECT_EQ(calibrate->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(profile->accessibleName(),
              tr_global(UIStrings::TRACKER_CURRENT_GAME_CONNECTION_IMMERSIVE_CAMERA_SETTINGS()));
}

struct StatusCase
{
    const char* name;
    bool tracker_enabled;
    GameCameraOutputMode mode;
    QString (*method_text)();
};

class TrackerStatusCardTest : public TrackerSettingsWidgetTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(TrackerStatusCardTest, ShowsTheProfileAndTheMethodWhateverTheTracker)
{
    _page->updateCurrentGameConnectionStatus(GetParam().tracker_enabled, "Default", GetParam().mode);
    EXPECT_EQ(_page->_current_game_connection_profile_value->text(), "Default");
    EXPECT_EQ(_page->_current_game_connection_method_value->text(), tr_global(GetParam().method_text()));
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackerStatusCardTest, ::testing::Values(
    StatusCase{"UdpTrackerOff", false, GameCameraOutputMode::OPENTRACK_UDP,
               &UIStrings::GAME_CONNECTIONS_COMMUNICATION_METHOD_UDP},
    StatusCase{"UdpTrackerOn", true, GameCameraOutputMode::OPENTRACK_UDP,
               &UIStrings::GAME_CONNECTIONS_COMMUNICATION_METHOD_UDP},
    StatusCase{"OpenTrackApplication", false, GameCameraOutputMode::THROUGH_OPENTRACK_APPLICATION,
               &UIStrings::GAME_CONNECTIONS_COMMUNICATION_METHOD_OPENTRACK},
    StatusCase{"DeviceInterface", false, GameCameraOutputMode::DEVICE_INTERFACE,
               &UIStrings::GAME_CONNECTIONS_COMMUNICATION_METHOD_DEVICE_EMULATION},
    StatusCase{"UnknownMode", false, static_cast<GameCameraOutputMode>(9),
               &UIStrings::GAME_CONNECTIONS_COMMUNICATION_METHOD_DEVICE_EMULATION}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackerSettingsWidgetTest, LongProfileNameIsElidedWithTheFullTextAsTooltip)
{
    EXPECT_EQ(_page->_current_game_connection_profile_value->text(), QString());
    const QString name = QString("A very long immersive camera profile name ").repeated(4);
    _page->updateCurrentGameConnectionStatus(false, name, GameCameraOutputMode::OPENTRACK_UDP);
    EXPECT_EQ(_page->_current_game_connection_profile_value->text(), name);
    EXPECT_EQ(_page->_current_game_connection_profile_value->toolTip(), name);
    EXPECT_TRUE(_page->_current_game_connection_profile_value->QLabel::text().endsWith(QChar(0x2026)));
}

TEST_F(TrackerSettingsWidgetTest, CreatesThreeNewTooltipContentsPerCall)
{
    const std::vector<CustomTooltipWidget*> first = _page->createCustomTooltips();
    const std::vector<CustomTooltipWidget*> second = _page->createCustomTooltips();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0]->uniqueIdentifier(), "CAMERA_TILT_IDENTIFIER_FOR_TOOLTIP");
    EXPECT_EQ(first[1]->uniqueIdentifier(), "CAMERA_BETA_TITLE_CUSTOM_TOOLTIP_IDENTIFIER");
    EXPECT_TRUE(first[1]->hideDefaultTitle());
    EXPECT_EQ(first[2]->uniqueIdentifier(), "CAMERA_PLACEMENT_CUSTOM_TOOLTIP_IDENTIFIER");
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NE(first[i], second[i]);
}

struct HoverCase
{
    const char* name;
    std::function<QWidget*(TrackerSettingsWidget&)> widget;
    std::function<QString()> title;   // read when the test runs, after the product facts are in
    QString description;
};

class TrackerHoverTest : public TrackerSettingsWidgetTest, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(TrackerHoverTest, ForwardsTheTextsOnEnterAndTwoEmptyTextsOnLeave)
{
    QSignalSpy tooltips(_page.get(), &SettingsTabInnerWidget::toolTipNeedsUpdate);
    QWidget* widget = GetParam().widget(*_page);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(widget, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
    ASSERT_EQ(tooltips.size(), 2);
    EXPECT_EQ(tooltips[0][0].toString(), GetParam().title());
    EXPECT_EQ(tooltips[0][1].toString(), GetParam().description);
    EXPECT_EQ(tooltips[1][0].toString(), QString());
    EXPECT_EQ(tooltips[1][1].toString(), QString());
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackerHoverTest, ::testing::Values(
    HoverCase{"CutoffRow", [](TrackerSettingsWidget& p) -> QWidget* { return p._head_rotation_adaptive_max_cutoff_freq_hz_row_widget; },
              [] { return QString("f:Head Filter Full Speed Cutoff Freq (Hz)"); }, ""},
    HoverCase{"TrackedEyesRow", [](TrackerSettingsWidget& p) -> QWidget* { return p._tracked_eyes_usage_widget; },
              [] { return QString("Tracked Eyes"); },
              "Choose to track the left eye, right eye, or both eyes to determine where you are looking on the screen. "
              "Select 'Both' for optimal tracking robustness when possible. Choose 'Left Only' or 'Right Only' if you "
              "have one notable dominant eye."},
    HoverCase{"PlacementBox", [](TrackerSettingsWidget& p) -> QWidget* { return p._screen_camera_placement_frame_widget; },
              [] { return tr_global(UIStrings::CAMERA_PLACEMENT_TOOLTIP_TITTLE()); },
              "CAMERA_PLACEMENT_CUSTOM_TOOLTIP_IDENTIFIER"},
    HoverCase{"TiltRow", [](TrackerSettingsWidget& p) -> QWidget* { return p._camera_tilt_widget; },
              [] { return tr_global(UIStrings::CAMERA_TILT_PARAMETER_TOOLTIP_TITTLE()); },
              "CAMERA_TILT_IDENTIFIER_FOR_TOOLTIP"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackerSettingsWidgetTest, TrackedEyesSegmentsCarryTheTableTexts)
{
    const auto buttons = _page->_tracked_eyes_usage_connected_switch->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons[0]->text(), "Left Only");
    EXPECT_EQ(buttons[1]->text(), "Both");
    EXPECT_EQ(buttons[2]->text(), "Right Only");
    EXPECT_EQ(UIStrings::TRACKED_EYES_SETTING_TITLE(), "Tracked Eyes");
}

TEST_F(TrackerSettingsWidgetTest, LiveUpdatesReachTheIndicatorAndThePicker)
{
    corvane::oculith::HeadPoseInfo pose;
    pose.is_lost = true;
    _page->updateTracking(pose, corvane::oculith::PersonModelInfo{});
    EXPECT_EQ(_page->_widget_eyes_indicator->userIsBeingTracked(), std::optional<bool>(false));
    _page->updateScreensStatus({}, ScreenLayoutsMm{});
    EXPECT_TRUE(_page->_screen_camera_placement_widget->interactive_widget->screensWidgets().empty());
}

}   // namespace
