#include "Hushlens/GUI/InGameCameraSettingsWidget.h"

#include <functional>
#include <thread>

#include <QApplication>
#include <QLabel>
#include <QEnterEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QThread>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "Common/GUI/DropPushButton.h"
#include "Common/GUI/DroppableRowBoxWidgetGroupWidget.h"
#include "Common/GUI/ElidedTextLabelWidget.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/SimpleInfoBoxWidget.h"
#include "Common/GUI/animated_toggle.h"
#include "Hushlens/Backend/InGameCameraProfileManager.h"
#include "Hushlens/GUI/APIDefinitionsDefaults.h"
#include "Hushlens/GUI/CommunitySettingsWidget.h"
#include "Hushlens/GUI/FactorizedLabeledHorizontalSlider.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget_picker.h"
#include "Hushlens/GUI/ProfileUploadPreviewDialog.h"
#include "Hushlens/GUI/SettingsTabHeader.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

InGameCameraProfileId local_id(const char* name)
{
    return InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string(name));
}

InGameCameraProfileInfo page_profile(const char* name, bool is_mutable = true,
                                     InGameCameraProfileSource source = InGameCameraProfileSource::LOCAL)
{
    return InGameCameraProfileInfo(InGameCameraProfileId(source, std::string(name)), QString::fromUtf8(name),
                                   is_mutable, InGameCameraProfileMetadata(QString()));
}

// The slider position a user would drag to for `value`, found without emitting anything.
void drag_to(LabeledHorizontalSlider* slider, double value)
{
    const int old_position = slider->slider->value();
    slider->setValue(SliderNumber(value));
    const int position = slider->slider->value();
    {
        const QSignalBlocker blocker(slider->slider);
        slider->slider->setValue(old_position);
    }
    slider->slider->setValue(position);
}

QString shown_units(LabeledHorizontalSlider* slider)
{
    const QString text = slider->findChild<QLineEdit*>()->text();
    qsizetype i = text.size();
    while (i > 0 && (text[i - 1].isDigit() || text[i - 1] == '.'))
        --i;
    qsizetype start = 0;
    while (start < text.size() && (text[start].isDigit() || text[start] == '.' || text[start] == '-'))
        ++start;
    return text.mid(start);
}

// Rows of a group in order: the main row, then its sub rows. Children run bottom to top, and the group stacks
// each sub row under the one before it.
std::vector<ToolTipCapableRowBoxWidget*> group_rows(DroppableRowBoxWidgetGroupWidget* group)
{
    const QList<ToolTipCapableRowBoxWidget*> rows =
        group->findChildren<ToolTipCapableRowBoxWidget*>(Qt::FindDirectChildrenOnly);
    return {rows.rbegin(), rows.rend()};
}

std::vector<QString> row_titles(DroppableRowBoxWidgetGroupWidget* group)
{
    std::vector<QString> titles;
    for (ToolTipCapableRowBoxWidget* row : group_rows(group))
        titles.push_back(row->titleLabel()->text());
    return titles;
}

class InGameCameraSettingsWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
    void SetUp() override { page = makeSettingsPage<InGameCameraSettingsWidget>(nullptr); }
    void TearDown() override { delete page; }

    InGameCameraProfileSettingsConfig profile_with(InGameCameraBasicSettingsConfig basic,
                                                   InGameCameraAdvancedSettingsConfig advanced =
                                                       DEFAULT_IN_GAME_CAMERA_ADVANCED_SETTINGS_CONFIG()) const
    {
        return InGameCameraProfileSettingsConfig(InGameCameraProfileMetadata("About", "Ann", {"ETS2"}), basic, advanced);
    }
    static InGameCameraBasicSettingsConfig basic(std::int64_t head_sensitivity, std::int64_t eye_sensitivity,
                                                 bool head_on = true, bool eye_on = true)
    {
        return InGameCameraBasicSettingsConfig(40, 45, head_sensitivity, 55, eye_sensitivity, 35, true, head_on, eye_on);
    }

    InGameCameraSettingsWidget* page = nullptr;
};

// ---- interface ----------------------------------------------------------------------------------------------

TEST_F(InGameCameraSettingsWidgetTest, ActionLinksEscapeTextAndTarget)
{
    const QString amp = InGameCameraSettingsWidget::_profilesInfoActionLink("Fast & Calm", "orvel-action:x");
    EXPECT_TRUE(amp.contains("&nbsp;Fast &amp; Calm&nbsp;</a>")) << amp.toStdString();
    EXPECT_TRUE(amp.startsWith("<a href=\"orvel-action:x\" style=\"color: "));
    EXPECT_TRUE(amp.contains("; text-decoration: none\">"));
    const QString quote = InGameCameraSettingsWidget::_profilesInfoActionLink("t", "a\"b'<c>");
    EXPECT_TRUE(quote.startsWith("<a href=\"a&quot;b&#x27;&lt;c&gt;\" style=")) << quote.toStdString();
    EXPECT_TRUE(InGameCameraSettingsWidget::_profilesInfoActionLink("", "l").endsWith("\">&nbsp;&nbsp;</a>"));
    for (const char* link : {InGameCameraSettingsWidget::OPEN_PROFILES_INFO_LINK,
                             InGameCameraSettingsWidget::COMMUNITY_PROFILES_INFO_LINK,
                             InGameCameraSettingsWidget::SHOW_ADVANCED_SETTINGS_INFO_LINK,
                             InGameCameraSettingsWidget::HOTKEYS_SETTINGS_INFO_LINK})
        EXPECT_TRUE(InGameCameraSettingsWidget::_profilesInfoActionLink("x", link).contains(QString("\"") + link + "\""));
}

TEST_F(InGameCameraSettingsWidgetTest, DofTypesConvertToAndFromZeroToThree)
{
    EXPECT_EQ(toInt(DOFType::HEAD_ROTATION), 0);
    EXPECT_EQ(toInt(DOFType::HEAD_TRANSLATION), 1);
    EXPECT_EQ(toInt(DOFType::EYE_TRACKING_YAW), 2);
    EXPECT_EQ(toInt(DOFType::EYE_TRACKING_PITCH), 3);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(toInt(*dofTypeFromInt(i)), i);
    EXPECT_FALSE(dofTypeFromInt(4).has_value());
    EXPECT_FALSE(dofTypeFromInt(-1).has_value());
}

