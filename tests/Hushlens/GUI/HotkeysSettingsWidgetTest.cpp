#include "Hushlens/GUI/HotkeysSettingsWidget.h"

#include <algorithm>
#include <fstream>

#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "Common/GUI/ElidedTextLabelWidget.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Hushlens/GUI/HotkeyActionBoxWidget.h"
#include "Hushlens/GUI/HotkeyActionEditorWidget.h"
#include "Hushlens/GUI/InputAccessInfoBoxWidget.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/SettingsTabHeader.h"
#include "tests/Hushlens/GUI/HotkeysPageFixture.h"
#include "tests/support/LoadScaledWait.h"

namespace {

namespace script = corvane::input::testing;
using corvane::input::GameInputDeviceKind;
using corvane::input::GamepadRuntimeStatus;
using corvane::input::HotkeySpecification;
using corvane::input::KeyboardBackendKind;
using corvane::input::KzGameInputLabel;

const HotkeySpecification NONE = HOTKEY_INVALID_SPECIFICATION;
const HotkeySpecification S{GameInputDeviceKind::Keyboard, 37 << 16};
const HotkeySpecification T{GameInputDeviceKind::Keyboard, 45 << 16};
const HotkeyActionHotkeys EMPTY(NONE, NONE, NONE);
const char* const LAST_RUN = UserSettingsManager::KeyboardGlobalHotkeysUnavailableLastRun;
const char* const DISMISSED = UserSettingsManager::KeyboardGlobalHotkeysRecoveryInfoDismissed;

HotkeysSettingsConfig _config_with(std::initializer_list<std::pair<HotkeyActionId, HotkeyActionHotkeys>> entries)
{
    HotkeysSettingsConfig config(EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY);
    for (const auto& [action, hotkeys] : entries)
        config = config.with_hotkeys(action, hotkeys);
    return config;
}

class HotkeysSettingsWidgetTest : public HotkeysPageFixture
{
protected:
    void use_backend(KeyboardBackendKind backend, GamepadRuntimeStatus gamepad = GamepadRuntimeStatus::Available)
    {
        script::set_keyboard_backend(backend);
        script::set_gamepad_status(gamepad);
        script::wait_idle();
    }

    static std::vector<QWidget*> layout_widgets(const QWidget& page)
    {
        std::vector<QWidget*> out;
        for (int index = 0; index < page.layout()->count(); ++index)
            out.push_back(page.layout()->itemAt(index)->widget());
        return out;
    }

    static HotkeyActionEditorWidget* editor(HotkeysSettingsWidget& page, HotkeyActionId action)
    {
        for (const auto& [candidate, editor] : page._hotkey_action_editor_widgets)
            if (candidate == action)
                return editor;
        return nullptr;
    }

    static QLabel* label(HotkeysSettingsWidget& page, HotkeyActionId action)
    {
        for (const auto& [candidate, label] : page._hotkey_action_conflict_labels)
            if (candidate == action)
                return label;
        return nullptr;
    }

    static QString name(HotkeysSettingsWidget& page, HotkeyActionId action)
    {
        for (const auto& [candidate, name] : page._action_names)
            if (candidate == action)
                return name;
        return {};
    }

    static std::vector<HotkeyActionId> shown_conflicts(HotkeysSettingsWidget& page)
    {
        std::vector<HotkeyActionId> out;
        for (const auto& [action, label] : page._hotkey_action_conflict_labels)
            if (!label->isHidden())
                out.push_back(action);
        return out;
    }

