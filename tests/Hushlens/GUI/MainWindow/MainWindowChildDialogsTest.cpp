// The settings window's own modal dialogs (the profile editor, the credits, the compatibility environment editor,
// the publish preview, the file choosers over them) block the rest of the program: what hides the settings window
// meanwhile must not leave them behind it.
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTest>

#include "Hushlens/GUI/AboutSettingsWidget.h"
#include "Hushlens/GUI/AddCompatibilityEnvironmentDialog.h"
#include "Hushlens/GUI/GameConnectionSetupWidget.h"
#include "Hushlens/GUI/GameConnectionsSettingsWidget.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/GUI/ProfileUploadPreviewDialog.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/TrayMenu.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowFixture.h"

namespace orvel_test {
namespace {

struct ChildDialogCase {
    const char* name;
    std::function<void(SettingsDialog&)> open;   // returns once the dialog's run has ended, at once if only shown
    std::function<void(RecordingMainWindow&)> interrupt;
    bool nested_file_chooser = false;   // the hide comes once a file chooser runs over the dialog
};

class MainWindowChildDialogTest : public MainWindowTest, public ::testing::WithParamInterface<ChildDialogCase>
{
};

TEST_P(MainWindowChildDialogTest, AHideOfTheSettingsWindowLeavesNoModalDialogBehind)
{
    const ChildDialogCase& row = GetParam();
    SettingsDialog* settings = open_settings_window_in_tray();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->isVisible());

    QPointer<QDialog> child;
    bool interrupted = false;
    bool settings_hidden = false;
    bool child_shown_over_hidden_settings = false;
    bool quick_access_blocked = false;
    bool settings_button_answered = false;
    QElapsedTimer since_interrupt;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* popup = qobject_cast<QuestionPopupDialog*>(modal)) {
            if (popup->isVisible())
                popup->_left_button->click();
            return;
        }
        if (!interrupted) {
            if (auto* dialog = qobject_cast<QDialog*>(modal); dialog != nullptr && dialog != settings) {
                if (row.nested_file_chooser && qobject_cast<QFileDialog*>(dialog) == nullptr)
                    return;
                child = dialog;
                interrupted = true;
                since_interrupt.start();
                QTimer::singleShot(0, window.get(), [&] { row.interrupt(*window); });
            }
            return;
        }
        if (since_interrupt.elapsed() < 300)
            return;
        // Settled: look once, then end whatever still runs as the user would.
        poll.stop();
        settings_hidden = !settings->isVisible();
        child_shown_over_hidden_settings = child && child->isVisible() && !settings->isVisible();
        TrayMenu* tray = window->_tray_menu;
        quick_access_blocked = tray != nullptr && tray->isVisible() && QApplication::activeModalWidget() != nullptr
            && QApplication::activeModalWidget() != tray;
        if (tray != nullptr && tray->isVisible()) {
            // The user's click on the quick-access window's Settings button, as the window system brings it.
            const std::size_t before = window->count("_openAndShowSettingsDialog");
            QPushButton* button = tray->_settings_button;
            const QPoint at = button->mapTo(tray, button->rect().center());
            QTest::mouseClick(tray->windowHandle(), Qt::LeftButton, {}, at);
            settings_button_answered = window->count("_openAndShowSettingsDialog") > before;
        }
        // Then the dialogs it was opened from.
        for (QObject* up = child; up != nullptr && up != settings; up = up->parent()) {
            if (auto* dialog = qobject_cast<QDialog*>(up); dialog != nullptr && dialog->isVisible())
                dialog->reject();
        }
    });
    poll.start(5);
    row.open(*settings);
    ASSERT_TRUE(process_until([&] { return interrupted && !poll.isActive(); }));
    process_posted();

    EXPECT_TRUE(settings_hidden);
    EXPECT_FALSE(child_shown_over_hidden_settings) << "a modal dialog stayed on screen over the hidden window";
    EXPECT_FALSE(quick_access_blocked) << "the quick-access window is blocked by it";
    if (window->_tray_menu != nullptr) {
        EXPECT_TRUE(settings_button_answered) << "a click on the quick-access window's Settings button did nothing";
    }
    // Once the dialog is answered the same click works: the click above was refused by the dialog alone.
    TrayMenu* tray = window->_tray_menu;
    if (tray != nullptr && tray->isVisible()) {
        const std::size_t before = window->count("_openAndShowSettingsDialog");
        QPushButton* button = tray->_settings_button;
        QTest::mouseClick(tray->windowHandle(), Qt::LeftButton, {}, button->mapTo(tray, button->rect().center()));
        EXPECT_GT(window->count("_openAndShowSettingsDialog"), before) << "the click itself reaches the button";
    }
}