TEST_F(InGameCameraSettingsWidgetTest, AProfileSwitchIsAnnouncedOncePerIndexChange)
{
    page->updateProfileList({page_profile("A"), page_profile("B"), page_profile("C")});
    QSignalSpy changed(page, &InGameCameraSettingsWidget::selectedProfileChanged);
    page->_profile_selection_combo->setCurrentIndex(2);
    page->_profile_selection_combo->setCurrentIndex(2);
    page->_profile_selection_combo->setCurrentIndex(0);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(InGameCameraSettingsWidgetTest, WithoutASelectedProfileAnEditNamesNoProfile)
{
    QSignalSpy modified(page, &InGameCameraSettingsWidget::settingsModified);
    QSignalSpy profile_changed(page, &InGameCameraSettingsWidget::selectedProfileSettingsChanged);
    drag_to(page->_basic_head_tracking_responsiveness_slider, 70);
    page->toggleEyeTrackingResponseEnabled();
    EXPECT_EQ(modified.count(), 2);
    EXPECT_EQ(profile_changed.count(), 0);
}

TEST_F(InGameCameraSettingsWidgetTest, AnEditNamesTheSelectedProfileOncePerModification)
{
    page->updateProfileList({page_profile("A"), page_profile("B")});
    page->_profile_selection_combo->setCurrentIndex(1);
    QSignalSpy profile_changed(page, &InGameCameraSettingsWidget::selectedProfileSettingsChanged);
    drag_to(page->_head_yaw_exponent_slider, 70);
    page->_head_yaw_invert_toggle->setChecked(true);
    ASSERT_EQ(profile_changed.count(), 2);
    EXPECT_EQ(*static_cast<const InGameCameraProfileId*>(profile_changed.at(1).at(0).constData()), local_id("B"));
}

// ---- construction -------------------------------------------------------------------------------------------

TEST_F(InGameCameraSettingsWidgetTest, AFreshPageShowsTheBasicViewInColumnOrder)
{
    QVBoxLayout* column = page->_column;
    std::vector<QWidget*> visible;
    for (int i = 0; i < column->count(); ++i) {
        QWidget* widget = column->itemAt(i)->widget();
        if (widget != nullptr && !widget->isHidden())
            visible.push_back(widget);
    }
    const std::vector<QWidget*> expected{page->_droppable_top_title_with_profile_info,
                                         page->_show_advanced_settings_button,
                                         page->_section_eye_tracking,
                                         page->_basic_eye_tracking_sensitivity_widget,
                                         page->_basic_eye_tracking_responsiveness_widget,
                                         page->_section_head_tracking,
                                         page->_basic_head_tracking_sensitivity_widget,
                                         page->_basic_head_tracking_responsiveness_widget,
                                         page->_bottom_spacing_widget};
    EXPECT_EQ(visible, expected);
    EXPECT_EQ(page->_show_advanced_settings_button->text(), "Show Advanced Controls");
    EXPECT_FALSE(page->_show_advanced_settings_button->isChecked());
    EXPECT_EQ(page->_section_eye_tracking->objectName(), "SettingsTabSectionHeaderWithWidget");
    EXPECT_EQ(page->_bottom_spacing_widget->objectName(), "SettingsTabBottomSpacing");
    EXPECT_EQ(page->_basic_head_tracking_stability_widget->rowType(), toInt(RowBoxType::MIDDLE));
    EXPECT_EQ(page->_basic_eye_tracking_stability_widget->rowType(), toInt(RowBoxType::BOTTOM));
    EXPECT_EQ(page->_position_linked_to_view_toggle_row_box_widget->rowType(), toInt(RowBoxType::BOTTOM));
    EXPECT_EQ(page->_head_yaw_importance_slider, nullptr);
    EXPECT_NE(page->_eyes_pitch_importance_slider, nullptr);
}

TEST_F(InGameCameraSettingsWidgetTest, TheSpeedSlidersStartAtTheirDefaults)
{
    const SettingsConstantsTable& constants = SettingsConstants::live();
    EXPECT_DOUBLE_EQ(page->_basic_head_tracking_responsiveness_slider->value(),
                     constants.IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS().default_value());
    EXPECT_DOUBLE_EQ(page->_basic_eye_tracking_responsiveness_slider->value(),
                     constants.IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS().default_value());
}

TEST_F(InGameCameraSettingsWidgetTest, TheAdvancedButtonShowsExactlyTheHiddenRowsAndTheOutputSection)
{
    const std::vector<QWidget*> advanced{
        page->_basic_head_tracking_stability_widget, page->_basic_eye_tracking_stability_widget,
        page->_head_yaw_droppable_group_widget,      page->_head_pitch_droppable_group_widget,
        page->_head_roll_droppable_group_widget,     page->_head_x_droppable_group_widget,
        page->_head_y_droppable_group_widget,        page->_head_z_droppable_group_widget,
        page->_position_linked_to_view_toggle_row_box_widget, page->_eyes_yaw_droppable_group_widget,
        page->_eyes_pitch_droppable_group_widget,    page->_output_section,
        page->_opentrack_setup_widget};
    page->_show_advanced_settings_button->click();
    EXPECT_EQ(page->_show_advanced_settings_button->text(), "Hide Advanced Controls");
    for (QWidget* widget : advanced)
        EXPECT_FALSE(widget->isHidden()) << widget->metaObject()->className();
    EXPECT_TRUE(page->_custom_opentrack_droppable_group_widget->isHidden());
    page->_show_advanced_settings_button->click();
    EXPECT_EQ(page->_show_advanced_settings_button->text(), "Show Advanced Controls");
    for (QWidget* widget : advanced)
        EXPECT_TRUE(widget->isHidden());
}

struct HotkeyToggleCase {
    const char* name;
    bool eye;
};

class InGameCameraHotkeyToggleTest : public InGameCameraSettingsWidgetTest,
                                     public ::testing::WithParamInterface<HotkeyToggleCase>
{
};

TEST_P(InGameCameraHotkeyToggleTest, FlipsOnlyItsSwitchAndAnnouncesOnce)
{
    page->updateProfileList({page_profile("Mine")});
    QSignalSpy modified(page, &InGameCameraSettingsWidget::settingsModified);
    QSignalSpy profile_changed(page, &InGameCameraSettingsWidget::selectedProfileSettingsChanged);
    RowBoxWidget* basic_row = GetParam().eye ? static_cast<RowBoxWidget*>(page->_basic_eye_tracking_sensitivity_widget)
                                             : page->_basic_head_tracking_sensitivity_widget;
    EXPECT_TRUE(basic_row->isEnabled()) << "the enable rules have not run yet";
    GetParam().eye ? page->toggleEyeTrackingResponseEnabled() : page->toggleHeadTrackingResponseEnabled();
    EXPECT_EQ(page->isEyeTrackingResponseEnabled(), GetParam().eye);
    EXPECT_EQ(page->isHeadTrackingResponseEnabled(), !GetParam().eye);
    EXPECT_EQ(modified.count(), 1);
    ASSERT_EQ(profile_changed.count(), 1);
    EXPECT_EQ(*static_cast<const InGameCameraProfileId*>(profile_changed.at(0).at(0).constData()), local_id("Mine"));
    EXPECT_TRUE(basic_row->isEnabled());
    GetParam().eye ? page->toggleEyeTrackingResponseEnabled() : page->toggleHeadTrackingResponseEnabled();
    EXPECT_FALSE(basic_row->isEnabled());
    EXPECT_EQ(modified.count(), 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, InGameCameraHotkeyToggleTest, ::testing::Values(
    HotkeyToggleCase{"EyeTracking", true},
    HotkeyToggleCase{"HeadTracking", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InGameCameraSettingsWidgetTest, AmplificationRescalesBeforeAnnouncing)
{
    page->updateWithInGameCameraProfileSettings(profile_with(basic(100, 100)));
    std::vector<double> shown_when_announced;
    QObject::connect(page, &InGameCameraSettingsWidget::settingsModified, page, [&] {
        shown_when_announced.push_back(page->_head_yaw_max_value_slider->value());
        shown_when_announced.push_back(page->_eyes_yaw_max_value_slider->value());
    });
    const double eye_yaw = page->_eyes_yaw_max_value_slider->value();
    drag_to(page->_basic_head_tracking_sensitivity_slider, 50);
    ASSERT_EQ(shown_when_announced.size(), 2u);
    EXPECT_DOUBLE_EQ(shown_when_announced[0], 80.0);
    EXPECT_DOUBLE_EQ(shown_when_announced[1], eye_yaw);
}

TEST(InGameCameraSettingsWidgetBuildTest, BuildingEmitsNothing)
{
    orvel_test::ensure_thin_windows_info();
    InGameCameraSettingsWidget page;
    QSignalSpy modified(&page, &InGameCameraSettingsWidget::settingsModified);
    QSignalSpy profile_changed(&page, &InGameCameraSettingsWidget::selectedProfileSettingsChanged);
    QSignalSpy tooltips(&page, &InGameCameraSettingsWidget::toolTipNeedsUpdate);
    page.initialize();
    EXPECT_EQ(modified.count(), 0);
    EXPECT_EQ(profile_changed.count(), 0);
    EXPECT_EQ(tooltips.count(), 0);
}

// ---- curve groups and basic rows ----------------------------------------------------------------------------

struct CurveGroupCase {
    const char* name;
    DOFType type;
    std::vector<QString> titles;   // main row label, then the sub rows
    QString input_units;
    QString output_units;
};

class InGameCameraCurveGroupTest : public InGameCameraSettingsWidgetTest,
                                   public ::testing::WithParamInterface<CurveGroupCase>
{
};

TEST_P(InGameCameraCurveGroupTest, BuildsTheSubRowsInOrderWithTheirUnits)
{
    QVBoxLayout column;
    const SliderConstants range(0.0, 40.0, 10.0);
    const DegreeOfFreedomSettingsWidgets built = page->_buildDegreeOfFreedomSettings(
        &column, "Axis", "Axis title", "Axis description", range, range, SliderConstants(0.0, 180.0, 50.0),
        SliderConstants(0, 100, 56), GetParam().type);
    ASSERT_EQ(column.count(), 1);
    EXPECT_EQ(column.itemAt(0)->widget(), built.droppable_group_widget);
    EXPECT_EQ(row_titles(built.droppable_group_widget), GetParam().titles);
    EXPECT_EQ(shown_units(built.max_value_slider), GetParam().output_units);
    EXPECT_EQ(shown_units(built.abs_max_input_slider), GetParam().input_units);
    EXPECT_EQ(shown_units(built.deadzone_slider), GetParam().input_units);
    EXPECT_EQ(shown_units(built.exponent_slider), "%");
    const bool eye = GetParam().type == DOFType::EYE_TRACKING_YAW || GetParam().type == DOFType::EYE_TRACKING_PITCH;
    EXPECT_EQ(built.importance_slider != nullptr, eye);
    if (built.importance_slider != nullptr) {
        EXPECT_EQ(shown_units(built.importance_slider), "%");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, InGameCameraCurveGroupTest, ::testing::Values(
    CurveGroupCase{"HeadRotation", DOFType::HEAD_ROTATION,
                   {"Axis", "Max Camera Rotation", "Max Head Rotation", "Head Rotation Deadzone", "Response Softness",
                    "Invert"}, "°", "°"},
    CurveGroupCase{"HeadTranslation", DOFType::HEAD_TRANSLATION,
                   {"Axis", "Max Camera Movement", "Max Head Position", "Head Position Deadzone", "Response Softness",
                    "Invert"}, "cm", "cm"},
    CurveGroupCase{"EyeYaw", DOFType::EYE_TRACKING_YAW,
                   {"Axis", "Max Camera Rotation", "Deadzone on Screen Edge", "Deadzone on Screen Center",
                    "Response Softness", "Shift Towards Screen Edge", "Invert"}, "%", "°"},
    CurveGroupCase{"EyePitch", DOFType::EYE_TRACKING_PITCH,
                   {"Axis", "Max Camera Rotation", "Deadzone on Screen Edge", "Deadzone on Screen Center",
                    "Response Softness", "Shift Towards Screen Edge", "Invert"}, "%", "°"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InGameCameraSettingsWidgetTest, AnUnknownDofTypeBuildsNothing)
{
    QVBoxLayout column;
    const int children = page->children().size();
    const SliderConstants range(0.0, 40.0, 10.0);
    try {
        page->_buildDegreeOfFreedomSettings(&column, "A", "B", "C", range, range, range, range, static_cast<DOFType>(7));
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid DOF type: 7");
    }
    EXPECT_EQ(column.count(), 0);
    EXPECT_EQ(page->children().size(), children);
}

TEST_F(InGameCameraSettingsWidgetTest, HoveringAGroupRowReportsItsTextsAndEveryControlReportsAnEdit)
{
    QSignalSpy tooltips(page, &InGameCameraSettingsWidget::toolTipNeedsUpdate);
    const std::vector<ToolTipCapableRowBoxWidget*> rows = group_rows(page->_eyes_yaw_droppable_group_widget);
    ASSERT_EQ(rows.size(), 7u);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(rows[4], &enter);   // exponent: its own title constant
    QApplication::sendEvent(rows[5], &enter);   // importance
    QApplication::sendEvent(rows[1], &enter);   // maximum output: title = label
    ASSERT_EQ(tooltips.count(), 3);
    EXPECT_EQ(tooltips.at(0).at(0).toString(), "Response Softness");
    EXPECT_TRUE(tooltips.at(0).at(1).toString().startsWith("Controls how sudden the camera angle changes as you look"));
    EXPECT_EQ(tooltips.at(1).at(0).toString(), "Shift Towards Screen Edge");
    EXPECT_EQ(tooltips.at(2).at(0).toString(), "Max Camera Rotation");

    QSignalSpy modified(page, &InGameCameraSettingsWidget::settingsModified);
    drag_to(page->_eyes_yaw_max_value_slider, 60.0);
    drag_to(page->_eyes_yaw_abs_max_input_slider, 20);
    drag_to(page->_eyes_yaw_deadzone_slider, 20);
    drag_to(page->_eyes_yaw_exponent_slider, 20);
    drag_to(page->_eyes_yaw_importance_slider, 20);
    page->_eyes_yaw_enabled_toggle->setChecked(true);
    page->_eyes_yaw_invert_toggle->setChecked(true);
    EXPECT_EQ(modified.count(), 7);
}

TEST_F(InGameCameraSettingsWidgetTest, ABasicRowTakesItsRowTypeAndIsNotConnected)
{
    QSignalSpy modified(page, &InGameCameraSettingsWidget::settingsModified);
    auto [slider, row] = page->_buildBasicSettingsSlider(SliderConstants(0, 100, 50), "Speed", "Speed title",
                                                         "Speed description", RowBoxType::TOP, "%");
    EXPECT_EQ(row->rowType(), 1);
    EXPECT_EQ(row->property("rowType").toInt(), 1);
    drag_to(slider, 70);
    EXPECT_EQ(modified.count(), 0);
    QSignalSpy tooltips(page, &InGameCameraSettingsWidget::toolTipNeedsUpdate);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(row, &enter);
    ASSERT_EQ(tooltips.count(), 1);
    EXPECT_EQ(tooltips.at(0).at(0).toString(), "Speed title");
}

// ---- round trip ---------------------------------------------------------------------------------------------

TEST_F(InGameCameraSettingsWidgetTest, AFillReadsBackWithTheDocumentedDifferences)
{
    const InGameCameraAdvancedDoFSettingsConfig head(20.0, true, 2.5, -90.0, 40, 77);
    const InGameCameraAdvancedDoFSettingsConfig eye(40.0, true, 12, 35.0, 60, 30);
    const InGameCameraAdvancedSettingsConfig advanced(head, head, head, InGameCameraAdvancedDoFSettingsConfig(10.0, false, 1.0, 20.0, 50, 5),
                                                      head, head, eye, eye);
    InGameCameraProfileSettingsConfig filled = profile_with(basic(120, 80), advanced);
    filled = filled.with_steam_workshop_info(InGameCameraProfileSteamWorkshopInfo(99));
    QSignalSpy modified(page, &InGameCameraSettingsWidget::settingsModified);
    page->updateWithInGameCameraProfileSettings(filled);
    EXPECT_EQ(modified.count(), 0);
    const InGameCameraProfileSettingsConfig read = page->getInGameCameraProfileSettingsConfig();
    EXPECT_FALSE(read.steam_workshop_info().has_value());
    EXPECT_EQ(read.metadata(), filled.metadata());
    EXPECT_EQ(read.basic_settings(), filled.basic_settings());
    const std::int64_t importance_default =
        static_cast<std::int64_t>(SettingsConstants::live().IMMERSIVE_CAMERA_ADVANCED_IMPORTANCE_PERCENTAGE().default_value());
    EXPECT_EQ(read.advanced_settings().head_yaw(), head.with_importance(importance_default));
    EXPECT_EQ(read.advanced_settings().head_x(),
              InGameCameraAdvancedDoFSettingsConfig(10.0, false, 1.0, 20.0, 50, importance_default));
    EXPECT_EQ(read.advanced_settings().eyes_pitch(), eye);
    EXPECT_DOUBLE_EQ(page->_eyes_yaw_abs_max_input_slider->value(), 10.0);
    EXPECT_DOUBLE_EQ(page->_head_yaw_max_value_slider->value(), 108.0);
    EXPECT_TRUE(page->_head_yaw_invert_toggle->isChecked());
}

struct EyeOutputCase {
    const char* name;
    std::int64_t eye_sensitivity;
    double shown;
};

class InGameCameraEyeOutputTest : public InGameCameraSettingsWidgetTest,
                                  public ::testing::WithParamInterface<EyeOutputCase>
{
};

TEST_P(InGameCameraEyeOutputTest, AnInvertedEyeOutputShowsScaledAndReadsBackUnscaled)
{
    const InGameCameraAdvancedSettingsConfig advanced = DEFAULT_IN_GAME_CAMERA_ADVANCED_SETTINGS_CONFIG().with_eyes_pitch(
        DEFAULT_IN_GAME_CAMERA_ADVANCED_SETTINGS_CONFIG().eyes_pitch().with_max_output(-35.0));
    page->updateWithInGameCameraProfileSettings(profile_with(basic(100, GetParam().eye_sensitivity), advanced));
    EXPECT_DOUBLE_EQ(page->_eyes_pitch_max_value_slider->value(), GetParam().shown);
    EXPECT_TRUE(page->_eyes_pitch_invert_toggle->isChecked());
    EXPECT_DOUBLE_EQ(page->getInGameCameraProfileSettingsConfig().advanced_settings().eyes_pitch().max_output(), -35.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, InGameCameraEyeOutputTest, ::testing::Values(
    EyeOutputCase{"FullSensitivity", 100, 35.0},
    EyeOutputCase{"HalfSensitivity", 50, 17.5},
    EyeOutputCase{"ZeroSensitivity", 0, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InGameCameraSettingsWidgetTest, AZeroOutputLosesItsInversion)
{
    const InGameCameraAdvancedSettingsConfig advanced = DEFAULT_IN_GAME_CAMERA_ADVANCED_SETTINGS_CONFIG().with_head_roll(
        DEFAULT_IN_GAME_CAMERA_ADVANCED_SETTINGS_CONFIG().head_roll().with_max_output(-0.0));
    page->updateWithInGameCameraProfileSettings(profile_with(basic(100, 100), advanced));
    EXPECT_FALSE(page->_head_roll_invert_toggle->isChecked());
    page->_head_roll_invert_toggle->setChecked(true);
    EXPECT_EQ(page->getInGameCameraProfileSettingsConfig().advanced_settings().head_roll().max_output(), 0.0);
}

struct ScreenEdgeCase {
    const char* name;
    double abs_max_input;
    double shown;
    double read;
};

class InGameCameraScreenEdgeTest : public InGameCameraSettingsWidgetTest,
                                   public ::testing::WithParamInterface<ScreenEdgeCase>
{
};

TEST_P(InGameCameraScreenEdgeTest, TheEyeInputShowsAsTheScreenEdgeDeadzone)
{
    const InGameCameraAdvancedSettingsConfig advanced = DEFAULT_IN_GAME_CAMERA_ADVANCED_SETTINGS_CONFIG().with_eyes_yaw(
        DEFAULT_IN_GAME_CAMERA_ADVANCED_SETTINGS_CONFIG().eyes_yaw().with_abs_max_input(GetParam().abs_max_input));
    page->updateWithInGameCameraProfileSettings(profile_with(basic(100, 100), advanced));
    EXPECT_DOUBLE_EQ(page->_eyes_yaw_abs_max_input_slider->value(), GetParam().shown);
    EXPECT_DOUBLE_EQ(page->getInGameCameraProfileSettingsConfig().advanced_settings().eyes_yaw().abs_max_input(),
                     GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Cases, InGameCameraScreenEdgeTest, ::testing::Values(
    ScreenEdgeCase{"Inside", 40.0, 10.0, 40.0},
    ScreenEdgeCase{"BelowTen", 5.0, 40.0, 10.0},
    ScreenEdgeCase{"AboveFifty", 60.0, 0.0, 50.0},
    ScreenEdgeCase{"FractionalRoundsHalfAwayFromZero", 37.5, 13.0, 37.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InGameCameraSettingsWidgetTest, AFillWhileBlockedLeavesTheSignalsBlocked)
{
    page->blockSignals(true);
    page->updateWithInGameCameraProfileSettings(profile_with(basic(100, 100)));
    page->updateWithUserSettings(InGameCameraSettingsConfig(local_id("x")));
    page->updateProfileList({page_profile("A")});
    EXPECT_TRUE(page->signalsBlocked());
    page->blockSignals(false);
    page->updateWithInGameCameraProfileSettings(profile_with(basic(100, 100)));
    EXPECT_FALSE(page->signalsBlocked());
}

TEST_F(InGameCameraSettingsWidgetTest, AFillRunsTheEnableStatesEvenWithoutASwitchChange)
{
    page->updateWithInGameCameraProfileSettings(profile_with(basic(100, 100, false, true)));
    EXPECT_FALSE(page->_basic_head_tracking_sensitivity_widget->isEnabled());
    EXPECT_TRUE(page->_basic_eye_tracking_sensitivity_widget->isEnabled());
    // Both switches already match: only the unconditional run sets the states.
    page->_basic_head_tracking_sensitivity_widget->setEnabled(true);
    page->updateWithInGameCameraProfileSettings(profile_with(basic(100, 100, false, true)));
    EXPECT_FALSE(page->_basic_head_tracking_sensitivity_widget->isEnabled());
}

TEST_F(InGameCameraSettingsWidgetTest, AReadBeforeAnyFillCarriesEmptyMetadata)
{
    const InGameCameraProfileSettingsConfig read = page->getInGameCameraProfileSettingsConfig();
    EXPECT_EQ(read.metadata(), InGameCameraProfileMetadata(QString()));
    EXPECT_DOUBLE_EQ(read.advanced_settings().head_yaw().max_output(), 1.0) << "a new factorized slider's base";
    EXPECT_FALSE(read.basic_settings().enable_response_to_head_tracking());
}

// ---- sensitivity coupling and enable states -----------------------------------------------------------------

TEST_F(InGameCameraSettingsWidgetTest, TheHeadSensitivityRescalesOnlyTheHeadOutputs)
{
    const InGameCameraAdvancedSettingsConfig advanced = DEFAULT_IN_GAME_CAMERA_ADVANCED_SETTINGS_CONFIG().with_head_yaw(
        DEFAULT_IN_GAME_CAMERA_ADVANCED_SETTINGS_CONFIG().head_yaw().with_max_output(90.0));
    page->updateWithInGameCameraProfileSettings(profile_with(basic(100, 100), advanced));
    const double eye_yaw = page->_eyes_yaw_max_value_slider->value();
    EXPECT_DOUBLE_EQ(page->_head_yaw_max_value_slider->value(), 90.0);
    drag_to(page->_basic_head_tracking_sensitivity_slider, 150);
    EXPECT_DOUBLE_EQ(page->_head_yaw_max_value_slider->value(), 135.0);
    EXPECT_DOUBLE_EQ(page->getInGameCameraProfileSettingsConfig().advanced_settings().head_yaw().max_output(), 90.0);
    drag_to(page->_basic_head_tracking_sensitivity_slider, 100);
    EXPECT_DOUBLE_EQ(page->_head_yaw_max_value_slider->value(), 90.0);
    EXPECT_DOUBLE_EQ(page->_eyes_yaw_max_value_slider->value(), eye_yaw);
    drag_to(page->_basic_head_tracking_sensitivity_slider, 200);
    EXPECT_DOUBLE_EQ(page->_head_yaw_max_value_slider->value(), 180.0);
    drag_to(page->_basic_head_tracking_sensitivity_slider, 0);
    EXPECT_DOUBLE_EQ(page->_head_yaw_max_value_slider->value(), 0.0);
    EXPECT_DOUBLE_EQ(page->_head_x_max_value_slider->value(), 1.0);
    EXPECT_DOUBLE_EQ(page->getInGameCameraProfileSettingsConfig().advanced_settings().head_yaw().max_output(), 90.0);
}

TEST_F(InGameCameraSettingsWidgetTest, AtOnePercentADragToTheEndStoresWhatTheSanitizerKeepsAndShowsItAgain)
{
    page->updateWithInGameCameraProfileSettings(profile_with(basic(1, 1)));
    const std::vector<FactorizedLabeledHorizontalSlider*> dragged{
        page->_head_yaw_max_value_slider, page->_head_x_max_value_slider, page->_eyes_yaw_max_value_slider};
    std::vector<double> shown;
    for (FactorizedLabeledHorizontalSlider* slider : dragged) {
        drag_to(slider, slider->maximumValue());
        shown.push_back(slider->value());
    }
    const InGameCameraProfileSettingsConfig collected = page->getInGameCameraProfileSettingsConfig();
    EXPECT_EQ(InGameCameraProfileManager::_sanitize_profile_settings_config(collected), collected);
    EXPECT_DOUBLE_EQ(collected.advanced_settings().head_yaw().max_output(), 180.0);
    EXPECT_DOUBLE_EQ(collected.advanced_settings().head_x().max_output(), 50.0);
    EXPECT_DOUBLE_EQ(collected.advanced_settings().eyes_yaw().max_output(), 180.0);
    page->updateWithInGameCameraProfileSettings(collected);
    for (std::size_t i = 0; i < dragged.size(); ++i)
        EXPECT_DOUBLE_EQ(dragged[i]->value(), shown[i]) << "slider " << i;
    EXPECT_DOUBLE_EQ(page->_head_yaw_max_value_slider->value(), 1.8);
}

struct EnableStateCase {
    const char* name;
    bool section_on;
    bool axis_on;
    bool basic_rows;
    bool group;
    bool curve_rows;
};

class InGameCameraEnableStateTest : public InGameCameraSettingsWidgetTest,
                                    public ::testing::WithParamInterface<EnableStateCase>
{
};

TEST_P(InGameCameraEnableStateTest, HeadRowsFollowTheSectionAndAxisSwitches)
{
    const EnableStateCase& c = GetParam();
    page->_enable_eye_tracking_toggle->setChecked(true);
    page->_head_pitch_enabled_toggle->setChecked(true);
    page->_head_yaw_droppable_group_widget->setDropChecked(true);
    page->_enable_head_tracking_toggle->setChecked(true);
    page->_head_yaw_enabled_toggle->setChecked(c.axis_on);
    page->_enable_head_tracking_toggle->setChecked(c.section_on);
    for (RowBoxWidget* row : {page->_basic_head_tracking_sensitivity_widget, page->_basic_head_tracking_responsiveness_widget,
                              page->_basic_head_tracking_stability_widget,
                              page->_position_linked_to_view_toggle_row_box_widget})
        EXPECT_EQ(row->isEnabled(), c.basic_rows);
    EXPECT_EQ(page->_head_yaw_droppable_group_widget->isEnabled(), c.group);
    EXPECT_EQ(page->_head_yaw_enabled_toggle->isEnabled(), c.group);
    EXPECT_EQ(page->_head_yaw_max_value_slider->isEnabled(), c.curve_rows);
    EXPECT_EQ(page->_head_yaw_droppable_group_widget->dropChecked(), c.section_on);
    EXPECT_EQ(page->_head_pitch_max_value_slider->isEnabled(), c.section_on);
    EXPECT_TRUE(page->_basic_eye_tracking_sensitivity_widget->isEnabled()) << "the eye section is not touched";
    EXPECT_TRUE(page->_enable_head_tracking_toggle->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Cases, InGameCameraEnableStateTest, ::testing::Values(
    EnableStateCase{"SectionOffAxisOn", false, true, false, false, false},
    EnableStateCase{"SectionOffAxisOff", false, false, false, false, false},
    EnableStateCase{"SectionOnAxisOff", true, false, true, true, false},
    EnableStateCase{"SectionOnAxisOn", true, true, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InGameCameraSettingsWidgetTest, SwitchingASectionBackOnKeepsItsGroupsClosedAndItsOffAxesDisabled)
{
    page->_enable_eye_tracking_toggle->setChecked(true);
    page->_eyes_yaw_enabled_toggle->setChecked(true);
    page->_eyes_yaw_droppable_group_widget->setDropChecked(true);
    page->_enable_eye_tracking_toggle->setChecked(false);
    page->_enable_eye_tracking_toggle->setChecked(true);
    EXPECT_FALSE(page->_eyes_yaw_droppable_group_widget->dropChecked());
    EXPECT_TRUE(page->_eyes_yaw_max_value_slider->isEnabled());
    EXPECT_TRUE(page->_eyes_pitch_droppable_group_widget->isEnabled());
    EXPECT_FALSE(page->_eyes_pitch_max_value_slider->isEnabled());
}

// ---- settings exchange and profile list ---------------------------------------------------------------------

TEST_F(InGameCameraSettingsWidgetTest, ARefillKeepsTheSelectionByIdWithoutAnnouncingIt)
{
    page->updateProfileList({page_profile("A"), page_profile("B"), page_profile("C")});
    page->_profile_selection_combo->setCurrentIndex(1);
    QSignalSpy changed(page, &InGameCameraSettingsWidget::selectedProfileChanged);
    page->updateProfileList({page_profile("C"), page_profile("B"), page_profile("D")});
    EXPECT_EQ(page->_profile_selection_combo->currentIndex(), 1);
    EXPECT_EQ(page->getUserSettingsConfig().current_profile_id(), local_id("B"));
    page->updateProfileList({page_profile("C"), page_profile("D")});
    EXPECT_EQ(page->getUserSettingsConfig().current_profile_id(), local_id("C"));
    EXPECT_EQ(page->_current_profile_drop_button->text(), "C");
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(InGameCameraSettingsWidgetTest, TheFirstOfTwoEqualIdsIsSelected)
{
    page->updateProfileList({page_profile("A"), page_profile("B")});
    page->_profile_selection_combo->setCurrentIndex(1);
    InGameCameraProfileInfo renamed(local_id("B"), "B renamed", true, InGameCameraProfileMetadata(QString()));
    page->updateProfileList({page_profile("A"), renamed, page_profile("B")});
    EXPECT_EQ(page->_profile_selection_combo->currentIndex(), 1);
}

TEST_F(InGameCameraSettingsWidgetTest, AnEmptyListClearsTheSelection)
{
    page->updateProfileList({page_profile("A"), page_profile("B")});
    EXPECT_EQ(page->getUserSettingsConfig().current_profile_id(), local_id("A"));
    page->updateProfileList({});
    EXPECT_EQ(page->getUserSettingsConfig().current_profile_id(), local_id(""));
    EXPECT_EQ(page->_current_profile_drop_button->text(), "");
    EXPECT_TRUE(page->_edit_profile_icon_button->isHidden());
    QSignalSpy profile_changed(page, &InGameCameraSettingsWidget::selectedProfileSettingsChanged);
    emit page->settingsModified();
    EXPECT_EQ(profile_changed.count(), 0);
}

TEST_F(InGameCameraSettingsWidgetTest, AStoredIdOutsideTheListLeavesTheSelection)
{
    page->updateProfileList({page_profile("A"), page_profile("B"), page_profile("C")});
    QSignalSpy changed(page, &InGameCameraSettingsWidget::selectedProfileChanged);
    page->updateWithUserSettings(InGameCameraSettingsConfig(local_id("D")));
    EXPECT_EQ(page->getUserSettingsConfig().current_profile_id(), local_id("A"));
    page->updateWithUserSettings(InGameCameraSettingsConfig(local_id("C")));
    EXPECT_EQ(page->getUserSettingsConfig().current_profile_id(), local_id("C"));
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(InGameCameraSettingsWidgetTest, PickerEntriesCarryTheirBadges)
{
    page->updateProfileList({page_profile("Mine"), page_profile("Default", false, InGameCameraProfileSource::MEMORY),
                             page_profile("123", false, InGameCameraProfileSource::STEAM_WORKSHOP_MIRROR)});
    EXPECT_EQ(page->_getExistingProfileNames(), (QStringList{"Mine", "🔒 Default", "🔒 🔗 123"}));
    EXPECT_FALSE(page->_edit_profile_icon_button->isHidden());
    page->_profile_selection_combo->setCurrentIndex(1);
    EXPECT_TRUE(page->_edit_profile_icon_button->isHidden());
    EXPECT_TRUE(page->_delete_profile_icon_button->isHidden());
}

// ---- output section -----------------------------------------------------------------------------------------

TEST_F(InGameCameraSettingsWidgetTest, TheOutputHeaderFollowsItsSwitchAndTheFreeTrackGroupStaysHidden)
{
    EXPECT_TRUE(page->_output_section->isHidden());
    EXPECT_TRUE(page->_custom_opentrack_droppable_group_widget->isHidden());
    EXPECT_TRUE(page->_opentrack_setup_widget->isHidden());
    page->setOutputSectionVisible(true);
    EXPECT_TRUE(page->isOutputSectionVisible());
    EXPECT_TRUE(page->_custom_opentrack_droppable_group_widget->isHidden());
    page->setOutputSectionVisible(false);
    EXPECT_FALSE(page->isOutputSectionVisible());
}

// Every way the section comes and goes, on a shown page: the header stands only over its content, the row that
// leads to the Opentrack setup guide, directly below it.
struct OutputSectionCase {
    const char* name;
    std::function<void(InGameCameraSettingsWidget*)> act;
    bool shown;
};

class InGameCameraOutputSectionTest : public InGameCameraSettingsWidgetTest,
                                      public ::testing::WithParamInterface<OutputSectionCase>
{
};

TEST_P(InGameCameraOutputSectionTest, TheHeaderStandsOnlyOverTheSetupGuideRow)
{
    page->resize(700, 400);
    page->show();
    GetParam().act(page);
    QApplication::processEvents();
    QWidget* header = page->_output_section;
    QWidget* row = page->_opentrack_setup_widget;
    EXPECT_EQ(header->isVisible(), GetParam().shown);
    EXPECT_EQ(row->isVisible(), GetParam().shown);
    EXPECT_FALSE(page->_custom_opentrack_droppable_group_widget->isVisible());
    if (!GetParam().shown)
        return;
    EXPECT_EQ(page->_opentrack_setup_widget->titleLabel()->text(), "Opentrack Application");
    auto* button = row->findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->text(), "Setup Guide");
    EXPECT_GE(row->geometry().top(), header->geometry().bottom());
    for (int i = page->_column->indexOf(header) + 1; i < page->_column->indexOf(row); ++i) {
        QWidget* between = page->_column->itemAt(i)->widget();
        EXPECT_TRUE(between == nullptr || !between->isVisible()) << between->metaObject()->className();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, InGameCameraOutputSectionTest, ::testing::Values(
    OutputSectionCase{"BasicView", [](InGameCameraSettingsWidget*) {}, false},
    OutputSectionCase{"AdvancedView", [](InGameCameraSettingsWidget* page) {
        page->_show_advanced_settings_button->click();
    }, true},
    OutputSectionCase{"AdvancedViewClosedAgain", [](InGameCameraSettingsWidget* page) {
        page->_show_advanced_settings_button->click();
        page->_show_advanced_settings_button->click();
    }, false},
    OutputSectionCase{"ManageAction", [](InGameCameraSettingsWidget* page) { page->setOutputSectionVisible(true); }, true},
    OutputSectionCase{"FreeTrackLost", [](InGameCameraSettingsWidget* page) {
        page->updateFreetrackUsabilityInfo(FreetrackUsabilityInfo(true, false));
        page->updateFreetrackUsabilityInfo(FreetrackUsabilityInfo(false, false));
    }, true},
    OutputSectionCase{"FreeTrackHeldElsewhere", [](InGameCameraSettingsWidget* page) {
        page->updateFreetrackUsabilityInfo(FreetrackUsabilityInfo(false, true));
    }, true},
    OutputSectionCase{"ReshownAfterTheBasicView", [](InGameCameraSettingsWidget* page) {
        page->setOutputSectionVisible(true);
        page->hide();
        page->show();
    }, false},
    OutputSectionCase{"ReshownAfterTheAdvancedView", [](InGameCameraSettingsWidget* page) {
        page->_show_advanced_settings_button->click();
        page->hide();
        page->show();
    }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InGameCameraSettingsWidgetTest, FreeTrackUpdatesFollowTheirSequence)
{
    const QString not_installed = "This protocol is currently not installed on your system and thus compatible games "
                                  "will not work with the Orvel Eye Zevarez.  Reinstall to re-enable.";
    // The group is never shown by the product; shown here so that its rows' visibility can be read.
    page->show();
    page->_custom_opentrack_droppable_group_widget->show();
    page->updateFreetrackUsabilityInfo(FreetrackUsabilityInfo(false, false));
    QCoreApplication::processEvents();   // the group opens on the next turn of the loop
    EXPECT_FALSE(page->isOutputSectionVisible());
    EXPECT_EQ(page->_opentrack_install_or_uninstall_button->text(), "Install");
    EXPECT_EQ(page->_opentrack_setup_info_label->text(), not_installed);
    EXPECT_FALSE(page->_opentrack_setup_info_widget->isHidden());
    EXPECT_TRUE(page->_custom_opentrack_droppable_group_widget->dropChecked());

    page->updateFreetrackUsabilityInfo(FreetrackUsabilityInfo(true, false));
    EXPECT_EQ(page->_opentrack_install_or_uninstall_button->text(), "Uninstall");
    EXPECT_TRUE(page->_opentrack_setup_info_widget->isHidden());
    EXPECT_TRUE(page->_custom_opentrack_droppable_group_widget->dropChecked()) << "left open";
    page->_custom_opentrack_droppable_group_widget->setDropChecked(false);
    page->updateFreetrackUsabilityInfo(FreetrackUsabilityInfo(true, false));
    EXPECT_FALSE(page->_custom_opentrack_droppable_group_widget->dropChecked()) << "left closed";
    EXPECT_EQ(page->_opentrack_setup_info_label->text(), not_installed);
    EXPECT_FALSE(page->isOutputSectionVisible());

    page->updateFreetrackUsabilityInfo(FreetrackUsabilityInfo(false, false));
    EXPECT_TRUE(page->isOutputSectionVisible()) << "usable before, unusable now";

    for (int i = 0; i < 2; ++i) {
        page->setOutputSectionVisible(false);
        page->updateFreetrackUsabilityInfo(FreetrackUsabilityInfo(false, true));
        EXPECT_TRUE(page->isOutputSectionVisible());
        EXPECT_TRUE(page->_opentrack_setup_info_label->text().startsWith("An external application is overriding"));
    }
    EXPECT_TRUE(page->_custom_opentrack_droppable_group_widget->isHidden()) << "hidden again by the forced header";
}

TEST_F(InGameCameraSettingsWidgetTest, TheOutputButtonsEmitTheirSignalsOnce)
{
    QSignalSpy install(page, &InGameCameraSettingsWidget::ToggleInstallCustomOpentrackRequested);
    QSignalSpy guide(page, &InGameCameraSettingsWidget::setupOpentrackGuideButtonClicked);
    page->_opentrack_install_or_uninstall_button->click();
    page->_opentrack_setup_widget->findChild<QPushButton*>()->click();
    EXPECT_EQ(install.count(), 1);
    EXPECT_EQ(guide.count(), 1);
}

TEST_F(InGameCameraSettingsWidgetTest, TheShownOutputSectionLiesBelowTheLastHeadGroup)
{
    page->resize(700, 400);
    page->_show_advanced_settings_button->click();
    page->show();
    QApplication::processEvents();
    const QRect head_z = page->_head_z_droppable_group_widget->geometry();
    const QRect header = page->_output_section->geometry();
    EXPECT_GE(header.top(), head_z.bottom());
    for (QWidget* other : {static_cast<QWidget*>(page->_droppable_top_title_with_profile_info),
                           static_cast<QWidget*>(page->_section_head_tracking),
                           static_cast<QWidget*>(page->_head_yaw_droppable_group_widget),
                           static_cast<QWidget*>(head_z.isValid() ? page->_head_z_droppable_group_widget : nullptr)})
        if (other != nullptr) {
            EXPECT_FALSE(header.intersects(other->geometry())) << other->metaObject()->className();
        }
    const int column_index = page->_column->indexOf(page->_output_section);
    EXPECT_EQ(column_index, page->_column->indexOf(page->_head_z_droppable_group_widget) + 1);
    EXPECT_EQ(page->_column->indexOf(page->_bottom_spacing_widget), column_index + 3);
}

// ---- profile section ----------------------------------------------------------------------------------------

TEST_F(InGameCameraSettingsWidgetTest, AnUploadStatusFromAnotherThreadReachesTheDialogOnTheGuiThread)
{
    page->updateProfileList({page_profile("Mine")});
    page->_upload_preview_dialog = new ProfileUploadPreviewDialog(page_profile("Mine"), false, page);
    page->_upload_preview_dialog->show();
    QThread* handled_on = nullptr;
    QObject::connect(page, &InGameCameraSettingsWidget::_profile_upload_status_changed_signal, page,
                     [&] { handled_on = QThread::currentThread(); }, Qt::QueuedConnection);
    std::thread worker([this] { page->on_profile_upload_status_changed(ProfileUploadStatus::UPLOADING); });
    worker.join();
    const QString uploading = "Uploading to Steam Workshop...";
    EXPECT_NE(page->_upload_preview_dialog->_upload_status_label->text(), uploading);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->_upload_preview_dialog->_upload_status_label->text(), uploading);
    EXPECT_EQ(handled_on, QThread::currentThread());
}

TEST_F(InGameCameraSettingsWidgetTest, InfoBoxLinksRunTheirActions)
{
    QSignalSpy community(page, &InGameCameraSettingsWidget::requestOpenCommunityProfilesDiscovery);
    QSignalSpy hotkeys(page, &InGameCameraSettingsWidget::requestOpenHotkeysSettings);
    page->_onProfilesInfoLinkActivated(InGameCameraSettingsWidget::SHOW_ADVANCED_SETTINGS_INFO_LINK);
    page->_onProfilesInfoLinkActivated(InGameCameraSettingsWidget::SHOW_ADVANCED_SETTINGS_INFO_LINK);
    EXPECT_TRUE(page->_show_advanced_settings_button->isChecked());
    page->_onProfilesInfoLinkActivated(InGameCameraSettingsWidget::COMMUNITY_PROFILES_INFO_LINK);
    page->_onProfilesInfoLinkActivated(InGameCameraSettingsWidget::HOTKEYS_SETTINGS_INFO_LINK);
    page->_onProfilesInfoLinkActivated("orvel-action:unknown");
    EXPECT_EQ(community.count(), 1);
    EXPECT_EQ(hotkeys.count(), 1);
}

TEST_F(InGameCameraSettingsWidgetTest, TheDemoInfoBoxSitsBelowTheProfileGroup)
{
    EXPECT_FALSE(page->isInfoBoxAboutDemoProfilesShown());
    page->showInfoBoxAboutDemoProfilesForNewUsers();
    ASSERT_TRUE(page->isInfoBoxAboutDemoProfilesShown());
    EXPECT_EQ(page->_column->indexOf(page->_profiles_info_widget), 1);
}

class InGameCameraAdvancedButtonLookTest : public InGameCameraSettingsWidgetTest,
                                           public ::testing::WithParamInterface<bool> {};

TEST_P(InGameCameraAdvancedButtonLookTest, ShowsASmallArrowClearOfItsText)
{
    page->show();
    DropPushButton* button = page->_show_advanced_settings_button;
    if (GetParam())
        button->click();
    const QWidget* arrow = button->findChild<QWidget*>(GetParam() ? "UpIcon" : "DownIcon");
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_EQ(arrow->size(), QSize(14, 14));
    EXPECT_TRUE(button->rect().contains(arrow->geometry())) << "the arrow lies inside the button";

    QStyleOptionButton option;
    option.initFrom(button);
    const QRect text_room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), text_room.width());
    EXPECT_LE(text_room.right(), arrow->geometry().left()) << "the text never runs under the arrow";
}

INSTANTIATE_TEST_SUITE_P(States, InGameCameraAdvancedButtonLookTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Open" : "Closed"; });

}   // namespace