    // What a binding widget does when a capture ends in `spec`: set it, which reports once.
    static void capture(HotkeysSettingsWidget& page, HotkeyActionId action, int slot, const HotkeySpecification& spec)
    {
        editor(page, action)->allHotkeyWidgets()[static_cast<std::size_t>(slot)]->setHotkeySpecification(spec);
    }
};

// ---- Layout ----------------------------------------------------------------------------------------------

TEST_F(HotkeysSettingsWidgetTest, RowsStandInDisplayOrderEachWithItsHiddenConflictLabel)
{
    use_backend(KeyboardBackendKind::LinuxXRecord);
    const auto page = make_page();
    const std::vector<QWidget*> widgets = layout_widgets(*page);
    ASSERT_EQ(widgets.size(), 1u + 3u + 20u + 1u);
    EXPECT_EQ(widgets.front(), page->_tab_title_widget);
    EXPECT_EQ(widgets[1], page->_general_header);
    EXPECT_EQ(widgets.back()->objectName(), "SettingsTabBottomSpacing");
    const std::vector<HotkeyActionId> display = {
        HotkeyActionId::TOGGLE_TRACKER, HotkeyActionId::QUICK_RECALIBRATION, HotkeyActionId::OPEN_TRAY,
        HotkeyActionId::TOGGLE_EYE_TRACKING_OVERLAY, HotkeyActionId::TOGGLE_IN_GAME_CAMERA_ACTIVE,
        HotkeyActionId::TOGGLE_IN_GAME_CAMERA_ZEROED, HotkeyActionId::TOGGLE_IN_GAME_CAMERA_EYE_TRACKING_ENABLED,
        HotkeyActionId::TOGGLE_IN_GAME_CAMERA_HEAD_TRACKING_ENABLED, HotkeyActionId::MOUSE_WARPING,
        HotkeyActionId::TOGGLE_PRIVACY_VIEW};
    std::vector<HotkeyActionId> seen;
    for (std::size_t index = 0; index < widgets.size(); ++index) {
        auto* box = qobject_cast<HotkeyActionBoxWidget*>(widgets[index]);
        if (box == nullptr)
            continue;
        for (const auto& [action, row] : page->_hotkey_action_rows)
            if (row == box)
                seen.push_back(action);
        ASSERT_LT(index + 1, widgets.size());
        EXPECT_EQ(widgets[index + 1], label(*page, seen.back()));
        EXPECT_EQ(widgets[index + 1]->objectName(), "ConflictLabel");
        EXPECT_TRUE(widgets[index + 1]->isHidden());
        EXPECT_TRUE(qobject_cast<QLabel*>(widgets[index + 1])->text().isEmpty());
    }
    EXPECT_EQ(seen, display);
    EXPECT_EQ(widgets[10], page->_in_game_camera_header);
    EXPECT_EQ(widgets[19], page->_productivity_and_privacy_header);
    EXPECT_EQ(page->layout()->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(page->layout()->spacing(), 0);
}

// As the page shows the default tracker hotkey on Linux: named keys, each chip in the middle of its row.
TEST_F(HotkeysSettingsWidgetTest, ABindingsChipsReadLinuxKeyNamesAndSitInTheMiddleOfItsRow)
{
    const HotkeySpecification alt_x{
        GameInputDeviceKind::Keyboard, (45 << 16) | corvane::input::KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION};
    const auto page = make_page();
    page->updateWithUserSettings(_config_with({{HotkeyActionId::TOGGLE_TRACKER, {alt_x, NONE, NONE}}}));
    page->resize(900, 1600);
    page->show();
    ModifiableHotkeyWidget* binding = editor(*page, HotkeyActionId::TOGGLE_TRACKER)->allHotkeyWidgets().front();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    QCoreApplication::processEvents();
    HotkeyLabelWidget* label = binding->_hotkey_view_widget;
    QStringList keys;
    for (QLabel* chip : label->findChildren<QLabel*>("HotkeyKeyLabel")) {
        if (chip->isHidden())
            continue;
        keys << chip->text();
        const int centre = chip->mapTo(binding, chip->rect().center()).y();
        EXPECT_LE(std::abs(centre - binding->rect().center().y()), 1)
            << chip->text().toStdString() << " at " << chip->mapTo(binding, QPoint(0, 0)).y() << " in a row of "
            << binding->height();
    }
    EXPECT_EQ(keys, (QStringList{"Alt", "X"}));
    EXPECT_GT(binding->height(), 24) << "a row taller than its chips";
}

TEST_F(HotkeysSettingsWidgetTest, MapsKeepCreationOrderAndEditorsOwnDistinctIds)
{
    const auto page = make_page();
    const std::vector<HotkeyActionId> creation = {
        HotkeyActionId::QUICK_RECALIBRATION, HotkeyActionId::TOGGLE_PRIVACY_VIEW, HotkeyActionId::OPEN_TRAY,
        HotkeyActionId::TOGGLE_EYE_TRACKING_OVERLAY, HotkeyActionId::MOUSE_WARPING,
        HotkeyActionId::TOGGLE_IN_GAME_CAMERA_ACTIVE, HotkeyActionId::TOGGLE_IN_GAME_CAMERA_ZEROED,
        HotkeyActionId::TOGGLE_IN_GAME_CAMERA_EYE_TRACKING_ENABLED,
        HotkeyActionId::TOGGLE_IN_GAME_CAMERA_HEAD_TRACKING_ENABLED, HotkeyActionId::TOGGLE_TRACKER};
    const auto keys = [](const auto& entries) {
        std::vector<HotkeyActionId> out;
        for (const auto& entry : entries)
            out.push_back(entry.first);
        return out;
    };
    EXPECT_EQ(keys(page->_hotkey_action_editor_widgets), creation);
    EXPECT_EQ(keys(page->_hotkey_action_conflict_labels), creation);
    EXPECT_EQ(keys(page->_action_names), creation);
    std::vector<int> ids;
    for (const auto& [action, editor] : page->_hotkey_action_editor_widgets) {
        ASSERT_EQ(editor->allHotkeyWidgets().size(), 3u);
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(editor->allHotkeyWidgets()[static_cast<std::size_t>(slot)]->hotkeyId(),
                      static_cast<int>(action) * 3 + slot);
        ids.push_back(editor->_action_id);
    }
    EXPECT_EQ(name(*page, HotkeyActionId::TOGGLE_TRACKER), "Zevarez");
    EXPECT_EQ(name(*page, HotkeyActionId::TOGGLE_PRIVACY_VIEW), "Privacy Filter");
    EXPECT_EQ(name(*page, HotkeyActionId::MOUSE_WARPING), "Mouse Jump");
}

TEST_F(HotkeysSettingsWidgetTest, OnlyTheGeneralHeaderIsTheTopHeaderWithThePoweredByMark)
{
    const auto page = make_page();
    EXPECT_EQ(page->_general_header->objectName(), "TopSettingsTabSectionHeader");
    EXPECT_NE(page->_in_game_camera_header->objectName(), "TopSettingsTabSectionHeader");
    EXPECT_NE(page->_productivity_and_privacy_header->objectName(), "TopSettingsTabSectionHeader");
    EXPECT_NE(page->_general_header->findChild<QLabel*>("SettingsTabPoweredBy"), nullptr);
    EXPECT_EQ(page->_in_game_camera_header->findChild<QLabel*>("SettingsTabPoweredBy"), nullptr);
    EXPECT_EQ(page->_productivity_and_privacy_header->findChild<QLabel*>("SettingsTabPoweredBy"), nullptr);
}

TEST_F(HotkeysSettingsWidgetTest, ImmersiveCameraResponseRowsFillTheirPlaceholders)
{
    const auto page = make_page();
    QSignalSpy tooltips(page.get(), &SettingsTabInnerWidget::toolTipNeedsUpdate);
    for (const auto& [action, row] : page->_hotkey_action_rows) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(row, &enter);
    }
    ASSERT_EQ(tooltips.count(), 10);
    for (const QList<QVariant>& emission : tooltips) {
        EXPECT_FALSE(emission[0].toString().contains('{')) << emission[0].toString().toStdString();
        EXPECT_FALSE(emission[1].toString().contains('{')) << emission[1].toString().toStdString();
    }
    EXPECT_EQ(tooltips[7][0].toString(), "Camera Response to Eye Movements");
    EXPECT_EQ(tooltips[7][1].toString(),
              "Enable or disable the Camera Response to Eye Movements. Applies only to the current Immersive Camera "
              "profile.");
    EXPECT_EQ(tooltips[8][0].toString(), "Camera Response to Head Movements");
}

TEST_F(HotkeysSettingsWidgetTest, RowBoxEditorAndTitleHelpTextsReachThePage)
{
    const auto page = make_page();
    QSignalSpy tooltips(page.get(), &SettingsTabInnerWidget::toolTipNeedsUpdate);
    emit editor(*page, HotkeyActionId::OPEN_TRAY)->toolTipNeedsUpdate("t", "d");
    emit page->_tab_title_widget->toolTipNeedsUpdate("Hotkeys Settings", "x");
    ASSERT_EQ(tooltips.count(), 2);
    EXPECT_EQ(tooltips[0][0].toString(), "t");
    EXPECT_EQ(tooltips[0][1].toString(), "d");
    EXPECT_EQ(tooltips[1][0].toString(), "Hotkeys Settings");
}

TEST_F(HotkeysSettingsWidgetTest, RowHeightFollowsTheShownBindingsInTheSettingsWindow)
{
    SettingsDialog dialog(nullptr, texts.get(), false);
    HotkeysSettingsWidget* page = dialog._hotkeys_settings_widget;
    dialog.show();
    HotkeyActionBoxWidget* row = nullptr;
    for (const auto& [action, candidate] : page->_hotkey_action_rows)
        if (action == HotkeyActionId::OPEN_TRAY)
            row = candidate;
    ASSERT_NE(row, nullptr);
    page->updateWithUserSettings(_config_with({{HotkeyActionId::OPEN_TRAY, {S, NONE, NONE}}}));
    // Qt counts the rows' 8 px top margin into the widget's height limits.
    const int margin = 8;
    EXPECT_EQ(row->visibleHotkeysCount(), 1);
    EXPECT_EQ(row->minimumHeight(), 48 + margin);
    page->updateWithUserSettings(_config_with({{HotkeyActionId::OPEN_TRAY, {S, T, NONE}}}));
    EXPECT_EQ(row->visibleHotkeysCount(), 2);
    EXPECT_EQ(row->minimumHeight(), 96 + margin);   // at once, by the re-polish
    EXPECT_EQ(row->maximumHeight(), 96 + margin);
    page->updateWithUserSettings(_config_with({{HotkeyActionId::OPEN_TRAY, {S, T, S}}}));
    EXPECT_EQ(row->maximumHeight(), 144 + margin);
}

// ---- Loading, saving, conflicts -------------------------------------------------------------------------

TEST_F(HotkeysSettingsWidgetTest, LoadKeepsStoredDuplicatesSilentlyAndReadBackPacks)
{
    const auto page = make_page();
    QSignalSpy modified(page.get(), &SettingsTabInnerWidget::settingsModified);
    const HotkeysSettingsConfig stored = _config_with({{HotkeyActionId::OPEN_TRAY, {NONE, S, NONE}},
                                                      {HotkeyActionId::TOGGLE_TRACKER, {S, NONE, T}}});
    page->updateWithUserSettings(stored);
    EXPECT_EQ(modified.count(), 0);
    const HotkeysSettingsConfig read = page->getUserSettingsConfig();
    EXPECT_EQ(read.open_tray_hotkeys(), HotkeyActionHotkeys(S, NONE, NONE));
    EXPECT_EQ(read.toggle_tracker_hotkeys(), HotkeyActionHotkeys(S, T, NONE));
    EXPECT_EQ(read.quick_recalibration_hotkeys(), EMPTY);
}

TEST_F(HotkeysSettingsWidgetTest, TakingAnotherActionsBindingNamesItForTenSeconds)
{
    const auto page = make_page();
    page->updateWithUserSettings(_config_with({{HotkeyActionId::OPEN_TRAY, {S, NONE, NONE}}}));
    QSignalSpy modified(page.get(), &SettingsTabInnerWidget::settingsModified);
    capture(*page, HotkeyActionId::TOGGLE_TRACKER, 0, S);
    EXPECT_EQ(editor(*page, HotkeyActionId::OPEN_TRAY)->hotkeys(), EMPTY);
    EXPECT_EQ(shown_conflicts(*page), std::vector<HotkeyActionId>{HotkeyActionId::TOGGLE_TRACKER});
    EXPECT_EQ(label(*page, HotkeyActionId::TOGGLE_TRACKER)->text(),
              "This hotkey was previously assigned to \"Open Tray Window\" ");
    EXPECT_EQ(modified.count(), 2);
    QTest::qWait(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown_conflicts(*page).empty(); },
                                orvel_test::load_scaled_ms(HotkeysSettingsWidget::CONFLICT_MESSAGE_MS + 2000)));
}

