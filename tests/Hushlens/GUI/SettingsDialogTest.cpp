#include "Hushlens/GUI/SettingsDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QEnterEvent>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QStackedWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "Common/GUI/BoxShadowPushButton.h"
#include "Common/GUI/ConnectedSwitch.h"
#include "Common/GUI/FramedBoxWidget.h"
#include "Common/GUI/ToolTipCapableWidget.h"
#include "Common/Utils/OS/TerminationRequest.h"
#include <QButtonGroup>
#include "Hushlens/GUI/CameraConfigurationWidgets.h"
#include "Hushlens/GUI/ConfigurationRequiredWidget.h"
#include "Hushlens/GUI/GameConnectionsSettingsWidget.h"
#include "Hushlens/GUI/GazeOverlaySettingsWidget.h"
#include "Hushlens/GUI/HelpSettingsWidget.h"
#include "Hushlens/GUI/HotkeysSettingsWidget.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"
#include "Hushlens/GUI/PowerPlanWidget.h"
#include "Hushlens/GUI/PrivacyInfoOverlayWidget.h"
#include "Hushlens/GUI/ProductivityAndPrivacySettingsWidget.h"
#include "Hushlens/GUI/QuestionPopupDialog.h"
#include "Hushlens/GUI/SettingsParameterPanel.h"
#include "Hushlens/GUI/SettingsSaveBottomBar.h"
#include "Hushlens/GUI/SettingsTabSelectionWidget.h"
#include "Hushlens/GUI/SettingsTabUnsavedChangesDialog.h"
#include "Hushlens/GUI/SettingsTooltipTab.h"
#include "Hushlens/GUI/TrackerSettingsWidget.h"
#include "Common/GUI/VideoPreviewWidget.h"
#include "Hushlens/UIStrings.h"
#include <corvane/oculith_utils/gpu_enumeration.h>
#include "tests/Common/GUI/AddedTestScreen.h"
#include "tests/Common/GUI/RealWheel.h"
#include "tests/Hushlens/GUI/HelpColumnCuts.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/TimerRunDown.h"

namespace {

// A product edition's system page.
class SettingsDialogTestEditionSystemPage : public SystemSettingsWidget
{
public:
    using SystemSettingsWidget::SystemSettingsWidget;
};

HotkeysSettingsConfig _hotkeys(int recalibration_code = 54)
{
    const HotkeySpecification none = HOTKEY_INVALID_SPECIFICATION;
    const HotkeyActionHotkeys empty(none, none, none);
    return HotkeysSettingsConfig(
        HotkeyActionHotkeys(HotkeySpecification{GameInputDeviceKind::Keyboard, recalibration_code}, none, none), empty,
        empty, empty, empty, empty, empty, empty, empty, empty);
}

CameraSettingsConfig _camera(const std::string& unique_id = "cam-1")
{
    return CameraSettingsConfig(DeviceConfig(unique_id, "Desk camera", true, "640x480@30", false,
                                             NetworkConnectionMode::Hotspot, NETWORK_TRACKER_DEFAULT_MANUAL_IP),
                                "", 0.0, CameraPosition::Top);
}

TrackerSettingsConfig _tracker()
{
    return TrackerSettingsConfig(50, 40, -1.0, -1.0, -1.0, -1.0, 1.8, 1.0, 11.0, 10.0, -1.0, 0.0,
                                 TrackedEyesUsage::USE_BOTH_EYES, _camera(), 30);
}

SystemSettingsConfig _system(bool run_at_startup = false)
{
    return SystemSettingsConfig(PowerMode::HighPerformance, "", run_at_startup, true, "System Default");
}

GameConnectionsSettingsConfig _game_connections(std::int64_t port = 4242)
{
    return GameConnectionsSettingsConfig(GameCameraOutputMode::OPENTRACK_UDP, port, NPClientInterfaceMode::NOT_INSTALLED);
}

SettingsConfig _hand_made()
{
    return SettingsConfig(
        _tracker(), _system(), _hotkeys(), GazeOverlaySettingsConfig(false, false, 255, 0, 0, 128, 5),
        InGameCameraSettingsConfig(InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string("default"))),
        _game_connections(),
        ProductivityAndPrivacySettingsConfig(true, true, false, 300, MouseJumpDestinationMode::NewScreenCenter,
                                             MouseJumpVisualizationMode::NoVisualization, false, false,
                                             PrivacyMode::Blur, VisibleAreaMode::Circular, false, 50, 20, 50, 20, 40,
                                             30, 30, 10));
}

// The hand-made record as the real pages give it back: each page reads its editors, so a value an editor cannot
// show (a camera that is not listed, a slider position between its steps) comes back as the editor holds it.
SettingsConfig _complete()
{
    LocalizedUIStrings localized;
    SettingsDialog dialog(nullptr, &localized, false, false, {}, {});
    dialog.updateWithUserSettings(_hand_made());
    return dialog.getUserSettingsConfig();
}

// Answers the next modal window of type W from inside its run.
template <class W>
void answer_next_modal(std::function<void(W*)> answer, bool* asked = nullptr)
{
    QTimer::singleShot(0, [answer, asked] {
        auto* modal = qobject_cast<W*>(QApplication::activeModalWidget());
        if (modal == nullptr) {
            ADD_FAILURE() << "no modal window to answer";
            return;
        }
        if (asked != nullptr)
            *asked = true;
        answer(modal);
    });
}

// Closes every modal question as it opens, and remembers that one was asked.
class QuestionsClosed
{
public:
    QuestionsClosed()
    {
        QObject::connect(&_guard, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                asked = true;
                modal->close();
            }
        });
        _guard.start(0);
    }

    bool asked = false;

private:
    QTimer _guard;
};

class SettingsDialogTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }

    std::unique_ptr<SettingsDialog> make_dialog(bool show_privacy_info_once = false,
                                                SystemSettingsWidgetType system_type = {},
                                                AboutSettingsWidgetType about_type = {})
    {
        return std::make_unique<SettingsDialog>(nullptr, &localized, show_privacy_info_once, false,
                                                std::move(system_type), std::move(about_type));
    }

    // A filled window whose receiver stores what it is asked to save, as the main window does.
    std::unique_ptr<SettingsDialog> make_filled_dialog()
    {
        auto dialog = make_dialog();
        dialog->updateWithUserSettings(_complete());
        SettingsDialog* window = dialog.get();
        QObject::connect(window, &SettingsDialog::saveModifiedSettings, window, [this, window] {
            const SettingsConfig modified = window->getModifiedUserSettingsConfig();
            saved.push_back(modified);
            SettingsConfig stored = *window->referenceSettingsConfig();
            if (modified.system_settings())
                stored = stored.with_system_settings(modified.system_settings());
            if (modified.game_connections_settings())
                stored = stored.with_game_connections_settings(modified.game_connections_settings());
            if (modified.tracker_settings()) {
                TrackerSettingsConfig tracker = *modified.tracker_settings();
                if (!tracker.camera_settings())
                    tracker = tracker.with_camera_settings(stored.tracker_settings()->camera_settings());
                stored = stored.with_tracker_settings(tracker);
            }
            if (modified.hotkeys_settings())
                stored = stored.with_hotkeys_settings(modified.hotkeys_settings());
            window->updateWithUserSettings(stored);
        });
        return dialog;
    }

public:
    static void edit_tracker(SettingsDialog& dialog, std::int64_t gaze_filtering)
    {
        dialog._tracker_settings_widget->updateWithUserSettings(
            _tracker().with_gaze_filtering_amount(gaze_filtering), _hotkeys());
        emit dialog._tracker_settings_widget->settingsModified();
    }

    static void edit_system(SettingsDialog& dialog, bool run_at_startup)
    {
        dialog._system_settings_widget->updateWithUserSettings(_system(run_at_startup));
        emit dialog._system_settings_widget->settingsChanged();
    }

protected:
    LocalizedUIStrings localized;
    std::vector<SettingsConfig> saved;
};

// ---- the window -------------------------------------------------------------------------------------------------

TEST_F(SettingsDialogTest, IsTheFramelessResizableSettingsWindowWithEveryPage)
{
    const auto dialog = make_dialog();
    EXPECT_EQ(dialog->windowTitle(), Info::settings_window_title_name());
    EXPECT_TRUE(dialog->isWindow());
    EXPECT_FALSE(dialog->isVisible());
    dialog->ensurePolished();
    EXPECT_EQ(dialog->minimumSize(), QSize(1228, 600));
    EXPECT_NE(dialog->findChild<QFrame*>("FramelessCustomWindowCentralWidget"), nullptr);
    const SettingsPages pages = dialog->_parameter_section->getSettingsWidgets();
    EXPECT_EQ(dialog->_system_settings_widget, pages.system);
    EXPECT_EQ(dialog->_tracker_settings_widget, pages.tracker);
    EXPECT_EQ(dialog->_productivity_and_privacy_settings_widget, pages.productivity_and_privacy);
    EXPECT_NE(dialog->_tracker_settings_widget->cameraSetupWidgets(), nullptr);
    EXPECT_EQ(dialog->currentTab(), SettingsContentTabEnum::Zevarez);
    EXPECT_EQ(dialog->_side_scrollbar->count(), 9);
    EXPECT_FALSE(dialog->isAutoSavePending());
}