const auto TRAY_CLICK = [](RecordingMainWindow& w) { w._handleTrayIconTriggerReason(QSystemTrayIcon::Trigger); };
const auto OPEN_TRAY_HOTKEY = [](RecordingMainWindow& w) { w._onOpenTrayHotkeyPressed(); };
const auto TRACKER_FAILURE
    = [](RecordingMainWindow& w) { emit w._reconfigurationMenuRequired("Your system configuration has changed."); };
const auto PROFILE_EDITOR = [](SettingsDialog& s) { s._in_game_camera_settings_widget->_onNewProfile(); };
const auto CREDITS = [](SettingsDialog& s) { s._about_settings_widget->_showCredits(); };
const auto ENVIRONMENT_EDITOR = [](SettingsDialog& s) {
    s._game_connections_settings_widget->_device_emulation_setup_widget->_openAddCompatibilityEnvironmentDialog();
};
// The editor's Browse button, pressed once the editor runs.
const auto ENVIRONMENT_FOLDER_CHOOSER = [](SettingsDialog& s) {
    GameConnectionSetupWidget* setup = s._game_connections_settings_widget->_device_emulation_setup_widget;
    QTimer::singleShot(0, setup, [] {
        if (auto* editor = qobject_cast<AddCompatibilityEnvironmentDialog*>(QApplication::activeModalWidget()))
            editor->_browseLocation();
    });
    setup->_openAddCompatibilityEnvironmentDialog();
};
// Shown, not run: the page's Publish button returns at once and the preview blocks the rest of the program.
const auto UPLOAD_PREVIEW = [](SettingsDialog& s) {
    InGameCameraSettingsWidget* page = s._in_game_camera_settings_widget;
    page->updateUserUploadedCommunityProfileInfos({});
    page->_requestUploadProfileToCommunity();
    ASSERT_NE(page->_upload_preview_dialog, nullptr) << "a profile is selected";
};
const auto UPLOAD_PREVIEW_THUMBNAIL_CHOOSER = [](SettingsDialog& s) {
    UPLOAD_PREVIEW(s);
    ProfileUploadPreviewDialog* preview = s._in_game_camera_settings_widget->_upload_preview_dialog;
    ASSERT_NE(preview, nullptr);
    QTimer::singleShot(0, preview, [preview] { preview->_on_browse_thumbnail(); });
};

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowChildDialogTest,
    ::testing::Values(ChildDialogCase { "ProfileEditorTrayClick", PROFILE_EDITOR, TRAY_CLICK },
        ChildDialogCase { "ProfileEditorOpenTrayHotkey", PROFILE_EDITOR, OPEN_TRAY_HOTKEY },
        ChildDialogCase { "ProfileEditorTrackerFailure", PROFILE_EDITOR, TRACKER_FAILURE },
        ChildDialogCase { "CreditsTrayClick", CREDITS, TRAY_CLICK },
        ChildDialogCase { "CreditsTrackerFailure", CREDITS, TRACKER_FAILURE },
        ChildDialogCase { "EnvironmentEditorTrayClick", ENVIRONMENT_EDITOR, TRAY_CLICK },
        ChildDialogCase { "EnvironmentEditorOpenTrayHotkey", ENVIRONMENT_EDITOR, OPEN_TRAY_HOTKEY },
        ChildDialogCase { "EnvironmentFolderChooserTrayClick", ENVIRONMENT_FOLDER_CHOOSER, TRAY_CLICK, true },
        ChildDialogCase { "UploadPreviewTrayClick", UPLOAD_PREVIEW, TRAY_CLICK },
        ChildDialogCase { "UploadPreviewTrackerFailure", UPLOAD_PREVIEW, TRACKER_FAILURE },
        ChildDialogCase { "UploadPreviewThumbnailChooserTrayClick", UPLOAD_PREVIEW_THUMBNAIL_CHOOSER, TRAY_CLICK,
            true }),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
}   // namespace orvel_test