TEST_F(HotkeysSettingsWidgetTest, DuplicateInsideTheSameActionShowsNoLabel)
{
    const auto page = make_page();
    page->updateWithUserSettings(_config_with({{HotkeyActionId::OPEN_TRAY, {S, NONE, NONE}}}));
    QSignalSpy modified(page.get(), &SettingsTabInnerWidget::settingsModified);
    capture(*page, HotkeyActionId::OPEN_TRAY, 1, S);
    EXPECT_EQ(editor(*page, HotkeyActionId::OPEN_TRAY)->hotkeys(), HotkeyActionHotkeys(NONE, S, NONE));
    EXPECT_TRUE(shown_conflicts(*page).empty());
    EXPECT_EQ(modified.count(), 2);
}

TEST_F(HotkeysSettingsWidgetTest, UnassigningChangesNothingElse)
{
    const auto page = make_page();
    page->updateWithUserSettings(_config_with({{HotkeyActionId::OPEN_TRAY, {S, NONE, NONE}},
                                               {HotkeyActionId::MOUSE_WARPING, {T, NONE, NONE}}}));
    QSignalSpy modified(page.get(), &SettingsTabInnerWidget::settingsModified);
    capture(*page, HotkeyActionId::OPEN_TRAY, 0, NONE);
    EXPECT_EQ(editor(*page, HotkeyActionId::MOUSE_WARPING)->hotkeys(), HotkeyActionHotkeys(T, NONE, NONE));
    EXPECT_TRUE(shown_conflicts(*page).empty());
    EXPECT_EQ(modified.count(), 1);
}