TEST_F(SettingsDialogTest, BuildsTheSystemAndAboutPagesOfTheGivenFactories)
{
    int system_built = 0;
    int about_built = 0;
    const auto dialog = make_dialog(
        false,
        [&](QWidget* parent) -> SystemSettingsWidget* {
            ++system_built;
            return makeSettingsPage<SettingsDialogTestEditionSystemPage>(parent);
        },
        [&](QWidget* parent) {
            ++about_built;
            // A factory that skips the second phase still yields a built page.
            return new AboutSettingsWidget(parent);
        });
    EXPECT_EQ(system_built, 1);
    EXPECT_EQ(about_built, 1);
    EXPECT_NE(dynamic_cast<SettingsDialogTestEditionSystemPage*>(dialog->_system_settings_widget), nullptr);
    EXPECT_TRUE(dialog->_about_settings_widget->isInitialized());
}

struct WiringCase {
    const char* name;
    std::function<void(SettingsDialog&)> edit;   // changes the page's group and announces it as the page would
    const char* marked_button_text;              // the tab's button afterwards, or none when it is not marked
    bool auto_save_pending;
};

class SettingsDialogWiringTest : public SettingsDialogTest, public ::testing::WithParamInterface<WiringCase> {};

TEST_P(SettingsDialogWiringTest, ConnectsEachPageByItsCatalogueFlags)
{
    const auto dialog = make_dialog();
    dialog->updateWithUserSettings(_complete());
    QSignalSpy saves(dialog.get(), &SettingsDialog::saveModifiedSettings);
    GetParam().edit(*dialog);
    EXPECT_EQ(dialog->isAutoSavePending(), GetParam().auto_save_pending);
    EXPECT_EQ(saves.count(), 0);
    QStringList marked;
    for (const SettingsTabDescription& description : ALL_SETTINGS_TABS_DESCRIPTIONS) {
        const QString text = dialog->_tab_section->tabButton(description.id())->text();
        if (text.endsWith(" *"))
            marked << text;
    }
    EXPECT_EQ(marked, GetParam().marked_button_text[0] ? QStringList{GetParam().marked_button_text} : QStringList{});
}

ProductivityAndPrivacySettingsConfig _other_productivity()
{
    return ProductivityAndPrivacySettingsConfig(true, true, false, 300, MouseJumpDestinationMode::NewScreenCenter,
                                                MouseJumpVisualizationMode::NoVisualization, false, false,
                                                PrivacyMode::Dim, VisibleAreaMode::Circular, false, 50, 20, 50, 20,
                                                40, 30, 30, 10);
}