TEST_F(HotkeysSettingsWidgetTest, ASecondReportOfTheSameCaptureKeepsTheLabel)
{
    const auto page = make_page();
    page->updateWithUserSettings(_config_with({{HotkeyActionId::OPEN_TRAY, {S, NONE, NONE}}}));
    QSignalSpy modified(page.get(), &SettingsTabInnerWidget::settingsModified);
    capture(*page, HotkeyActionId::TOGGLE_TRACKER, 0, S);
    // The binding widget reports again once it is back in view mode.
    page->_onAnyHotkeyChanged(static_cast<int>(HotkeyActionId::TOGGLE_TRACKER), 21, S);
    EXPECT_EQ(shown_conflicts(*page), std::vector<HotkeyActionId>{HotkeyActionId::TOGGLE_TRACKER});
    EXPECT_EQ(modified.count(), 3);
}

TEST_F(HotkeysSettingsWidgetTest, StoredDuplicatesAroundTheEditedActionNameTheLaterHolder)
{
    const auto page = make_page();
    // Row order: QUICK_RECALIBRATION (A) before OPEN_TRAY (B) before TOGGLE_TRACKER (C).
    page->updateWithUserSettings(_config_with({{HotkeyActionId::QUICK_RECALIBRATION, {S, NONE, NONE}},
                                               {HotkeyActionId::TOGGLE_TRACKER, {S, NONE, NONE}}}));
    QSignalSpy modified(page.get(), &SettingsTabInnerWidget::settingsModified);
    capture(*page, HotkeyActionId::OPEN_TRAY, 0, S);
    EXPECT_EQ(editor(*page, HotkeyActionId::QUICK_RECALIBRATION)->hotkeys(), EMPTY);
    EXPECT_EQ(editor(*page, HotkeyActionId::TOGGLE_TRACKER)->hotkeys(), EMPTY);
    EXPECT_EQ(label(*page, HotkeyActionId::OPEN_TRAY)->text(), "This hotkey was previously assigned to \"Zevarez\" ");
    EXPECT_EQ(modified.count(), 3);
}

TEST_F(HotkeysSettingsWidgetTest, LastHolderBeingTheEditedActionShowsNoLabel)
{
    const auto page = make_page();
    page->updateWithUserSettings(_config_with({{HotkeyActionId::QUICK_RECALIBRATION, {S, NONE, NONE}},
                                               {HotkeyActionId::TOGGLE_PRIVACY_VIEW, {S, NONE, NONE}}}));
    capture(*page, HotkeyActionId::TOGGLE_PRIVACY_VIEW, 1, S);
    EXPECT_EQ(editor(*page, HotkeyActionId::QUICK_RECALIBRATION)->hotkeys(), EMPTY);
    EXPECT_EQ(editor(*page, HotkeyActionId::TOGGLE_PRIVACY_VIEW)->hotkeys(), HotkeyActionHotkeys(NONE, S, NONE));
    EXPECT_TRUE(shown_conflicts(*page).empty());
}

TEST_F(HotkeysSettingsWidgetTest, TheFirstTimerHidesALaterLabel)
{
    const auto page = make_page();
    page->show();
    page->updateWithUserSettings(_config_with({{HotkeyActionId::QUICK_RECALIBRATION, {S, NONE, NONE}},
                                               {HotkeyActionId::OPEN_TRAY, {T, NONE, NONE}}}));
    QElapsedTimer clock;
    clock.start();
    capture(*page, HotkeyActionId::TOGGLE_TRACKER, 0, S);
    QTest::qWait(1500);
    const qint64 second_shown = clock.elapsed();   // 1500 ms or more on a busy machine
    capture(*page, HotkeyActionId::MOUSE_WARPING, 0, T);
    EXPECT_EQ(shown_conflicts(*page), std::vector<HotkeyActionId>{HotkeyActionId::MOUSE_WARPING});
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown_conflicts(*page).empty(); }, orvel_test::load_scaled_ms(12000)));
    // Hidden by the first pass's timer, well before ten seconds after the second label appeared.
    EXPECT_LT(clock.elapsed(), second_shown + HotkeysSettingsWidget::CONFLICT_MESSAGE_MS - 500);
}

TEST_F(HotkeysSettingsWidgetTest, LoadingHidesAShownConflict)
{
    const auto page = make_page();
    page->updateWithUserSettings(_config_with({{HotkeyActionId::OPEN_TRAY, {S, NONE, NONE}}}));
    capture(*page, HotkeyActionId::TOGGLE_TRACKER, 0, S);
    ASSERT_FALSE(shown_conflicts(*page).empty());
    page->updateWithUserSettings(_config_with({}));
    EXPECT_TRUE(shown_conflicts(*page).empty());
}

// ---- Input access ---------------------------------------------------------------------------------------

struct AccessCase {
    const char* name;
    KeyboardBackendKind backend;
    bool stored_last_run;
    bool stored_dismissed;
    const char* severity;   // nullptr: none
    bool recovery;
    bool writes;   // the settings file changes: a write of the values it holds leaves it alone
    bool last_run_after;
    bool dismissed_after;
};

class HotkeysAccessStateTest : public HotkeysSettingsWidgetTest, public ::testing::WithParamInterface<AccessCase> {};

TEST_P(HotkeysAccessStateTest, DecidesTheBoxAndWhatIsStored)
{
    const AccessCase& row = GetParam();
    store().setProperties(UserSettingsManager::ConvertedValues{{LAST_RUN, orvel_json::Value(row.stored_last_run)},
                                                               {DISMISSED, orvel_json::Value(row.stored_dismissed)}});
    const auto before = std::filesystem::last_write_time(_scratch / "user" / "settings.bin");
    std::filesystem::last_write_time(_scratch / "user" / "settings.bin", before - std::chrono::hours(1));
    use_backend(row.backend);
    const auto page = make_page();
    InputAccessInfoBoxWidget* box = page->_input_access_info_box;
    if (row.severity != nullptr) {
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->property("severity").toString(), row.severity);
        EXPECT_EQ(box->objectName(), "HotkeysInputAccessInfoBox");
    } else if (row.recovery) {
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->objectName(), "HotkeysInputAccessRecoveryInfoBox");
        EXPECT_EQ(box->property("severity").toString(), "info");
    } else {
        EXPECT_EQ(box, nullptr);
    }
    const bool written = std::filesystem::last_write_time(_scratch / "user" / "settings.bin") > before - std::chrono::minutes(30);
    EXPECT_EQ(written, row.writes);
    EXPECT_EQ(flag(LAST_RUN), row.last_run_after);
    EXPECT_EQ(flag(DISMISSED), row.dismissed_after);
}

INSTANTIATE_TEST_SUITE_P(Cases, HotkeysAccessStateTest, ::testing::Values(
    AccessCase{"InAppWarnsAndMarksTheRun", KeyboardBackendKind::InApp, false, true, "warning", false, true, true, false},
    AccessCase{"PortalFirstRunRecommends", KeyboardBackendKind::LinuxPortal, false, false, "recommendation", false, false, false, false},
    AccessCase{"PortalAfterInAppWritesNothing", KeyboardBackendKind::LinuxPortal, true, false, "recommendation", false, false, true, false},
    AccessCase{"GlobalFirstRunClearsTheMark", KeyboardBackendKind::LinuxXRecord, false, true, nullptr, false, false, false, true},
    AccessCase{"GlobalAfterInAppConfirmsRecovery", KeyboardBackendKind::LinuxEvdev, true, false, nullptr, true, false, true, false},
    AccessCase{"GlobalAfterDismissedRecoveryIsQuiet", KeyboardBackendKind::LinuxXRecord, true, true, nullptr, false, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HotkeysSettingsWidgetTest, WarningBoxStandsUnderTheTitleRecommendationAboveTheSpacing)
{
    use_backend(KeyboardBackendKind::InApp);
    const auto warning_page = make_page();
    EXPECT_EQ(layout_widgets(*warning_page)[1], warning_page->_input_access_info_box);
    EXPECT_EQ(layout_widgets(*warning_page)[2], warning_page->_general_header);
    use_backend(KeyboardBackendKind::LinuxPortal);
    const auto portal_page = make_page();
    const auto widgets = layout_widgets(*portal_page);
    EXPECT_EQ(widgets[widgets.size() - 2], portal_page->_input_access_info_box);
    EXPECT_EQ(widgets[1], portal_page->_general_header);
}

TEST_F(HotkeysSettingsWidgetTest, MacOSGuidanceBoxAsksForTheSystemSettings)
{
    use_backend(KeyboardBackendKind::InApp);
    const auto page = make_page();
    InputAccessInfoBoxWidget* box = page->_input_access_info_box;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->findChild<QLabel*>("InputAccessMessage")->text(),
              "Hotkeys won't work in games or other apps. Granting Accessibility access in System Settings enables "
              "system-wide hotkeys.");
    EXPECT_TRUE(box->findChildren<QWidget*>("InputAccessCommandRow").isEmpty());
    auto* action = box->findChild<QPushButton*>("InputAccessActionButton");
    auto* learn_more = box->findChild<QPushButton*>("InputAccessLearnMoreButton");
    ASSERT_NE(action, nullptr);
    ASSERT_NE(learn_more, nullptr);
    EXPECT_EQ(action->text(), "Open System Settings");
    EXPECT_EQ(learn_more->text(), "Learn more...");
    QSignalSpy settings(page.get(), &HotkeysSettingsWidget::macOSInputMonitoringSettingsRequested);
    QSignalSpy guide(page.get(), &HotkeysSettingsWidget::hotkeySetupGuideRequested);
    action->click();
    learn_more->click();
    EXPECT_EQ(settings.count(), 1);
    EXPECT_EQ(guide.count(), 1);
    EXPECT_TRUE(flag(LAST_RUN));
    EXPECT_FALSE(flag(DISMISSED));
}

TEST_F(HotkeysSettingsWidgetTest, FlagsCycleAcrossBuildsAndTheRecoveryBoxClosesByButtonAndTimer)
{
    use_backend(KeyboardBackendKind::LinuxXRecord);
    EXPECT_EQ(make_page()->_input_access_info_box, nullptr);
    use_backend(KeyboardBackendKind::InApp);
    EXPECT_EQ(make_page()->_input_access_info_box->property("severity").toString(), "warning");
    restart_store();
    use_backend(KeyboardBackendKind::LinuxXRecord);
    const auto first = make_page();
    ASSERT_NE(first->_input_access_info_box, nullptr);
    EXPECT_EQ(first->_input_access_info_box->objectName(), "HotkeysInputAccessRecoveryInfoBox");
    const auto again = make_page();   // not closed yet: shown again
    ASSERT_NE(again->_input_access_info_box, nullptr);
    QSignalSpy closed(again->_input_access_info_box, &InputAccessInfoBoxWidget::closed);
    again->_input_access_info_box->findChild<QPushButton*>("InputAccessCloseButton")->click();
    EXPECT_TRUE(flag(DISMISSED));
    EXPECT_FALSE(flag(LAST_RUN));
    EXPECT_EQ(make_page()->_input_access_info_box, nullptr);
    // The timer of the box closed by hand still ends in a second closing.
    store().setProperties(UserSettingsManager::ConvertedValues{{DISMISSED, orvel_json::Value(false)}});
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed.count() == 2; },
        orvel_test::load_scaled_ms(HotkeysSettingsWidget::RECOVERY_INFO_AUTO_DISMISS_MS + 2000)));
    EXPECT_TRUE(flag(DISMISSED));
}