INSTANTIATE_TEST_SUITE_P(Tabs, SettingsDialogWiringTest, ::testing::Values(
    WiringCase{"Tracker", [](SettingsDialog& d) { SettingsDialogTest::edit_tracker(d, 70); }, "Zevarez *", false},
    WiringCase{"GazeOverlay",
               [](SettingsDialog& d) {
                   d._gaze_overlay_settings_widget->updateWithUserSettings(
                       GazeOverlaySettingsConfig(true, false, 255, 0, 0, 128, 5));
                   emit d._gaze_overlay_settings_widget->settingsModified();
               },
               "Eye Tracking Overlay *", false},
    WiringCase{"ProductivityAndPrivacy",
               [](SettingsDialog& d) {
                   d._productivity_and_privacy_settings_widget->updateWithUserSettings(_other_productivity(), _hotkeys());
                   emit d._productivity_and_privacy_settings_widget->settingsModified();
               },
               "Productivity && Privacy *", false},
    WiringCase{"Hotkeys",
               [](SettingsDialog& d) {
                   d._hotkeys_settings_widget->updateWithUserSettings(_hotkeys(55));
                   emit d._hotkeys_settings_widget->settingsModified();
               },
               "Hotkeys *", false},
    WiringCase{"GameConnectionsSavesAutomatically",
               [](SettingsDialog& d) {
                   d._game_connections_settings_widget->updateWithUserSettings(_game_connections(5000));
                   emit d._game_connections_settings_widget->settingsChanged();
               },
               "Game Connection *", true},
    WiringCase{"SystemSavesAutomatically", [](SettingsDialog& d) { SettingsDialogTest::edit_system(d, true); }, "System *", true},
    WiringCase{"ImmersiveCameraModifiedIsNotListenedTo",
               [](SettingsDialog& d) {
                   d._in_game_camera_settings_widget->updateWithUserSettings(InGameCameraSettingsConfig(
                       InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string("other"))));
                   emit d._in_game_camera_settings_widget->settingsModified();
               },
               "", false},
    WiringCase{"HelpOnlyTooltips", [](SettingsDialog& d) { emit d._help_settings_widget->settingsModified(); }, "",
               false},
    WiringCase{"AboutOnlyTooltips", [](SettingsDialog& d) { emit d._about_settings_widget->settingsModified(); }, "",
               false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsDialogTest, ShowsEveryPageTooltipInThePanel)
{
    const auto dialog = make_dialog();
    emit dialog->_help_settings_widget->toolTipNeedsUpdate("Help title", "Help note");
    EXPECT_EQ(dialog->_tooltip_section->_title_label->text(), "Help title");
    EXPECT_EQ(dialog->_tooltip_section->_note_label->text(), "Help note");
    emit dialog->_tab_section->toolTipNeedsUpdate(QString(), QString());
    EXPECT_EQ(dialog->_tooltip_section->_title_label->text(), "");
    EXPECT_EQ(dialog->_tooltip_section->_note_label->text(), "");
}

TEST_F(SettingsDialogTest, RelaysThePagesRequests)
{
    const auto dialog = make_dialog();
    QSignalSpy refreshes(dialog.get(), &SettingsDialog::gameInstallScopesRefreshRequested);
    QSignalSpy calibrations(dialog.get(), &SettingsDialog::calibrationButtonClicked);
    QSignalSpy profile_changes(dialog.get(), &SettingsDialog::inGameCameraSelectedProfileSettingsChanged);
    emit dialog->_game_connections_settings_widget->installScopesRefreshRequested();
    emit dialog->_tracker_settings_widget->calibrationButtonClicked();
    const InGameCameraProfileId profile(InGameCameraProfileSource::LOCAL, std::string("Mine"));
    dialog->_in_game_camera_settings_widget->updateProfileList(
        {InGameCameraProfileInfo(profile, "Mine", true, InGameCameraProfileMetadata(QString()))});
    dialog->_in_game_camera_settings_widget->toggleHeadTrackingResponseEnabled();
    EXPECT_EQ(refreshes.count(), 1);
    EXPECT_EQ(calibrations.count(), 1);
    ASSERT_EQ(profile_changes.count(), 1);
    EXPECT_EQ(*static_cast<const InGameCameraProfileId*>(profile_changes.at(0).at(0).constData()), profile);
}

struct ShortcutCase {
    const char* name;
    std::function<void(SettingsDialog&)> request;
    SettingsContentTabEnum shown;
};

class SettingsDialogShortcutTest : public SettingsDialogTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(SettingsDialogShortcutTest, ShowsTheRequestedTab)
{
    const auto dialog = make_dialog();
    dialog->updateWithUserSettings(_complete());
    GetParam().request(*dialog);
    EXPECT_EQ(dialog->currentTab(), GetParam().shown);
    EXPECT_TRUE(dialog->_tab_section->tabButton(GetParam().shown)->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Requests, SettingsDialogShortcutTest, ::testing::Values(
    ShortcutCase{"TrackerHotkeyButton", [](SettingsDialog& d) { emit d._tracker_settings_widget->setHotkeyButtonClicked(); },
                 SettingsContentTabEnum::Hotkeys},
    ShortcutCase{"MouseWarpingHotkey",
                 [](SettingsDialog& d) { emit d._productivity_and_privacy_settings_widget->setHotkeyButtonClicked(); },
                 SettingsContentTabEnum::Hotkeys},
    ShortcutCase{"ImmersiveCameraHotkeysLink",
                 [](SettingsDialog& d) { emit d._in_game_camera_settings_widget->requestOpenHotkeysSettings(); },
                 SettingsContentTabEnum::Hotkeys},
    ShortcutCase{"GameConnectionCardImmersiveCamera",
                 [](SettingsDialog& d) { emit d._tracker_settings_widget->immersiveCameraSettingsRequested(); },
                 SettingsContentTabEnum::InGameCamera},
    ShortcutCase{"GameConnectionCardGameConnections",
                 [](SettingsDialog& d) { emit d._tracker_settings_widget->gameConnectionsSettingsRequested(); },
                 SettingsContentTabEnum::GameConnections},
    ShortcutCase{"UpdateLink", [](SettingsDialog& d) { d._tab_section->_software_update_available_button->click(); },
                 SettingsContentTabEnum::System}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- privacy notice, keys and wheel ------------------------------------------------------------------------------

TEST_F(SettingsDialogTest, PrivacyNoticeCoversTheCentralAreaAfterEveryResize)
{
    const auto dialog = make_dialog(true);
    ASSERT_NE(dialog->_privacy_info_overlay_widget, nullptr);
    EXPECT_EQ(dialog->_privacy_info_overlay_widget->parentWidget(), dialog.get());
    dialog->show();
    dialog->resize(1400, 820);
    QCoreApplication::processEvents();   // the hook runs queued after the resize
    EXPECT_EQ(dialog->_privacy_info_overlay_widget->geometry(), dialog->centralWidgetGeometry());
    EXPECT_GT(dialog->centralWidgetGeometry().top(), 0) << "the title bar stays uncovered";
}

struct PrivacyCloseCase {
    const char* name;
    bool ticked;
};

class SettingsDialogPrivacyCloseTest : public SettingsDialogTest, public ::testing::WithParamInterface<PrivacyCloseCase> {};

TEST_P(SettingsDialogPrivacyCloseTest, ClosingTellsWhetherTheBoxWasTickedOnceThenRemovesTheNotice)
{
    const auto dialog = make_dialog(true);
    QSignalSpy requests(dialog.get(), &SettingsDialog::closePrivacyInfoOverlayRequested);
    QPointer<PrivacyInfoOverlayWidget> overlay = dialog->_privacy_info_overlay_widget;
    if (GetParam().ticked)
        overlay->findChild<QCheckBox*>()->setChecked(true);
    emit overlay->closeClicked();
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.at(0).at(0).toBool(), GetParam().ticked);
    EXPECT_FALSE(dialog->isPrivacyInfoOverlayVisible());
    dialog->_onPrivacyInfoCloseClicked();
    dialog->closePrivacyInfoOverlay();
    EXPECT_EQ(requests.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(overlay.isNull());
}

INSTANTIATE_TEST_SUITE_P(Box, SettingsDialogPrivacyCloseTest, ::testing::Values(
    PrivacyCloseCase{"Ticked", true}, PrivacyCloseCase{"Clear", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsDialogTest, WithoutThePrivacyNoticeNothingIsEverRequested)
{
    const auto dialog = make_dialog(false);
    QSignalSpy requests(dialog.get(), &SettingsDialog::closePrivacyInfoOverlayRequested);
    dialog->show();
    dialog->resize(1300, 700);
    QCoreApplication::processEvents();
    dialog->closePrivacyInfoOverlay();
    dialog->_onPrivacyInfoCloseClicked();
    EXPECT_EQ(requests.count(), 0);
    EXPECT_FALSE(dialog->isPrivacyInfoOverlayVisible());
}

TEST_F(SettingsDialogTest, EscapeLeavesTheWindowOpen)
{
    const auto dialog = make_dialog();
    QSignalSpy rejected(dialog.get(), &QDialog::rejected);
    dialog->show();
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(rejected.count(), 0);
}

TEST_F(SettingsDialogTest, AWheelOverTheTabColumnScrollsTheCurrentPage)
{
    const auto dialog = make_dialog();
    dialog->show();
    dialog->resize(1300, 640);
    QScrollArea* area = dialog->_parameter_section->_tracker_tab;
    area->widget()->setMinimumHeight(3000);
    area->widget()->resize(area->widget()->width(), 3000);
    QCoreApplication::processEvents();
    QScrollBar* bar = area->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    const QPoint over_tabs = dialog->_tab_section->mapTo(dialog.get(), dialog->_tab_section->rect().center());
    QWheelEvent wheel(over_tabs, dialog->mapToGlobal(over_tabs), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(dialog.get(), &wheel);
    EXPECT_GT(bar->value(), 0);

    // Over the page itself the window does nothing: the page had its chance.
    const int value = bar->value();
    const QPoint over_page = dialog->_parameter_section->mapTo(dialog.get(), dialog->_parameter_section->rect().center());
    QWheelEvent at_limit(over_page, dialog->mapToGlobal(over_page), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
    static_cast<QObject*>(dialog.get())->event(&at_limit);
    EXPECT_EQ(bar->value(), value);
}

// What a wheel could change on a value control; empty for a widget that holds no setting of its own.
std::optional<std::string> wheelableValue(QWidget* widget)
{
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return std::to_string(combo->currentIndex());
    if (auto* slider = qobject_cast<QSlider*>(widget))
        return std::to_string(slider->value());
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
        return spin->text().toStdString();
    return std::nullopt;
}

// Scrolling any page with the pointer passing over its value controls changes no setting; more than three
// processors make the processing device a drop-down.
TEST_F(SettingsDialogTest, AWheelOverAnyValueControlOfAnyPageChangesNoSetting)
{
    namespace stand_in = corvane::oculith_utils::stand_in;
    stand_in::set_gpu_infos({{"A", true, 0}, {"B", false, 0}, {"C", false, 0}, {"D", false, 0}});
    const auto reset = qScopeGuard([] { stand_in::reset(); });
    const auto dialog = make_filled_dialog();
    dialog->show();
    dialog->resize(1300, 640);
    QCoreApplication::processEvents();

    int controls = 0;
    for (const auto& [tab, tab_name] : EnumMembers<SettingsContentTabEnum>::members) {
        dialog->_parameter_section->setTab(tab);
        QScrollArea* area = dialog->_parameter_section->tabScrollArea(tab);
        QCoreApplication::processEvents();
        for (QWidget* control : area->widget()->findChildren<QWidget*>()) {
            const std::optional<std::string> before = wheelableValue(control);
            if (!before || !control->isVisibleTo(area) || !control->isEnabled())
                continue;
            ++controls;
            area->ensureWidgetVisible(control);
            QCoreApplication::processEvents();
            for (const int delta : {-120, 120, -15})
                turnWheelOver(control, delta);
            EXPECT_EQ(wheelableValue(control), before)
                << tab_name << ": " << control->metaObject()->className() << " "
                << control->objectName().toStdString();
        }
    }
    EXPECT_GT(controls, 10);
    EXPECT_TRUE(dialog->getModifiedUserSettingsConfig().is_empty());
}

// ---- saving ------------------------------------------------------------------------------------------------------

TEST_F(SettingsDialogTest, NothingIsModifiedBeforeTheWindowIsFilledNorRightAfter)
{
    const auto dialog = make_dialog();
    EXPECT_TRUE(dialog->getModifiedUserSettingsConfig().is_empty());
    dialog->updateWithUserSettings(_complete());
    EXPECT_TRUE(dialog->getModifiedUserSettingsConfig().is_empty());
    EXPECT_FALSE(dialog->settingsChangedAndUnsaved());
    EXPECT_EQ(dialog->getUserSettingsConfig(), _complete());
    EXPECT_FALSE(dialog->_buttons->_save_button->isEnabled());
    QSignalSpy saves(dialog.get(), &SettingsDialog::saveModifiedSettings);
    dialog->_buttons->_save_button->setEnabled(true);
    dialog->_buttons->_save_button->click();
    EXPECT_EQ(saves.count(), 0);
}

TEST_F(SettingsDialogTest, TheProfileSettingsAreTheImmersivePagesRecordAlsoBeforeAnyFill)
{
    const auto dialog = make_dialog();
    const InGameCameraProfileSettingsConfig read = dialog->getInGameCameraProfileSettingsConfig();
    EXPECT_EQ(read, dialog->_in_game_camera_settings_widget->getInGameCameraProfileSettingsConfig());
    EXPECT_EQ(read.metadata(), InGameCameraProfileMetadata(QString()));
    EXPECT_FALSE(read.steam_workshop_info().has_value());
}

TEST_F(SettingsDialogTest, ATrackerEditMarksTheTabAndEnablesTheBarUntilSetBack)
{
    const auto dialog = make_dialog();
    dialog->updateWithUserSettings(_complete());
    edit_tracker(*dialog, 70);
    EXPECT_EQ(dialog->_tab_section->_tracker_tab_button->text(), "Zevarez *");
    EXPECT_TRUE(dialog->_buttons->_save_button->isEnabled());
    const SettingsConfig modified = dialog->getModifiedUserSettingsConfig();
    ASSERT_TRUE(modified.tracker_settings());
    EXPECT_FALSE(modified.tracker_settings()->camera_settings()) << "the camera part did not change";
    EXPECT_FALSE(modified.system_settings());

    edit_tracker(*dialog, 40);
    EXPECT_EQ(dialog->_tab_section->_tracker_tab_button->text(), "Zevarez");
    EXPECT_FALSE(dialog->_buttons->_save_button->isEnabled());
}

TEST_F(SettingsDialogTest, ACameraEditCarriesTheCameraPart)
{
    const auto dialog = make_dialog();
    dialog->updateWithUserSettings(_complete());
    dialog->_tracker_settings_widget->updateWithUserSettings(_tracker().with_camera_settings(_camera("cam-2")),
                                                            _hotkeys());
    const SettingsConfig modified = dialog->getModifiedUserSettingsConfig();
    ASSERT_TRUE(modified.tracker_settings());
    EXPECT_EQ(modified.tracker_settings()->camera_settings(), _camera("cam-2"));
}

TEST_F(SettingsDialogTest, SaveStoresAndRefillsBeforeTheEmitReturns)
{
    const auto dialog = make_filled_dialog();
    edit_tracker(*dialog, 70);
    dialog->_buttons->_save_button->click();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].tracker_settings()->gaze_filtering_amount(), 70);
    EXPECT_FALSE(dialog->settingsChangedAndUnsaved());
    EXPECT_EQ(dialog->_tab_section->_tracker_tab_button->text(), "Zevarez");
    EXPECT_FALSE(dialog->_buttons->_save_button->isEnabled());
}

TEST_F(SettingsDialogTest, DiscardReappliesTheStoredSettings)
{
    const auto dialog = make_filled_dialog();
    edit_tracker(*dialog, 70);
    dialog->_buttons->_discard_button->click();
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(dialog->_tracker_settings_widget->getUserSettingsConfig(), _tracker());
    EXPECT_FALSE(dialog->_buttons->_discard_button->isEnabled());
}

TEST_F(SettingsDialogTest, TheCameraPreviewSaveButtonSavesLikeSave)
{
    const auto dialog = make_filled_dialog();
    edit_tracker(*dialog, 70);
    emit dialog->_tracker_settings_widget->cameraSetupWidgets()->requestSaveSettings();
    EXPECT_EQ(saved.size(), 1u);
}

TEST_F(SettingsDialogTest, TwoSystemEditsThreeHundredMillisecondsApartSaveOnce400MsAfterTheSecond)
{
    const auto dialog = make_filled_dialog();
    const QTimer& debounce = *dialog->_auto_save_settings_change_debounce_timer;
    edit_system(*dialog, true);
    orvel_test::let_timer_run_down(debounce, debounce.interval() - 300);
    EXPECT_TRUE(saved.empty());
    edit_system(*dialog, false);
    edit_system(*dialog, true);
    EXPECT_TRUE(dialog->isAutoSavePending());
    EXPECT_EQ(dialog->_auto_save_settings_change_debounce_timer->remainingTime() > 300, true);
    orvel_test::let_timer_run_down(debounce, debounce.interval() - 300);
    EXPECT_TRUE(saved.empty()) << "the second edit restarted the debounce";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !saved.empty(); }, orvel_test::load_scaled_ms(1000)));
    EXPECT_EQ(saved.size(), 1u);
    EXPECT_TRUE(saved[0].system_settings()->run_at_startup());
}

TEST_F(SettingsDialogTest, AFlushSavesAnAutoSaveChangeAlsoWhenTheTimerWasIdle)
{
    const auto dialog = make_filled_dialog();
    dialog->_system_settings_widget->updateWithUserSettings(_system(true));
    EXPECT_FALSE(dialog->isAutoSavePending());
    dialog->flushPendingAutoSaveSettings();
    ASSERT_EQ(saved.size(), 1u);
    dialog->flushPendingAutoSaveSettings();
    EXPECT_EQ(saved.size(), 1u) << "nothing left to save";
}

TEST_F(SettingsDialogTest, AFlushLeavesSaveButtonChangesAlone)
{
    const auto dialog = make_filled_dialog();
    edit_tracker(*dialog, 70);
    dialog->flushPendingAutoSaveSettings();
    EXPECT_TRUE(saved.empty());
}

TEST_F(SettingsDialogTest, LeavingTheSystemTabFlushesWithoutAsking)
{
    const auto dialog = make_filled_dialog();
    dialog->setCurrentTab(SettingsContentTabEnum::System);
    edit_system(*dialog, true);
    dialog->setCurrentTab(SettingsContentTabEnum::About);
    EXPECT_EQ(saved.size(), 1u);
    EXPECT_FALSE(dialog->isAutoSavePending());
    EXPECT_EQ(dialog->currentTab(), SettingsContentTabEnum::About);
}

struct LeaveCase {
    const char* name;
    bool save;   // the answer to the question
};

class SettingsDialogLeaveTrackerTest : public SettingsDialogTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(SettingsDialogLeaveTrackerTest, LeavingTheTrackerTabAsksWithTheWindowDimmedThenSwitches)
{
    const auto dialog = make_filled_dialog();
    dialog->show();
    edit_tracker(*dialog, 70);
    bool asked = false;
    bool dimmed = false;
    answer_next_modal<SettingsTabUnsavedChangesDialog>(
        [&, save = GetParam().save](SettingsTabUnsavedChangesDialog* question) {
            dimmed = dialog->findChild<QWidget*>("FramelessCustomWindowGrayedOverlay") != nullptr;
            if (save)
                question->accept();
            else
                QTest::keyClick(question, Qt::Key_Escape);
        },
        &asked);
    // setCurrentTab returns after the answer.
    dialog->setCurrentTab(SettingsContentTabEnum::Hotkeys);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(dimmed);
    EXPECT_EQ(dialog->currentTab(), SettingsContentTabEnum::Hotkeys);
    EXPECT_EQ(saved.size(), GetParam().save ? 1u : 0u);
    EXPECT_FALSE(dialog->settingsChangedAndUnsaved());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialog->findChild<QWidget*>("FramelessCustomWindowGrayedOverlay"), nullptr) << "the dimming went";
}

INSTANTIATE_TEST_SUITE_P(Answers, SettingsDialogLeaveTrackerTest, ::testing::Values(
    LeaveCase{"Save", true}, LeaveCase{"EscapeDiscards", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A second request while the question runs used to ask again and leave the page apart from its button.
TEST_F(SettingsDialogTest, ATabRequestedWhileTheQuestionRunsIsTheOneShownAfterTheAnswer)
{
    const auto dialog = make_filled_dialog();
    dialog->show();
    edit_tracker(*dialog, 70);
    int questions = 0;
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (auto* question = qobject_cast<SettingsTabUnsavedChangesDialog*>(QApplication::activeModalWidget())) {
            ++questions;
            dialog->setCurrentTab(SettingsContentTabEnum::About);
            question->reject();
        }
    });
    guard.start(0);
    dialog->setCurrentTab(SettingsContentTabEnum::Hotkeys);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(dialog->currentTab(), SettingsContentTabEnum::About);
    EXPECT_TRUE(dialog->_tab_section->_about_tab_button->isChecked());
    EXPECT_FALSE(dialog->_buttons->isVisible());
    EXPECT_FALSE(dialog->settingsChangedAndUnsaved());
}

// A hide while the leave-tab question runs (the tray's shortcut, a click on the tray, a popup of the main window)
// used to leave the question over the hidden window, with a Save for changes already gone, or to ask a second
// question over it.
struct InterruptedQuestionCase {
    const char* name;
    bool discarding;           // hideDiscardingChanges(), else a plain hide, which asks about the changes
    bool hide_question_saves;  // the plain hide's question answered Save, else Discard
    std::size_t saves;
};

class SettingsDialogInterruptedQuestionTest : public SettingsDialogTest,
                                              public ::testing::WithParamInterface<InterruptedQuestionCase>
{
protected:
    static int shown_modal_windows()
    {
        int shown = 0;
        for (const QWidget* window : QApplication::topLevelWidgets())
            shown += window->isVisible() && window->isModal() ? 1 : 0;
        return shown;
    }
};

TEST_P(SettingsDialogInterruptedQuestionTest, TheHideEndsTheQuestionAndAsksAtMostOnce)
{
    const InterruptedQuestionCase& row = GetParam();
    const auto dialog = make_filled_dialog();
    dialog->show();
    edit_tracker(*dialog, 71);
    int questions = 0;
    int hide_questions = 0;
    int most_modal_windows = 0;
    bool question_left_visible = true;
    QWidget* modal_left = nullptr;
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&] {
        auto* question = qobject_cast<SettingsTabUnsavedChangesDialog*>(QApplication::activeModalWidget());
        if (question == nullptr || questions++ > 0)
            return;
        most_modal_windows = shown_modal_windows();
        if (row.discarding) {
            dialog->hideDiscardingChanges();
        } else {
            answer_next_modal<QuestionPopupDialog>([&](QuestionPopupDialog* popup) {
                ++hide_questions;
                most_modal_windows = std::max(most_modal_windows, shown_modal_windows());
                (row.hide_question_saves ? popup->_left_button : popup->_right_button)->click();
            });
            dialog->hide();
        }
        question_left_visible = question->isVisible();
        modal_left = QApplication::activeModalWidget();
        question->accept();   // a Save that comes too late
    });
    guard.start(0);
    dialog->setCurrentTab(SettingsContentTabEnum::Hotkeys);
    guard.stop();
    QCoreApplication::processEvents();   // the hide's question answers queued
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(hide_questions, row.discarding ? 0 : 1);
    EXPECT_EQ(most_modal_windows, 1);
    EXPECT_FALSE(question_left_visible);
    EXPECT_EQ(modal_left, nullptr);
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(saved.size(), row.saves);
    if (row.saves > 0) {
        EXPECT_EQ(saved[0].tracker_settings()->gaze_filtering_amount(), 71);
    }
    EXPECT_FALSE(dialog->settingsChangedAndUnsaved());
}

INSTANTIATE_TEST_SUITE_P(Hides, SettingsDialogInterruptedQuestionTest, ::testing::Values(
    InterruptedQuestionCase{"HideDiscarding", true, false, 0},
    InterruptedQuestionCase{"PlainHideAnsweredSave", false, true, 1},
    InterruptedQuestionCase{"PlainHideAnsweredDiscard", false, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsDialogTest, ANewCameraListRecomputesTheMarkers)
{
    const auto dialog = make_filled_dialog();
    // The page reads back another camera than the stored one; the list change makes the window look again.
    dialog->_tracker_settings_widget->updateWithUserSettings(_tracker().with_camera_settings(_camera("cam-2")),
                                                            _hotkeys());
    EXPECT_EQ(dialog->_tab_section->_tracker_tab_button->text(), "Zevarez");
    dialog->updateCamerasList({CameraDescription("cam-2", "Other camera", {"640x480@30"})});
    EXPECT_EQ(dialog->_tab_section->_tracker_tab_button->text(), "Zevarez *");
    EXPECT_TRUE(dialog->_buttons->_save_button->isEnabled());
}

// The stored camera as the camera list names it now: a stored name that differs is nothing the user changed.
struct ListedCameraNameCase {
    const char* name;
    std::string stored_name;
    std::string listed_name;
};

class SettingsDialogListedCameraNameTest : public SettingsDialogTest,
                                           public ::testing::WithParamInterface<ListedCameraNameCase> {};

TEST_P(SettingsDialogListedCameraNameTest, ShowsNoUnsavedChangeBeforeOrAfterDiscard)
{
    const auto dialog = make_filled_dialog();
    const CameraSettingsConfig camera = _camera();
    const CameraSettingsConfig stored_camera = camera.with_device(DeviceConfig(
        camera.device().unique_id(), GetParam().stored_name, camera.device().exclusive_control(),
        camera.device().format(), camera.device().mirror(), camera.device().ios_device_connection_mode(),
        camera.device().ios_device_manual_ip()));
    const SettingsConfig stored =
        _complete().with_tracker_settings(_complete().tracker_settings()->with_camera_settings(stored_camera));
    dialog->updateWithUserSettings(stored);
    dialog->updateCamerasList({CameraDescription("cam-1", GetParam().listed_name, {"640x480@30", "1280x720@30"})});
    EXPECT_EQ(dialog->_tab_section->_tracker_tab_button->text(), "Zevarez");
    EXPECT_FALSE(dialog->settingsChangedAndUnsaved());

    dialog->_buttons->_discard_button->click();
    EXPECT_EQ(dialog->_tab_section->_tracker_tab_button->text(), "Zevarez");
    EXPECT_FALSE(dialog->settingsChangedAndUnsaved());
    EXPECT_FALSE(dialog->_buttons->_save_button->isEnabled());
    EXPECT_TRUE(saved.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsDialogListedCameraNameTest, ::testing::Values(
    ListedCameraNameCase{"AsStored", "Desk camera", "Desk camera"},
    ListedCameraNameCase{"NoNameStored", "", "Desk camera"},
    ListedCameraNameCase{"RenamedSinceStored", "Desk camera", "USB Desk Camera: Video"}),
    [](const auto& info) { return std::string(info.param.name); });

// Values the tracker page has no control for, as an older version or a hand-edited file leaves them: nothing the
// user changed, so they stay as stored until the user picks another.
struct UnofferedTrackerValueCase {
    const char* name;
    std::string unique_id;
    std::string friendly_name;
    double camera_tilt;
    NetworkConnectionMode mode;
};

void PrintTo(const UnofferedTrackerValueCase& row, std::ostream* out)
{
    *out << row.name;
}

class SettingsDialogUnofferedTrackerValueTest : public SettingsDialogTest,
                                                public ::testing::WithParamInterface<UnofferedTrackerValueCase> {};

TEST_P(SettingsDialogUnofferedTrackerValueTest, ShowsNoUnsavedChangeAndKeepsTheStoredValue)
{
    const auto dialog = make_filled_dialog();
    const CameraSettingsConfig camera = _camera();
    const CameraSettingsConfig stored_camera(
        DeviceConfig(GetParam().unique_id, GetParam().friendly_name, camera.device().exclusive_control(),
                     camera.device().format(), camera.device().mirror(), GetParam().mode,
                     camera.device().ios_device_manual_ip()),
        camera.main_screen_uid(), GetParam().camera_tilt, camera.camera_position());
    const SettingsConfig stored =
        _complete().with_tracker_settings(_complete().tracker_settings()->with_camera_settings(stored_camera));
    dialog->updateCamerasList({CameraDescription("cam-1", "Desk camera", {"640x480@30", "1280x720@30"}),
                               CameraDescription(IOS_DEVICE_KZ_GUID, IOS_APP_DEVICE_FRIENDLY_NAME, {})});
    dialog->updateWithUserSettings(stored);
    EXPECT_EQ(dialog->_tab_section->_tracker_tab_button->text(), "Zevarez");
    EXPECT_FALSE(dialog->settingsChangedAndUnsaved());
    EXPECT_EQ(dialog->getUserSettingsConfig().tracker_settings(), stored.tracker_settings());

    dialog->_buttons->_discard_button->click();
    EXPECT_EQ(dialog->_tab_section->_tracker_tab_button->text(), "Zevarez");
    EXPECT_FALSE(dialog->settingsChangedAndUnsaved());
    EXPECT_FALSE(dialog->_buttons->_save_button->isEnabled());
    EXPECT_TRUE(saved.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsDialogUnofferedTrackerValueTest, ::testing::Values(
    UnofferedTrackerValueCase{"TiltBetweenTheSegments", "cam-1", "Desk camera", 10.0, NetworkConnectionMode::Hotspot},
    UnofferedTrackerValueCase{"TiltBeyondTheSegments", "cam-1", "Desk camera", -45.0, NetworkConnectionMode::Hotspot},
    UnofferedTrackerValueCase{"UsbModeWithAWebcam", "cam-1", "Desk camera", 0.0, NetworkConnectionMode::USB},
    UnofferedTrackerValueCase{"UsbModeWithThePhoneApp", IOS_DEVICE_KZ_GUID, IOS_APP_DEVICE_FRIENDLY_NAME, 20.0,
                              NetworkConnectionMode::USB}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsDialogTest, NoQuestionForAnotherTabsChange)
{
    const auto dialog = make_filled_dialog();
    dialog->setCurrentTab(SettingsContentTabEnum::GazeOverlay);
    edit_tracker(*dialog, 70);
    QuestionsClosed questions;
    dialog->setCurrentTab(SettingsContentTabEnum::Help);
    EXPECT_FALSE(questions.asked) << "the gaze overlay group is unchanged";
    EXPECT_EQ(dialog->currentTab(), SettingsContentTabEnum::Help);
    EXPECT_TRUE(dialog->settingsChangedAndUnsaved());
}

TEST_F(SettingsDialogTest, SelectingTheVisibleTabDoesNothing)
{
    const auto dialog = make_filled_dialog();
    edit_tracker(*dialog, 70);
    QSignalSpy refreshes(dialog.get(), &SettingsDialog::gameInstallScopesRefreshRequested);
    dialog->_onSelectedTabToggled(toInt(SettingsContentTabEnum::Zevarez));
    EXPECT_TRUE(dialog->settingsChangedAndUnsaved());
    EXPECT_EQ(refreshes.count(), 0);
}

TEST_F(SettingsDialogTest, TheSaveBarShowsOnlyOnSaveButtonTabs)
{
    const auto dialog = make_filled_dialog();
    dialog->show();
    for (const SettingsTabDescription& description : ALL_SETTINGS_TABS_DESCRIPTIONS) {
        dialog->setCurrentTab(description.id());
        EXPECT_EQ(dialog->_buttons->isVisible(), description.has_save_button()) << description.name();
    }
}

TEST_F(SettingsDialogTest, SwitchingToGameConnectionsRequestsAScopeRefreshOnce)
{
    const auto dialog = make_filled_dialog();
    QSignalSpy refreshes(dialog.get(), &SettingsDialog::gameInstallScopesRefreshRequested);
    dialog->setCurrentTab(SettingsContentTabEnum::GameConnections);
    dialog->setCurrentTab(SettingsContentTabEnum::GameConnections);
    EXPECT_EQ(refreshes.count(), 1);
}

TEST_F(SettingsDialogTest, ANewImmersiveCameraProfileSavesEveryPendingChangeAtOnce)
{
    const auto dialog = make_filled_dialog();
    edit_tracker(*dialog, 70);
    emit dialog->_in_game_camera_settings_widget->selectedProfileChanged();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(saved[0].tracker_settings());
}

TEST_F(SettingsDialogTest, HidingWithATrackerChangeAsksNextToTheTrayAndAnswersAfterThePopupClosed)
{
    const auto dialog = make_filled_dialog();
    dialog->show();
    edit_tracker(*dialog, 70);
    bool asked = false;
    answer_next_modal<QuestionPopupDialog>([](QuestionPopupDialog* popup) { popup->_left_button->click(); }, &asked);
    dialog->hide();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(saved.empty()) << "the answer is queued";
    QCoreApplication::processEvents();
    EXPECT_EQ(saved.size(), 1u);
}

TEST_F(SettingsDialogTest, HidingWithOnlyAnAutoSaveChangeSavesItWithoutAsking)
{
    const auto dialog = make_filled_dialog();
    dialog->show();
    edit_system(*dialog, true);
    dialog->hide();   // a popup would wait here for an answer
    EXPECT_EQ(saved.size(), 1u);
    EXPECT_FALSE(dialog->isAutoSavePending());
}

// Closing the window while the camera preview shows a button other than "Preview Video": the preview is hidden after
// the question, and it is still the answer that decides what becomes of the changes.
enum class HideEnding { Discarded, Unanswered, Quitting };

struct HideWithPreviewButtonCase {
    const char* name;
    bool phone_picked;   // else a tracker edit with a preview warning on screen
    HideEnding ending;
};

class SettingsDialogHideWithPreviewButtonTest : public SettingsDialogTest,
                                                public ::testing::WithParamInterface<HideWithPreviewButtonCase>
{
};

TEST_P(SettingsDialogHideWithPreviewButtonTest, SavesNothingTheUserDidNotAskToSave)
{
    const HideWithPreviewButtonCase& row = GetParam();
    const auto dialog = make_filled_dialog();
    CameraConfigurationWidgets* camera = dialog->_tracker_settings_widget->cameraSetupWidgets();
    dialog->updateCamerasList({CameraDescription("cam-1", "Desk camera", {"640x480@30"}),
                               CameraDescription(IOS_DEVICE_KZ_GUID, IOS_APP_DEVICE_FRIENDLY_NAME, {})});
    dialog->updateWithUserSettings(dialog->getUserSettingsConfig());
    ASSERT_FALSE(dialog->settingsChangedAndUnsaved());
    const SettingsConfig stored = *dialog->referenceSettingsConfig();
    dialog->show();
    if (row.phone_picked) {
        camera->_camera_combo->setCurrentIndex(1);   // as the user does
    } else {
        edit_tracker(*dialog, 70);
        camera->disableVideoPreviewWithMessage("The camera is busy", "OK");
    }
    ASSERT_TRUE(dialog->settingsChangedAndUnsaved());
    ASSERT_NE(camera->_video_preview_widget->_video_button->text(), tr_global(UIStrings::PREVIEW_VIDEO_BUTTON_TEXT()));

    bool asked = false;
    if (row.ending == HideEnding::Quitting) {
        dialog->setQuitting(true);
    } else {
        const bool discard = row.ending == HideEnding::Discarded;
        answer_next_modal<QuestionPopupDialog>(
            [discard](QuestionPopupDialog* popup) {
                if (discard)
                    popup->_right_button->click();
                else
                    popup->close();
            },
            &asked);
    }
    dialog->hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(asked, row.ending != HideEnding::Quitting);
    EXPECT_TRUE(saved.empty()) << "saved although the user did not answer Save";
    EXPECT_EQ(*dialog->referenceSettingsConfig(), stored);
    if (row.ending == HideEnding::Unanswered) {
        EXPECT_TRUE(dialog->settingsChangedAndUnsaved()) << "an unanswered question keeps the changes pending";
    }
    if (row.ending == HideEnding::Discarded) {
        EXPECT_FALSE(dialog->settingsChangedAndUnsaved());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsDialogHideWithPreviewButtonTest,
    ::testing::Values(HideWithPreviewButtonCase{"PhonePickedDiscarded", true, HideEnding::Discarded},
                      HideWithPreviewButtonCase{"PhonePickedUnanswered", true, HideEnding::Unanswered},
                      HideWithPreviewButtonCase{"PhonePickedQuitting", true, HideEnding::Quitting},
                      HideWithPreviewButtonCase{"WarningShownDiscarded", false, HideEnding::Discarded},
                      HideWithPreviewButtonCase{"WarningShownUnanswered", false, HideEnding::Unanswered}),
    [](const ::testing::TestParamInfo<HideWithPreviewButtonCase>& info) { return std::string(info.param.name); });

// The hide only holds back the requests it raises itself: shown again, the preview's "Save & Connect" saves.
TEST_F(SettingsDialogTest, ShownAgainAfterAHideThePreviewSaveButtonSaves)
{
    const auto dialog = make_filled_dialog();
    CameraConfigurationWidgets* camera = dialog->_tracker_settings_widget->cameraSetupWidgets();
    dialog->updateCamerasList({CameraDescription("cam-1", "Desk camera", {"640x480@30"}),
                               CameraDescription(IOS_DEVICE_KZ_GUID, IOS_APP_DEVICE_FRIENDLY_NAME, {})});
    dialog->updateWithUserSettings(dialog->getUserSettingsConfig());
    dialog->show();
    camera->_camera_combo->setCurrentIndex(1);
    answer_next_modal<QuestionPopupDialog>([](QuestionPopupDialog* popup) { popup->_right_button->click(); });
    dialog->hide();
    QCoreApplication::processEvents();
    ASSERT_TRUE(saved.empty());

    dialog->show();
    camera->_camera_combo->setCurrentIndex(1);
    ASSERT_EQ(camera->_video_preview_widget->_video_button->text(),
              tr_global(UIStrings::PREVIEW_VIDEO_BUTTON_SAVE_TEXT()));
    camera->_video_preview_widget->_video_button->click();
    ASSERT_EQ(saved.size(), 1u);
    ASSERT_TRUE(saved[0].tracker_settings() && saved[0].tracker_settings()->camera_settings());
    EXPECT_EQ(saved[0].tracker_settings()->camera_settings()->device().unique_id(), IOS_DEVICE_KZ_GUID);
    EXPECT_FALSE(dialog->settingsChangedAndUnsaved());
}

// Leaving the tab inside the shown window: the leave-tab question's answer is applied before the page hides, and the
// preview's own request as it hides still counts as it did.
class SettingsDialogLeaveWithPhonePickedTest : public SettingsDialogTest,
                                               public ::testing::WithParamInterface<LeaveCase>
{
};

TEST_P(SettingsDialogLeaveWithPhonePickedTest, TheAnswerDecidesAboutThePickedPhoneApp)
{
    const bool save = GetParam().save;
    const auto dialog = make_filled_dialog();
    CameraConfigurationWidgets* camera = dialog->_tracker_settings_widget->cameraSetupWidgets();
    dialog->updateCamerasList({CameraDescription("cam-1", "Desk camera", {"640x480@30"}),
                               CameraDescription(IOS_DEVICE_KZ_GUID, IOS_APP_DEVICE_FRIENDLY_NAME, {})});
    dialog->updateWithUserSettings(dialog->getUserSettingsConfig());
    const SettingsConfig stored = *dialog->referenceSettingsConfig();
    dialog->show();
    camera->_camera_combo->setCurrentIndex(1);
    ASSERT_TRUE(dialog->settingsChangedAndUnsaved());
    answer_next_modal<SettingsTabUnsavedChangesDialog>([save](SettingsTabUnsavedChangesDialog* question) {
        if (save)
            question->accept();
        else
            question->reject();
    });
    dialog->setCurrentTab(SettingsContentTabEnum::Hotkeys);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->currentTab(), SettingsContentTabEnum::Hotkeys);
    EXPECT_FALSE(dialog->settingsChangedAndUnsaved());
    if (save) {
        ASSERT_FALSE(saved.empty());
        EXPECT_EQ(dialog->referenceSettingsConfig()->tracker_settings()->camera_settings()->device().unique_id(),
                  IOS_DEVICE_KZ_GUID);
    } else {
        EXPECT_TRUE(saved.empty());
        EXPECT_EQ(*dialog->referenceSettingsConfig(), stored);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, SettingsDialogLeaveWithPhonePickedTest,
                         ::testing::Values(LeaveCase{"Save", true}, LeaveCase{"Discard", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsDialogTest, HideDiscardingChangesSavesAutoSaveChangesAndDropsTheRest)
{
    const auto dialog = make_filled_dialog();
    dialog->show();
    edit_system(*dialog, true);
    edit_tracker(*dialog, 70);
    dialog->hideDiscardingChanges();
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(saved[0].system_settings());
    EXPECT_FALSE(dialog->settingsChangedAndUnsaved());
}

TEST_F(SettingsDialogTest, TheTrackerQuickSetupAsksFirstAndReachesTheMainWindowAfterwards)
{
    const auto dialog = make_filled_dialog();
    edit_tracker(*dialog, 70);
    QSignalSpy quick_setups(dialog.get(), &SettingsDialog::quickSetupCalled);
    bool asked = false;
    answer_next_modal<QuestionPopupDialog>([](QuestionPopupDialog* popup) { popup->_right_button->click(); }, &asked);
    emit dialog->_tracker_settings_widget->quickSetupCalled();
    EXPECT_TRUE(asked);
    EXPECT_EQ(quick_setups.count(), 0) << "queued after the hide handling";
    QCoreApplication::processEvents();
    EXPECT_EQ(quick_setups.count(), 1);
    EXPECT_FALSE(dialog->settingsChangedAndUnsaved()) << "discarded first";

    // The tooltip panel's Guided Setup reaches the main window at once.
    dialog->_tooltip_section->_configuration_required_widget->_quick_setup_button->click();
    EXPECT_EQ(quick_setups.count(), 2);
}

// While the application quits a question would hold the quit until someone answered it.
TEST_F(SettingsDialogTest, DuringQuitAHideAsksNothingAndStillFlushesAutoSaveChanges)
{
    const auto dialog = make_filled_dialog();
    dialog->show();
    edit_tracker(*dialog, 70);
    edit_system(*dialog, true);
    dialog->setQuitting(true);
    bool asked = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            asked = true;
            modal->close();
        }
    });
    guard.start(0);
    dialog->hide();
    EXPECT_FALSE(asked);
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(saved[0].system_settings());
    EXPECT_TRUE(saved[0].tracker_settings()) << "a save carries every unsaved group";
}

// A termination signal's quit: Qt's quit closes the window (on Wayland, hides it first) before the main window hears
// of the quit. Save-button changes stay unsaved, as if discarded, and nothing is asked.
TEST_F(SettingsDialogTest, AQuitAfterASignalAsksNothingOfUnsavedChanges)
{
    struct Quit {
        const char* name;
        std::function<void(SettingsDialog&)> end;
    };
    const Quit quits[] = {
        { "Qt's quit's close", [](SettingsDialog& dialog) { EXPECT_TRUE(dialog.windowHandle()->close()); } },
        { "the hide before Qt's quit", [](SettingsDialog& dialog) { dialog.hide(); } },
    };
    const auto forget_the_signal = qScopeGuard([] { TerminationRequest::forget_for_testing(); });
    for (const Quit& row : quits) {
        SCOPED_TRACE(row.name);
        const auto dialog = make_filled_dialog();
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        edit_tracker(*dialog, 70);
        TerminationRequest::note_now();
        QuestionsClosed questions;
        row.end(*dialog);
        EXPECT_FALSE(questions.asked);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(saved.empty());
        TerminationRequest::forget_for_testing();
    }
}

// ---- operations for the main window --------------------------------------------------------------------------

struct NeededCase {
    const char* name;
    bool camera, screen, calibration;
    bool notice_shown, quick_setup_shown, device_icon, placement_icon;
};

class SettingsDialogNeededTest : public SettingsDialogTest, public ::testing::WithParamInterface<NeededCase> {};

TEST_P(SettingsDialogNeededTest, SetsTheNoticeAndBothIcons)
{
    const NeededCase& row = GetParam();
    const auto dialog = make_dialog();
    dialog->setConfigurationNeededStatus(true, true, true);
    dialog->setConfigurationNeededStatus(row.camera, row.screen, row.calibration);
    ConfigurationRequiredWidget* notice = dialog->_tooltip_section->_configuration_required_widget;
    EXPECT_EQ(!notice->isHidden(), row.notice_shown);
    if (row.notice_shown) {
        EXPECT_EQ(!notice->_quick_setup_button->isHidden(), row.quick_setup_shown);
    }
    const auto icon_shown = [](FramedBoxWidget* box) {
        return !box->findChild<QWidget*>("ConfigurationNeededIcon")->isHidden();
    };
    EXPECT_EQ(icon_shown(dialog->_tracker_settings_widget->_video_selection_and_preview), row.device_icon);
    EXPECT_EQ(icon_shown(dialog->_tracker_settings_widget->_screen_camera_placement_frame_widget), row.placement_icon);
}

INSTANTIATE_TEST_SUITE_P(Table, SettingsDialogNeededTest, ::testing::Values(
    NeededCase{"NothingMissing", false, false, false, false, false, false, false},
    NeededCase{"Calibration", false, false, true, true, false, false, false},
    NeededCase{"CameraAndCalibration", true, false, true, true, true, true, false},
    NeededCase{"Screen", false, true, false, true, true, false, true},
    NeededCase{"CameraAndScreen", true, true, false, true, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsDialogTest, AFillDropsUnsavedEditsAndFillsTheHotkeysIntoThreePages)
{
    const auto dialog = make_dialog();
    dialog->updateWithUserSettings(_complete());
    edit_tracker(*dialog, 70);
    const SettingsConfig refreshed = _complete().with_hotkeys_settings(_hotkeys(55));
    dialog->updateWithUserSettings(refreshed);
    EXPECT_FALSE(dialog->settingsChangedAndUnsaved());
    EXPECT_EQ(dialog->_tab_section->_tracker_tab_button->text(), "Zevarez");
    EXPECT_EQ(dialog->_hotkeys_settings_widget->getUserSettingsConfig(), _hotkeys(55));
    EXPECT_EQ(dialog->_tracker_settings_widget->hotkeysSettingsConfig(), _hotkeys(55));
    EXPECT_EQ(dialog->_productivity_and_privacy_settings_widget->hotkeysSettingsConfig(), _hotkeys(55));
    EXPECT_EQ(dialog->getUserSettingsConfig(), refreshed);
}

// A change made elsewhere (the tray, a hotkey) while the window holds edits not yet saved.
TrackerSettingsConfig _tracker_with_gaze_filtering(std::int64_t amount)
{
    return _complete().tracker_settings()->with_gaze_filtering_amount(amount);
}

struct ElsewhereCase {
    const char* name;
    void (*edit)(SettingsDialog&);
    SettingsConfig (*elsewhere)();
    std::int64_t gaze_filtering_shown;
    bool run_at_startup_shown;
    bool tracker_pending;
    bool system_pending;
};

class SettingsDialogChangedElsewhereTest : public SettingsDialogTest,
                                           public ::testing::WithParamInterface<ElsewhereCase>
{
};

TEST_P(SettingsDialogChangedElsewhereTest, KeepsTheEditsOfGroupsTheChangeLeftAsTheyWere)
{
    const auto dialog = make_dialog();
    dialog->updateWithUserSettings(_complete());
    GetParam().edit(*dialog);
    const SettingsConfig elsewhere = GetParam().elsewhere();
    dialog->updateWithSettingsChangedElsewhere(elsewhere);

    const SettingsConfig shown = dialog->getUserSettingsConfig();
    EXPECT_EQ(shown.tracker_settings()->gaze_filtering_amount(), GetParam().gaze_filtering_shown);
    EXPECT_EQ(shown.system_settings()->run_at_startup(), GetParam().run_at_startup_shown);
    EXPECT_EQ(shown.productivity_and_privacy_settings(), elsewhere.productivity_and_privacy_settings());
    EXPECT_EQ(*dialog->referenceSettingsConfig(), elsewhere);
    const SettingsConfig pending = dialog->getModifiedUserSettingsConfig();
    EXPECT_EQ(pending.tracker_settings().has_value(), GetParam().tracker_pending);
    EXPECT_EQ(pending.system_settings().has_value(), GetParam().system_pending);
    EXPECT_FALSE(pending.productivity_and_privacy_settings().has_value());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, SettingsDialogChangedElsewhereTest, ::testing::Values(
    ElsewhereCase{"ATrackerEditStaysThroughAPrivacyChange",
                  [](SettingsDialog& d) { SettingsDialogTest::edit_tracker(d, 70); },
                  [] { return _complete().with_productivity_and_privacy_settings(_other_productivity()); },
                  70, false, true, false},
    ElsewhereCase{"AnAutoSaveEditStaysThroughAPrivacyChange",
                  [](SettingsDialog& d) { SettingsDialogTest::edit_system(d, true); },
                  [] { return _complete().with_productivity_and_privacy_settings(_other_productivity()); },
                  40, true, false, true},
    ElsewhereCase{"AGroupChangedElsewhereShowsTheChange",
                  [](SettingsDialog& d) { SettingsDialogTest::edit_tracker(d, 70); },
                  [] { return _complete().with_tracker_settings(_tracker_with_gaze_filtering(20)); },
                  20, false, false, false}),
    [](const ::testing::TestParamInfo<ElsewhereCase>& info) { return std::string(info.param.name); });
// clang-format on

// An absent group is no valid fill; it used to be dereferenced.
TEST_F(SettingsDialogTest, AFillWithAnAbsentGroupLeavesItsPageAsItIs)
{
    const auto dialog = make_dialog();
    dialog->updateWithUserSettings(_complete());
    dialog->updateWithUserSettings(_complete()
                                       .with_system_settings(std::nullopt)
                                       .with_game_connections_settings(_game_connections(5000)));
    EXPECT_EQ(dialog->_system_settings_widget->getUserSettingsConfig(), _complete().system_settings());
    EXPECT_EQ(dialog->_game_connections_settings_widget->getUserSettingsConfig(), _game_connections(5000));
}

TEST_F(SettingsDialogTest, HandsLiveDataOnToThePages)
{
    const auto dialog = make_dialog();
    dialog->updateWithUserSettings(_complete());
    corvane::oculith::HeadPose pose;
    pose.is_lost = false;
    dialog->updateTracking(pose, corvane::oculith::PersonModel{});
    EXPECT_EQ(dialog->_tracker_settings_widget->trackingUpdateCount(), 1);
    EXPECT_EQ(dialog->_tracker_settings_widget->lastHeadPose(), pose);

    dialog->updateCurrentGameConnectionStatus(true, "Default Profile", _game_connections());
    ASSERT_TRUE(dialog->currentGameConnectionStatus());
    EXPECT_EQ(dialog->currentGameConnectionStatus()->game_camera_output_mode, GameCameraOutputMode::OPENTRACK_UDP);

    const std::vector<CameraDescription> cameras{CameraDescription("cam-9", "Other camera", {"640x480@30"})};
    dialog->updateCamerasList(cameras);
    EXPECT_EQ(dialog->_tracker_settings_widget->cameraSetupWidgets()->camerasList().size(), 1u);

    dialog->setSoftwareUpdateAvailable(true);
    EXPECT_FALSE(dialog->_tab_section->_software_update_available_button->isHidden());
    dialog->setSoftwareUpdateAvailable(false);
    EXPECT_TRUE(dialog->_tab_section->_software_update_available_button->isHidden());
    EXPECT_EQ(dialog->currentTab(), SettingsContentTabEnum::Zevarez);
}

TEST_F(SettingsDialogTest, SetCurrentTabWithTheSelectedTabEmitsAndAsksNothing)
{
    const auto dialog = make_filled_dialog();
    edit_tracker(*dialog, 70);
    QSignalSpy toggled(dialog->_tab_section, &SettingsTabSelectionWidget::selectedTabToggled);
    dialog->setCurrentTab(SettingsContentTabEnum::Zevarez);
    EXPECT_EQ(toggled.count(), 0);
    EXPECT_TRUE(dialog->settingsChangedAndUnsaved());
}


// ---- the window as the user sees it, with the style sheet ------------------------------------------------------

// Every segment of the tracker page's switches has the page's fixed size and room on both sides of its text.
TEST_F(SettingsDialogTest, TheTrackerPageSwitchSegmentsLeaveRoomAroundTheirTexts)
{
    const auto dialog = make_filled_dialog();
    dialog->resize(1280, 720);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    TrackerSettingsWidget* page = dialog->_tracker_settings_widget;
    for (ConnectedSwitch* segmented :
         {page->_tracked_eyes_usage_connected_switch, page->cameraSetupWidgets()->_camera_access_mode}) {
        const QList<QPushButton*> segments = segmented->findChildren<QPushButton*>();
        ASSERT_FALSE(segments.isEmpty());
        for (const QPushButton* segment : segments) {
            const std::string name = segment->text().toStdString();
            EXPECT_EQ(segment->size(), QSize(96, 27)) << name;
            EXPECT_EQ(segment->font().pixelSize(), 14) << name;
            EXPECT_LE(segment->fontMetrics().horizontalAdvance(segment->text()) + 2 * 6, segment->width())
                << name << " keeps at least 6 px on each side";
        }
    }
}

// On the System tab the power-plan options stand one under the other at their full height, above the chooser's
// bottom space, and the page ends below its bottom spacing.
TEST_F(SettingsDialogTest, TheSystemTabsPowerPlanOptionsStandAtTheirFullHeight)
{
    const auto dialog = make_filled_dialog();
    dialog->resize(1300, 800);
    dialog->setCurrentTab(SettingsContentTabEnum::System);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QCoreApplication::processEvents();
    PowerPlanWidget* chooser = dialog->_system_settings_widget->_power_radio_buttons;
    QList<QWidget*> stack;
    for (QObject* child : chooser->children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget != nullptr && widget->isVisible())
            stack << widget;
    ASSERT_EQ(stack.size(), 5);   // four options and the bottom space
    int top = stack.front()->geometry().top();
    for (QWidget* widget : stack) {
        const bool option = qobject_cast<LabeledPowerPlanRadioButton*>(widget) != nullptr;
        const int margin = widget == stack.front() ? 1 : 0;   // the first option's top margin
        EXPECT_EQ(widget->height(), (option ? 56 : 8) + margin) << widget->objectName().toStdString();
        EXPECT_GE(widget->geometry().top(), top) << widget->objectName().toStdString() << " overlaps the one above";
        EXPECT_TRUE(chooser->rect().contains(widget->geometry())) << widget->objectName().toStdString();
        top = widget->geometry().bottom() + 1;
    }
    QWidget* page = dialog->_system_settings_widget;
    QWidget* spacing = page->findChild<QWidget*>("SettingsTabBottomSpacing");
    EXPECT_TRUE(page->rect().contains(spacing->geometry()));
}

// The pages' scroll bar is a column of its own at the window's right edge, right of the pages and the tooltip
// panel, 10 px wide with 6 px to spare.
TEST_F(SettingsDialogTest, TheSideScrollBarColumnKeepsToTheWindowsRightEdge)
{
    const auto dialog = make_filled_dialog();
    dialog->resize(1280, 600);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    const auto placed = [&dialog](const QWidget* widget) {
        return QRect(widget->mapTo(dialog.get(), QPoint(0, 0)), widget->size());
    };
    const QRect bar = placed(dialog->_side_scrollbar->currentWidget());
    EXPECT_EQ(bar.width(), 10);
    EXPECT_GT(bar.left(), placed(dialog->_parameter_section).right());
    EXPECT_GT(bar.left(), placed(dialog->_tooltip_section).right());
    const QRect ground = placed(dialog->_side_scrollbar->parentWidget());
    EXPECT_EQ(ground.right() - bar.right(), 6);
}

// The side scroll bar paints only its handle: its two arrow places at the ends are the window's ground.
TEST_F(SettingsDialogTest, TheSideScrollBarHasNoButtonsAtItsEnds)
{
    const auto dialog = make_filled_dialog();
    dialog->resize(1280, 600);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    auto* bar = qobject_cast<QScrollBar*>(dialog->_side_scrollbar->currentWidget());
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    bar->setValue(bar->minimum());
    QImage image(bar->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    bar->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    int painted_at_ends = 0;
    for (int y = 0; y < 10; ++y)   // the style sheet's 10 px arrow places above and below the groove
        for (int x = 0; x < image.width(); ++x)
            painted_at_ends += (qAlpha(image.pixel(x, y)) > 0 ? 1 : 0) +
                               (qAlpha(image.pixel(x, image.height() - 1 - y)) > 0 ? 1 : 0);
    EXPECT_EQ(painted_at_ends, 0);
}

struct HelpRoomCase {
    const char* name;
    QSize window;
};

class SettingsDialogHelpRoomTest : public SettingsDialogTest, public ::testing::WithParamInterface<HelpRoomCase> {};

// The help vanishes when the pointer leaves its control for it, so a part cut at the column's foot can never be read:
// every help of the window stays whole in the column, the one room it has.
TEST_P(SettingsDialogHelpRoomTest, EveryHelpStaysWholeInTheColumn)
{
    const auto dialog = make_filled_dialog();
    dialog->resize(GetParam().window);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialog->_buttons->isVisible()) << "the save bar takes its share of the column";
    int helps = 0;
    const QStringList cut = orvel_test::help_cut_in_column(*dialog, helps);
    EXPECT_GT(helps, 40);
    EXPECT_TRUE(cut.isEmpty()) << cut.join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sizes, SettingsDialogHelpRoomTest, ::testing::Values(
    HelpRoomCase{"AsOpened", QSize(1280, 720)},
    HelpRoomCase{"Smallest", QSize(1228, 600)}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScreenCase {
    const char* name;
    QRect screen;
    bool every_help_whole;   // a narrow help column cannot hold the longest helps
};

class SettingsDialogScreenTest : public SettingsDialogTest, public ::testing::WithParamInterface<ScreenCase> {};

// Shown as the tray shows it, fitted into the screen: the columns stand side by side without covering one another,
// the save bar's buttons stay inside the bar, and every text of the tab column is whole.
TEST_P(SettingsDialogScreenTest, TheColumnsShareTheScreenAndTheTabTextsAreWhole)
{
    const AddedTestScreen primary(GetParam().screen, GetParam().screen);
    const auto dialog = make_filled_dialog();
    dialog->attemptShowNormalOnPrimary();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QCoreApplication::processEvents();
    ASSERT_TRUE(GetParam().screen.contains(dialog->frameGeometry()));
    const auto placed = [&dialog](const QWidget* widget) {
        return QRect(widget->mapTo(dialog.get(), QPoint(0, 0)), widget->size());
    };
    const std::vector<std::pair<const char*, QWidget*>> columns = {
        {"tabs", dialog->_tab_section},       {"page", dialog->_parameter_section},
        {"help", dialog->_tooltip_section},   {"save bar", dialog->_buttons},
        {"scroll bar", dialog->_side_scrollbar}};
    for (std::size_t i = 0; i < columns.size(); ++i)
        for (std::size_t j = i + 1; j < columns.size(); ++j)
            EXPECT_FALSE(placed(columns[i].second).intersects(placed(columns[j].second)))
                << columns[i].first << " over " << columns[j].first;
    for (const QWidget* button : {static_cast<QWidget*>(dialog->_buttons->_discard_button),
                                  static_cast<QWidget*>(dialog->_buttons->_save_button)}) {
        EXPECT_TRUE(dialog->_buttons->rect().contains(button->geometry())) << button->objectName().toStdString();
        EXPECT_FALSE(placed(button).intersects(placed(dialog->_parameter_section)));
    }
    for (const QLabel* label : dialog->_tab_section->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QRect room = label->contentsRect();
        EXPECT_LE(label->fontMetrics().height(), room.height()) << label->text().toStdString();
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), room.width()) << label->text().toStdString();
    }
    for (const QPushButton* button : dialog->_tab_section->findChildren<QPushButton*>())
        if (button->isVisible())
            EXPECT_TRUE(dialog->_tab_section->rect().contains(button->geometry())) << button->text().toStdString();
    if (GetParam().every_help_whole) {
        int helps = 0;
        const QStringList cut = orvel_test::help_cut_in_column(*dialog, helps);
        EXPECT_TRUE(cut.isEmpty()) << cut.join("; ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SettingsDialogScreenTest, ::testing::Values(
    ScreenCase{"Netbook", {0, 0, 1024, 600}, false},
    ScreenCase{"Hd", {0, 0, 1280, 720}, true},
    ScreenCase{"FullHd", {0, 0, 1920, 1080}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A help with room below its place keeps that place; one without rises and leaves it for the next short one.
TEST_F(SettingsDialogTest, TheCompatibilityEnvironmentsHelpRisesAndAShortHelpComesBackToItsPlace)
{
    const auto dialog = make_filled_dialog();
    dialog->resize(1280, 720);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    SettingsTooltipTab* column = dialog->_tooltip_section;
    const auto title_top = [column] { return column->_title_label->geometry().top(); };
    column->setToolTipInfo("UDP Port", "Use the same port in the game's OpenTrack UDP input settings.");
    column->layout()->activate();
    EXPECT_EQ(column->helpFit(), "");
    const int usual_top = title_top();
    EXPECT_EQ(usual_top, 99);

    QWidget* environments = dialog->findChild<QWidget*>("CompatibilityEnvironmentGroupWidget");
    ASSERT_NE(environments, nullptr);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(environments, &enter);
    column->layout()->activate();
    EXPECT_EQ(column->_title_label->text(), "Compatibility Environments Configuration");
    EXPECT_NE(column->helpFit(), "");
    EXPECT_LT(title_top(), usual_top);
    EXPECT_LE(column->layout()->totalHeightForWidth(column->width()), column->height());
    EXPECT_LE(column->_note_label->geometry().bottom(), column->contentsRect().bottom());
    EXPECT_TRUE(column->_note_label->text().contains("Warning: Driver installation takes 30-60 seconds"));

    column->setToolTipInfo("UDP Port", "Use the same port in the game's OpenTrack UDP input settings.");
    column->layout()->activate();
    EXPECT_EQ(column->helpFit(), "");
    EXPECT_EQ(title_top(), usual_top);
}

}   // namespace

namespace {

class SettingsDialogKeyboardTest : public SettingsDialogTest, public ::testing::WithParamInterface<Qt::Key> {};

// A keyboard user who moves onto a control of the page must see it: the page scrolls it into view.
TEST_P(SettingsDialogKeyboardTest, MovingTheFocusOntoAPagesControlScrollsItIntoView)
{
    const auto dialog = make_filled_dialog();
    dialog->resize(1300, 640);
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QScrollArea* area = dialog->_parameter_section->_tracker_tab;
    area->widget()->setMinimumHeight(3000);
    area->widget()->resize(area->widget()->width(), 3000);
    QCoreApplication::processEvents();
    ASSERT_GT(area->verticalScrollBar()->maximum(), 0);
    dialog->findChild<QToolButton*>("MinimizeButton")->setFocus(Qt::TabFocusReason);
    int seen = 0;
    for (int press = 0; press < 12; ++press) {
        QTest::keyClick(QApplication::focusWidget(), GetParam(),
                        GetParam() == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr || focused == area || !area->widget()->isAncestorOf(focused))
            continue;
        ++seen;
        const QRect shown(focused->mapTo(area->viewport(), QPoint(0, 0)), focused->size());
        EXPECT_TRUE(area->viewport()->rect().intersects(shown))
            << focused->metaObject()->className() << " has the focus at y " << shown.top() << " below a view of "
            << area->viewport()->height();
    }
    EXPECT_GT(seen, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, SettingsDialogKeyboardTest, ::testing::Values(Qt::Key_Tab, Qt::Key_Backtab),
                         [](const auto& info) { return info.param == Qt::Key_Tab ? "Tab" : "Backtab"; });

}   // namespace