// ---- Linux guidance -------------------------------------------------------------------------------------

class HotkeysLinuxGuidanceTest : public HotkeysSettingsWidgetTest
{
protected:
    void SetUp() override
    {
        HotkeysSettingsWidget::_setAccessEnvironmentForTesting({std::string("Linux"), package(), _scratch / "user"});
    }

    // Root-owned, 0755 folders below the scratch folder (tests run as root), with a blank and a quote.
    std::filesystem::path package() const { return _scratch / "pkg dir" / "it's"; }
    void make_package(mode_t mode = 0755) const
    {
        std::filesystem::create_directories(package());
        std::ofstream(package() / "setup.sh") << "#!/bin/sh\n";
        ::chmod((_scratch / "pkg dir").c_str(), mode);
        ::chmod(package().c_str(), 0755);
        ::chmod(_scratch.path().c_str(), 0755);
        ::chmod((package() / "setup.sh").c_str(), 0755);
    }

    static QStringList shell_words(const QString& command)
    {
        QProcess shell;
        shell.start("/bin/sh", {"-c", "for word in " + command + "; do printf '%s\\n' \"$word\"; done"});
        shell.waitForFinished();
        return QString::fromUtf8(shell.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

    static QStringList commands(InputAccessInfoBoxWidget* box)
    {
        QStringList out;
        for (const QLabel* label : box->findChildren<QLabel*>("InputAccessCommand"))
            out << label->text();
        return out;
    }
};

TEST_F(HotkeysLinuxGuidanceTest, TrustedScriptGivesOneQuotedCommandAndNoActionButton)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root-owned folders";
    make_package();
    use_backend(KeyboardBackendKind::InApp);
    const auto page = make_page();
    InputAccessInfoBoxWidget* box = page->_input_access_info_box;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->findChild<QLabel*>("InputAccessMessage")->text(),
              texts->global_hotkeys_manager_ui_strings.linux_backend_info_wayland_inapp);
    EXPECT_EQ(box->findChild<QPushButton*>("InputAccessActionButton"), nullptr);
    ASSERT_NE(box->findChild<QPushButton*>("InputAccessLearnMoreButton"), nullptr);
    const QStringList rows = commands(box);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(shell_words(rows[0]),
              (QStringList{"sudo", "bash", QString::fromStdString((package() / "setup.sh").string()), "--context",
                           QString::fromStdString((_scratch / "user" / "install" / "setup-context.env").string())}));
    QSignalSpy guide(page.get(), &HotkeysSettingsWidget::hotkeySetupGuideRequested);
    box->findChild<QPushButton*>("InputAccessLearnMoreButton")->click();
    EXPECT_EQ(guide.count(), 1);
}

struct UntrustedCase {
    const char* name;
    bool writable_by_others;
    bool other_owner;
    bool missing;
};

class HotkeysUntrustedScriptTest : public HotkeysLinuxGuidanceTest, public ::testing::WithParamInterface<UntrustedCase> {};

TEST_P(HotkeysUntrustedScriptTest, ShowsTheMessageWithoutACommand)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root-owned folders";
    if (!GetParam().missing)
        make_package(GetParam().writable_by_others ? 0777 : 0755);
    if (GetParam().other_owner) {
        ASSERT_EQ(::chown(package().c_str(), 65534, 65534), 0);
    }
    use_backend(KeyboardBackendKind::InApp);
    const auto page = make_page();
    ASSERT_NE(page->_input_access_info_box, nullptr);
    EXPECT_TRUE(commands(page->_input_access_info_box).isEmpty());
    EXPECT_FALSE(page->_input_access_info_box->findChild<QLabel*>("InputAccessMessage")->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, HotkeysUntrustedScriptTest, ::testing::Values(
    UntrustedCase{"FolderWritableByOthers", true, false, false},
    UntrustedCase{"FolderOfAnotherUser", false, true, false},
    UntrustedCase{"ScriptMissing", false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HotkeysShellQuotingTest, QuoteBecomesItsOwnWord)
{
    EXPECT_EQ(HotkeysSettingsWidget::_shellQuoted("a b"), "'a b'");
    EXPECT_EQ(HotkeysSettingsWidget::_shellQuoted("it's"), "'it'\\''s'");
}

struct MessageCase {
    const char* name;
    KeyboardBackendKind backend;
    GamepadRuntimeStatus gamepad;
    bool gamepad_binding;
    const char* gamescope;
    QString GlobalHotkeysManagerUIStrings::*message;
    bool gamepad_requires_setup;
};

class HotkeysLinuxMessageTest : public HotkeysLinuxGuidanceTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(HotkeysLinuxMessageTest, ChoosesTheMessageByBackendGamepadAndGamescope)
{
    const MessageCase& row = GetParam();
    const orvel_test::ScopedEnv gamescope("GAMESCOPE_WAYLAND_DISPLAY",
                                          row.gamescope ? std::optional<std::string>(row.gamescope) : std::nullopt);
    use_backend(row.backend, row.gamepad);
    if (row.gamepad_binding)
        manager->register_hotkeys_for_hotkey_action(
            0, {HotkeySpecification{GameInputDeviceKind::Gamepad, 0, KzGameInputLabel::GameInputLabelXboxA, 1}}, [] {});
    const auto page = make_page();
    const _ResolvedHotkeyAccessState state = page->_resolveHotkeyAccessState();
    EXPECT_EQ(state.gamepad_requires_setup, row.gamepad_requires_setup);
    EXPECT_EQ(page->_inputAccessMessage(state, *texts), texts->global_hotkeys_manager_ui_strings.*row.message);
}

using M = GlobalHotkeysManagerUIStrings;
INSTANTIATE_TEST_SUITE_P(Cases, HotkeysLinuxMessageTest, ::testing::Values(
    MessageCase{"InApp", KeyboardBackendKind::InApp, GamepadRuntimeStatus::Available, true, nullptr, &M::linux_backend_info_wayland_inapp, false},
    MessageCase{"InAppGamepadUnreadableUnbound", KeyboardBackendKind::InApp, GamepadRuntimeStatus::AccessMissing, false, nullptr, &M::linux_backend_info_wayland_inapp, false},
    MessageCase{"InAppAndGamepad", KeyboardBackendKind::InApp, GamepadRuntimeStatus::AccessMissing, true, nullptr, &M::linux_backend_info_wayland_inapp_and_gamepad, true},
    MessageCase{"Portal", KeyboardBackendKind::LinuxPortal, GamepadRuntimeStatus::Available, false, nullptr, &M::linux_backend_info_wayland_portal, false},
    MessageCase{"PortalAndGamepad", KeyboardBackendKind::LinuxPortal, GamepadRuntimeStatus::NoSupport, true, nullptr, &M::linux_backend_info_wayland_portal_and_gamepad, true},
    MessageCase{"GamescopeFirst", KeyboardBackendKind::InApp, GamepadRuntimeStatus::AccessMissing, true, ":1", &M::linux_backend_info_gamescope, true},
    MessageCase{"EmptyGamescopeIgnored", KeyboardBackendKind::InApp, GamepadRuntimeStatus::Available, false, "", &M::linux_backend_info_wayland_inapp, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HotkeysSettingsWidgetTest, MacOSNeverNeedsGamepadSetup)
{
    use_backend(KeyboardBackendKind::InApp, GamepadRuntimeStatus::AccessMissing);
    manager->register_hotkeys_for_hotkey_action(
        0, {HotkeySpecification{GameInputDeviceKind::Gamepad, 0, KzGameInputLabel::GameInputLabelXboxA, 1}}, [] {});
    const auto page = make_page();
    EXPECT_FALSE(page->_resolveHotkeyAccessState().gamepad_requires_setup);
}

// ---- The product's texts --------------------------------------------------------------------------------

struct HotkeysPageTextCase {
    const char* name;
    QString (*text)();
    const char* english;
};

class HotkeysPageTextTest : public HotkeysSettingsWidgetTest, public ::testing::WithParamInterface<HotkeysPageTextCase> {};

TEST_P(HotkeysPageTextTest, SaysTheProductsText)
{
    EXPECT_EQ(GetParam().text(), QString::fromUtf8(GetParam().english));
}

INSTANTIATE_TEST_SUITE_P(Cases, HotkeysPageTextTest, ::testing::Values(
    HotkeysPageTextCase{"KeymapQuickRecalibration", &UIStrings::KEYMAP_QUICK_RECALIBRATION, "Recenter Tracking (while held)"},
    HotkeysPageTextCase{"KeymapOpenTray", &UIStrings::KEYMAP_OPEN_TRAY, "Open Tray Window"},
    HotkeysPageTextCase{"ProductivityAndPrivacyGroupTitle", &UIStrings::PRODUCTIVITY_AND_PRIVACY_GROUP_TITLE, "Productivity & Privacy"},
    HotkeysPageTextCase{"KeymapMouseWarping", &UIStrings::KEYMAP_MOUSE_WARPING, "Mouse Jump"},
    HotkeysPageTextCase{"InGameCameraGroupTitle", &UIStrings::IN_GAME_CAMERA_GROUP_TITLE, "Immersive Camera"},
    HotkeysPageTextCase{"HotkeyToggleInGameCameraActive", &UIStrings::HOTKEY_TOGGLE_IN_GAME_CAMERA_ACTIVE, "Pause to Current"},
    HotkeysPageTextCase{"HotkeyToggleInGameCameraZeroed", &UIStrings::HOTKEY_TOGGLE_IN_GAME_CAMERA_ZEROED, "Pause to Center"},
    HotkeysPageTextCase{"HotkeyToggleInGameCameraEyeTrackingEnabled", &UIStrings::HOTKEY_TOGGLE_IN_GAME_CAMERA_EYE_TRACKING_ENABLED, "Response to Eye Movements"},
    HotkeysPageTextCase{"HotkeyToggleInGameCameraHeadTrackingEnabled", &UIStrings::HOTKEY_TOGGLE_IN_GAME_CAMERA_HEAD_TRACKING_ENABLED, "Response to Head Movements"},
    HotkeysPageTextCase{"KeymapToggleTracker", &UIStrings::KEYMAP_TOGGLE_TRACKER, "Zevarez"},
    HotkeysPageTextCase{"InGameCameraSettingsAdvancedEyeTrackingSection", &UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION, "Camera Response to Eye Movements"},
    HotkeysPageTextCase{"InGameCameraSettingsAdvancedHeadTrackingSection", &UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION, "Camera Response to Head Movements"},
    HotkeysPageTextCase{"HotkeyInputAccessOpenSystemSettings", &UIStrings::HOTKEY_INPUT_ACCESS_OPEN_SYSTEM_SETTINGS, "Open System Settings"},
    HotkeysPageTextCase{"HotkeyInputAccessLearnMore", &UIStrings::HOTKEY_INPUT_ACCESS_LEARN_MORE, "Learn more..."},
    HotkeysPageTextCase{"HotkeyQuickRecalibrationTooltipTitle", &UIStrings::HOTKEY_QUICK_RECALIBRATION_TOOLTIP_TITLE, "Recenter Tracking (while held)"},
    HotkeysPageTextCase{"HotkeyOpenTrayTooltipTitle", &UIStrings::HOTKEY_OPEN_TRAY_TOOLTIP_TITLE, "Open Tray Window"},
    HotkeysPageTextCase{"HotkeyOpenTrayTooltipDescription", &UIStrings::HOTKEY_OPEN_TRAY_TOOLTIP_DESCRIPTION, "Open or hide the tray window to control the main features."},
    HotkeysPageTextCase{"HotkeyMouseWarpingTooltipTitle", &UIStrings::HOTKEY_MOUSE_WARPING_TOOLTIP_TITLE, "Mouse Jump"},
    HotkeysPageTextCase{"HotkeyMouseWarpingTooltipDescription", &UIStrings::HOTKEY_MOUSE_WARPING_TOOLTIP_DESCRIPTION, "Trigger the mouse jump action."},
    HotkeysPageTextCase{"HotkeyToggleInGameCameraActiveTooltipTitle", &UIStrings::HOTKEY_TOGGLE_IN_GAME_CAMERA_ACTIVE_TOOLTIP_TITLE, "Pause to Current Position"},
    HotkeysPageTextCase{"HotkeyToggleInGameCameraActiveTooltipDescription", &UIStrings::HOTKEY_TOGGLE_IN_GAME_CAMERA_ACTIVE_TOOLTIP_DESCRIPTION, "Pause the Immersive Camera while keeping the in-game camera position at the current position. Press again to resume."},
    HotkeysPageTextCase{"HotkeyToggleInGameCameraZeroedTooltipTitle", &UIStrings::HOTKEY_TOGGLE_IN_GAME_CAMERA_ZEROED_TOOLTIP_TITLE, "Pause to Center Position"},
    HotkeysPageTextCase{"HotkeyToggleInGameCameraZeroedTooltipDescription", &UIStrings::HOTKEY_TOGGLE_IN_GAME_CAMERA_ZEROED_TOOLTIP_DESCRIPTION, "Pause the Immersive Camera while the in-game camera points forward, to the centered position. Press again to resume."},
    HotkeysPageTextCase{"HotkeyToggleTrackerTooltipTitle", &UIStrings::HOTKEY_TOGGLE_TRACKER_TOOLTIP_TITLE, "Zevarez"},
    HotkeysPageTextCase{"HotkeyToggleTrackerTooltipDescription", &UIStrings::HOTKEY_TOGGLE_TRACKER_TOOLTIP_DESCRIPTION, "Enable or disable the tracker (ON/OFF)."},
    HotkeysPageTextCase{"TabTooltipDescription", &UIStrings::HOTKEYS_SETTINGS_TAB_TOOLTIP_DESCRIPTION, "Configure the hotkey shortcuts for various operations in Orvel Eye Zevarez."},
    HotkeysPageTextCase{"Recovery", &UIStrings::HOTKEY_INPUT_ACCESS_RECOVERY, "Hotkeys are now working system-wide."},
    HotkeysPageTextCase{"Conflict", &UIStrings::HOTKEYS_CONFLICT_WITH_LOCAL_HOTKEY, "This hotkey was previously assigned to \"{}\" "}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
