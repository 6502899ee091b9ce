#include "Hushlens/GUI/QuickSetupDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPointer>
#include <QSignalSpy>
#include <QSvgWidget>
#include <QTest>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>
#include <string>
#include <tuple>
#include <vector>

#include "Common/GUI/BoxShadowPushButton.h"
#include "Common/GUI/CustomComboBox.h"
#include "Common/GUI/InfoBoxWidget.h"
#include "Common/GUI/ModifiableHotkeyWidget.h"
#include "Common/GUI/FramedBoxWidget.h"
#include "Common/GUI/IPEditWidget.h"
#include "Common/GUI/NextBackPushButton.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/VideoPreviewWidget.h"
#include "Common/GUI/WizardProgressBar.h"
#include "Hushlens/GUI/CameraConfigurationWidgets.h"
#include "Hushlens/GUI/FeatureGuidanceDialog.h"
#include "Hushlens/GUI/PrivacyInfoOverlayWidget.h"
#include "Hushlens/UIStrings.h"
#include "tests/Common/GUI/LogCapture.h"
#include "tests/Hushlens/GUI/QuickSetupFixture.h"

namespace {

// Every outward signal of the dialog as one line each, in emission order.
class QuickSetupDialogRecorder
{
public:
    explicit QuickSetupDialogRecorder(QuickSetupDialog& dialog)
    {
        const auto flag = [](bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); };
        QObject::connect(&dialog, &QuickSetupDialog::closePrivacyInfoOverlayRequested, &_context,
                         [this, flag](bool dont_show_again) { lines << "privacy " + flag(dont_show_again); });
        QObject::connect(&dialog, &QuickSetupDialog::calibrationCalled, &_context, [this] { lines << "calibration"; });
        QObject::connect(&dialog, &QuickSetupDialog::enableHotkeys, &_context,
                         [this, flag](bool enable) { lines << "hotkeys " + flag(enable); });
        QObject::connect(&dialog, &QuickSetupDialog::afterHiding, &_context, [this] { lines << "hidden"; });
        QObject::connect(&dialog, &QuickSetupDialog::requestTracking, &_context,
                         [this, flag](const TrackingRequest& request) {
            lines << "tracking " + flag(request.for_user_feedback) + flag(request.for_gaming)
                         + flag(request.show_overlay);
        });
        QObject::connect(&dialog, &QuickSetupDialog::saveModifiedSettings, &_context, [this] { lines << "save"; });
        QObject::connect(&dialog, &QuickSetupDialog::requestOpenGamesList, &_context, [this] { lines << "games"; });
        QObject::connect(dialog._panels._camera_setup_panel->cameraSetupWidgets(),
                         &CameraConfigurationWidgets::requestCameraPreview, &_context,
                         [this](const std::optional<DeviceConfig>& device) {
                             lines << "preview " + QString::fromStdString(device ? device->unique_id() : "none");
                         });
    }

    std::string joined() const { return lines.join(", ").toStdString(); }

    QStringList lines;

private:
    QObject _context;   // the connections end with the recorder
};

// Notes the widgets polished again: a style change that reaches a widget already polished.
class RepolishCounter : public QObject
{
public:
    RepolishCounter() { qApp->installEventFilter(this); }
    ~RepolishCounter() override { qApp->removeEventFilter(this); }

    // Class names, in order; only the widgets in `window` (a combo's popup is a window of its own).
    QStringList repolishedIn(const QWidget* window) const
    {
        QStringList names;
        for (const QPointer<QWidget>& widget : _repolished)
            if (widget && widget->window() == window)
                names << QString::fromLatin1(widget->metaObject()->className());
        return names;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->testAttribute(Qt::WA_WState_Polished))
                _repolished << widget;
        }
        return false;
    }

private:
    QList<QPointer<QWidget>> _repolished;
};

class QuickSetupDialogTest : public QuickSetupTest
{
protected:
    std::unique_ptr<QuickSetupDialog> make(bool show_privacy_info_once = false)
    {
        auto dialog = std::make_unique<QuickSetupDialog>(*localized, show_privacy_info_once);
        dialog->updateCamerasList(cameras());
        dialog->updateWithUserSettings(stored_tracker, stored_hotkeys);
        return dialog;
    }

    TrackerSettingsConfig stored_tracker = tracker(camera(webcam(), "SCREEN-1", 0.0, CameraPosition::Top));
    HotkeysSettingsConfig stored_hotkeys = hotkeys(key(10), key(11), key(12));
};

TEST_F(QuickSetupDialogTest, IsAFramelessWindowOfTheDefaultSizeWithItsTitleIconAndLogo)
{
    auto dialog = make();
    EXPECT_TRUE(dialog->isWindow());
    EXPECT_EQ(dialog->windowTitle(), "Orvel Eye Zevarez - Quick Setup");
    EXPECT_EQ(dialog->size(), QSize(1280, 720));
    EXPECT_FALSE(dialog->windowIcon().isNull());
    EXPECT_FALSE(dialog->isVisible());
    dialog->ensurePolished();
    EXPECT_EQ(dialog->minimumSize(), QSize(1120, 720));
    ASSERT_NE(dialog->productLogo(), nullptr);
    EXPECT_EQ(dialog->productLogo()->objectName(), "QuickSetupDialogProductLogo");
    EXPECT_EQ(dialog->productLogo()->parentWidget()->objectName(), "FramelessCustomWindowTitleBarAndCentralWidget");
    EXPECT_EQ(dialog->currentStepIndex(), 0);
    EXPECT_FALSE(dialog->isCalibrationOngoing());
    EXPECT_TRUE(dialog->quickSetupProcessIsOngoing());
}

TEST_F(QuickSetupDialogTest, TheContentColumnHoldsBarTitlesPanelsAndButtonsInOrder)
{
    auto dialog = make();
    QWidget* central = dialog->_panels.parentWidget();
    EXPECT_EQ(central->objectName(), "FramelessCustomWindowCentralWidget");
    auto* layout = qobject_cast<QVBoxLayout*>(central->layout());
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->count(), 6);
    EXPECT_EQ(layout->itemAt(0)->widget(), dialog->progressBar());
    EXPECT_EQ(layout->itemAt(0)->alignment(), Qt::AlignHCenter);
    EXPECT_EQ(layout->itemAt(1)->widget(), dialog->titles());
    EXPECT_NE(layout->itemAt(2)->spacerItem(), nullptr);
    EXPECT_EQ(layout->itemAt(3)->widget(), &dialog->_panels);
    EXPECT_NE(layout->itemAt(4)->spacerItem(), nullptr);
    EXPECT_EQ(layout->itemAt(5)->widget(), dialog->buttons());
    EXPECT_TRUE(dialog->progressBar()->sizePolicy().retainSizeWhenHidden());
}

TEST_F(QuickSetupDialogTest, NoSectionIsPolishedAgainWhileTheWizardIsBuiltAndShown)
{
    RepolishCounter counter;
    auto dialog = make(true);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    const QStringList repolished = counter.repolishedIn(dialog.get());
    EXPECT_TRUE(repolished.isEmpty()) << repolished.join(", ").toStdString();
}

TEST_F(QuickSetupDialogTest, TheResetAtConstructionSetsEverySectionToTheCameraStep)
{
    auto dialog = std::make_unique<QuickSetupDialog>(*localized, false);
    EXPECT_EQ(dialog->progressBar()->currentStep(), 0);
    EXPECT_EQ(dialog->titles()->titleLabel()->text(), "Choose Your Camera");
    EXPECT_EQ(dialog->_panels.currentWidget(), dialog->_panels._camera_setup_panel);
    EXPECT_FALSE(dialog->buttons()->_next_button->isEnabled());   // no camera chosen
    EXPECT_TRUE(dialog->buttons()->_previous_button->isHidden());
    EXPECT_EQ(dialog->progressBar()->stepButton(3)->text(), "Calibrate");
}

TEST_F(QuickSetupDialogTest, TheProgressRowHidesOnTheLastStepWithoutMovingTheContent)
{
    auto dialog = make();
    dialog->show();
    dialog->quickSetupIndex()->setPanelIndex(PanelIndex::RECENTER);
    QCoreApplication::processEvents();
    const QRect titles = dialog->titles()->geometry();
    const QRect panels = dialog->_panels.geometry();
    dialog->quickSetupIndex()->setPanelIndex(PanelIndex::DONE);
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog->progressBar()->isVisible());
    EXPECT_EQ(dialog->titles()->geometry(), titles);
    EXPECT_EQ(dialog->_panels.geometry(), panels);
    EXPECT_EQ(dialog->progressBar()->currentStep(), 5);
    dialog->quickSetupIndex()->previous();
    EXPECT_TRUE(dialog->progressBar()->isVisible());
}

TEST_F(QuickSetupDialogTest, AClickOnAReachedStepMovesTheWizardThere)
{
    auto dialog = make();
    dialog->show();
    dialog->quickSetupIndex()->setPanelIndex(PanelIndex::CAMERA_PLACEMENT);
    dialog->quickSetupIndex()->setPanelIndex(PanelIndex::CAMERA_TILT);
    QuickSetupDialogRecorder recorder(*dialog);
    QTest::mouseClick(dialog->progressBar()->stepButton(1), Qt::LeftButton);
    EXPECT_EQ(dialog->quickSetupIndex()->panelIndex(), PanelIndex::CAMERA_PLACEMENT);
    EXPECT_EQ(recorder.joined(), "tracking 000, hotkeys 0");
    EXPECT_EQ(dialog->progressBar()->currentStep(), 1);
}

struct HideCase
{
    const char* name;
    PanelIndex panel;
    bool escape;
    const char* emitted;
};

class QuickSetupDialogHideTest : public QuickSetupDialogTest, public ::testing::WithParamInterface<HideCase>
{
};

TEST_P(QuickSetupDialogHideTest, StopsTheWizardsTrackingUnlessDoneAndAnnouncesTheHide)
{
    auto dialog = make();
    dialog->show();
    dialog->quickSetupIndex()->setPanelIndex(GetParam().panel);
    QuickSetupDialogRecorder recorder(*dialog);
    if (GetParam().escape)
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
    else
        dialog->hide();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(recorder.joined(), GetParam().emitted);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuickSetupDialogHideTest, ::testing::Values(
    HideCase{"HiddenOnPlacement", PanelIndex::CAMERA_PLACEMENT, false, "tracking 000, hidden"},
    HideCase{"HiddenOnDone", PanelIndex::DONE, false, "hidden"},
    HideCase{"EscapeOnPlacement", PanelIndex::CAMERA_PLACEMENT, true, "tracking 000, hidden, tracking 000, hidden"},
    HideCase{"EscapeOnDone", PanelIndex::DONE, true, "hidden, hidden"}),
    [](const auto& info) { return std::string(info.param.name); });

// Escape ends a running capture of the recentre hotkey; the wizard stays where the user is. The same press reaches
// the window as well as the input module that captures it, in either order.
TEST_F(QuickSetupDialogTest, EscapeThatCancelsTheRecentreCaptureLeavesTheWizardOpen)
{
    for (const bool window_first : {true, false}) {
        SCOPED_TRACE(window_first ? "the window first" : "the capture first");
        auto dialog = make();
        dialog->show();
        dialog->quickSetupIndex()->setPanelIndex(PanelIndex::RECENTER);
        ModifiableHotkeyWidget* editor = dialog->_panels.recenterPanel()->_hotkey_widget;
        editor->beginCapture();
        ASSERT_TRUE(editor->inCaptureMode());
        QuickSetupDialogRecorder recorder(*dialog);

        const auto captured = [&] {
            editor->_onCapturedHotkeyReceived(
                corvane::input::CapturedInput{key(corvane::input::KEYBOARD_ESCAPE_NATIVE_CODE)});
        };
        if (!window_first)
            captured();
        QTest::keyClick(window_first ? static_cast<QWidget*>(editor) : dialog.get(), Qt::Key_Escape);
        if (window_first)
            captured();
        QCoreApplication::processEvents();

        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->quickSetupIndex()->panelIndex(), PanelIndex::RECENTER);
        EXPECT_FALSE(editor->inCaptureMode());
        EXPECT_EQ(editor->hotkeySpecification(), key(10));
        EXPECT_EQ(recorder.joined().find("hidden"), std::string::npos) << recorder.joined();

        // Once the capture is over, Escape closes the wizard again.
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible());
    }
}

// Escape held down to cancel the capture: its repeats are the same press, not a new request to close the wizard.
// A later press of its own still closes it.
struct HeldEscapeCase {
    const char* name;
    bool window_first;   // the window gets the press before the capture is delivered
    int repeats;
};
void PrintTo(const HeldEscapeCase& row, std::ostream* out)
{
    *out << row.name;
}
class QuickSetupDialogHeldEscapeTest : public QuickSetupDialogTest, public ::testing::WithParamInterface<HeldEscapeCase>
{
};

TEST_P(QuickSetupDialogHeldEscapeTest, RepeatsOfTheEscapeThatCancelledTheCaptureLeaveTheWizardOpen)
{
    auto dialog = make();
    dialog->show();
    dialog->quickSetupIndex()->setPanelIndex(PanelIndex::RECENTER);
    ModifiableHotkeyWidget* editor = dialog->_panels.recenterPanel()->_hotkey_widget;
    editor->beginCapture();
    ASSERT_TRUE(editor->inCaptureMode());
    const auto captured = [&] {
        editor->_onCapturedHotkeyReceived(
            corvane::input::CapturedInput{key(corvane::input::KEYBOARD_ESCAPE_NATIVE_CODE)});
    };
    const auto escape = [&](QEvent::Type type, bool auto_repeat) {
        QKeyEvent event(type, Qt::Key_Escape, Qt::NoModifier, QString(), auto_repeat);
        QApplication::sendEvent(dialog.get(), &event);
    };
    if (!GetParam().window_first)
        captured();
    escape(QEvent::KeyPress, false);
    if (GetParam().window_first)
        captured();
    QCoreApplication::processEvents();
    for (int i = 0; i < GetParam().repeats; ++i) {
        escape(QEvent::KeyRelease, true);
        escape(QEvent::KeyPress, true);
    }
    escape(QEvent::KeyRelease, false);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->quickSetupIndex()->panelIndex(), PanelIndex::RECENTER);
    EXPECT_EQ(editor->hotkeySpecification(), key(10));

    escape(QEvent::KeyPress, false);
    EXPECT_FALSE(dialog->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, QuickSetupDialogHeldEscapeTest, ::testing::Values(
    HeldEscapeCase{"WindowFirstOneRepeat", true, 1},
    HeldEscapeCase{"WindowFirstManyRepeats", true, 5},
    HeldEscapeCase{"CaptureFirstOneRepeat", false, 1},
    HeldEscapeCase{"CaptureFirstManyRepeats", false, 5}),
    [](const auto& info) { return std::string(info.param.name); });

struct CameraStepEnterCase {
    const char* name;
    bool phone;   // the phone app in manual mode and connected, whose IP field then shows
    bool in_ip_field;
};

class QuickSetupCameraStepEnterTest : public QuickSetupDialogTest,
                                      public ::testing::WithParamInterface<CameraStepEnterCase> {};

// Enter in the camera step's fields, once a camera is listed and its Preview Video button shows, starts no preview.
TEST_P(QuickSetupCameraStepEnterTest, EnterInAFieldStartsNoPreview)
{
    if (GetParam().phone)
        stored_tracker = tracker(camera(DeviceConfig(IOS_DEVICE_KZ_GUID, IOS_APP_DEVICE_FRIENDLY_NAME, true, "", false,
                                                     NetworkConnectionMode::Manual, NETWORK_TRACKER_DEFAULT_MANUAL_IP),
                                        "SCREEN-1"));
    auto dialog = make();
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    CameraConfigurationWidgets* set = dialog->_panels._camera_setup_panel->cameraSetupWidgets();
    if (GetParam().phone)
        set->setNetworkTrackerConnectionStatus(true);   // its button then starts a preview
    ASSERT_TRUE(set->_video_preview_widget->_video_button->isVisible());
    ASSERT_TRUE(set->_video_preview_widget->_video_button->isEnabled());
    QWidget* field = GetParam().in_ip_field ? static_cast<QWidget*>(set->_ip_edit_widget->findChild<QLineEdit*>())
                                            : static_cast<QWidget*>(set->_camera_combo);
    ASSERT_TRUE(field->isVisible());
    field->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(field->hasFocus());
    QuickSetupDialogRecorder recorder(*dialog);
    const PanelIndex step = dialog->quickSetupIndex()->panelIndex();

    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                         std::pair{Qt::Key_Enter, Qt::KeypadModifier}})
        QTest::keyClick(field, key, modifiers);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->quickSetupIndex()->panelIndex(), step) << "Enter pressed no Next, Back or Skip either";

    // A finished edit of an IP field stops a preview ("preview none"): that is the field's own.
    for (const QString& line : recorder.lines)
        EXPECT_TRUE(!line.startsWith("preview ") || line == "preview none") << recorder.joined();
    EXPECT_EQ(recorder.joined().find("save"), std::string::npos) << recorder.joined();
    EXPECT_TRUE(dialog->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, QuickSetupCameraStepEnterTest, ::testing::Values(
    CameraStepEnterCase{"CameraList", false, false},
    CameraStepEnterCase{"IpField", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuickSetupDialogTest, FinishingHidesTheWizardAndKeepsTheGamingRequest)
{
    auto dialog = make();
    dialog->show();
    dialog->quickSetupIndex()->setPanelIndex(PanelIndex::DONE);
    QuickSetupDialogRecorder recorder(*dialog);
    QTest::mouseClick(dialog->buttons()->_done_button, Qt::LeftButton);
    EXPECT_EQ(recorder.joined(), "games, hidden");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->quickSetupProcessIsOngoing());
}

// However the wizard is left on its last step, the clip there stops: a hidden wizard decodes nothing.
TEST_F(QuickSetupDialogTest, LeavingTheWizardOnItsLastStepStopsTheClip)
{
    struct Way
    {
        const char* name;
        std::function<void(QuickSetupDialog&)> leave;
    };
    const std::vector<Way> ways = {
        {"Done", [](QuickSetupDialog& d) { QTest::mouseClick(d.buttons()->_done_button, Qt::LeftButton); }},
        {"Finish", [](QuickSetupDialog& d) { QTest::mouseClick(d.buttons()->_skip_this_button, Qt::LeftButton); }},
        {"Escape", [](QuickSetupDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close", [](QuickSetupDialog& d) { d.close(); }},
        {"hide", [](QuickSetupDialog& d) { d.hide(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        auto dialog = make();
        dialog->show();
        dialog->quickSetupIndex()->setPanelIndex(PanelIndex::DONE);
        QMovie* clip = dialog->_panels.donePanel()->_gif_player_label->movie_for_testing();
        ASSERT_EQ(clip->state(), QMovie::Running);
        way.leave(*dialog);
        ASSERT_FALSE(dialog->isVisible());
        EXPECT_EQ(clip->state(), QMovie::NotRunning);
        EXPECT_EQ(clip->currentFrameNumber(), 0);
    }
}

TEST_F(QuickSetupDialogTest, NextOnACameraStepAsksForTheSaveBeforeTheNextStep)
{
    auto dialog = make();
    dialog->show();
    dialog->quickSetupIndex()->setPanelIndex(PanelIndex::CAMERA_TILT);
    QuickSetupDialogRecorder recorder(*dialog);
    QTest::mouseClick(dialog->buttons()->_next_button, Qt::LeftButton);
    EXPECT_EQ(recorder.joined(), "save, tracking 100, hotkeys 0");
    EXPECT_EQ(dialog->_panels.currentWidget(), dialog->_panels.calibrationPanel());
}

TEST_F(QuickSetupDialogTest, ClosingOnTheCameraStepSavesNoPhoneAppThatWasOnlyPicked)
{
    auto dialog = make();
    dialog->show();
    CameraConfigurationWidgets* camera = dialog->_panels._camera_setup_panel->cameraSetupWidgets();
    camera->_camera_combo->setCurrentIndex(1);   // the phone app, as the user picks it
    ASSERT_TRUE(dialog->getModifiedUserSettingsConfig().tracker_settings());
    QSignalSpy saves(dialog.get(), &QuickSetupDialog::saveModifiedSettings);
    dialog->close();   // the close button: the user backs out without "Save && Connect"
    QCoreApplication::processEvents();
    EXPECT_EQ(saves.count(), 0);
}

TEST_F(QuickSetupDialogTest, ReopenedOnTheCameraStepThePreviewSaveButtonAsksForTheSave)
{
    auto dialog = make();
    dialog->show();
    CameraConfigurationWidgets* camera = dialog->_panels._camera_setup_panel->cameraSetupWidgets();
    camera->_camera_combo->setCurrentIndex(1);
    dialog->close();
    QCoreApplication::processEvents();
    dialog->show();
    ASSERT_EQ(camera->_video_preview_widget->_video_button->text(),
              tr_global(UIStrings::PREVIEW_VIDEO_BUTTON_SAVE_TEXT()));
    QSignalSpy saves(dialog.get(), &QuickSetupDialog::saveModifiedSettings);
    camera->_video_preview_widget->_video_button->click();
    EXPECT_EQ(saves.count(), 1);
}

TEST_F(QuickSetupDialogTest, ACalibrationThatSucceedsComesBackOnTheRecentreStep)
{
    auto dialog = make();
    dialog->show();
    dialog->quickSetupIndex()->setPanelIndex(PanelIndex::CALIBRATION_START);
    QuickSetupDialogRecorder recorder(*dialog);
    emit dialog->buttons()->nextButtonClicked();
    EXPECT_TRUE(dialog->isCalibrationOngoing());
    dialog->hide();   // as the main window does before it opens the calibration
    EXPECT_TRUE(dialog->isCalibrationOngoing());
    dialog->setCalibrationSucceeded();
    EXPECT_EQ(dialog->quickSetupIndex()->panelIndex(), PanelIndex::RECENTER);
    dialog->showAfterCalibration();
    EXPECT_FALSE(dialog->isCalibrationOngoing());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(recorder.joined(), "calibration, tracking 000, hidden, tracking 101, hotkeys 1");
}

TEST_F(QuickSetupDialogTest, ACalibrationThatFailsEntersTheCalibrationStepAgain)
{
    auto dialog = make();
    dialog->show();
    dialog->quickSetupIndex()->setPanelIndex(PanelIndex::CALIBRATION_START);
    dialog->quickSetupIndex()->onNextButtonClicked();
    dialog->hide();
    QuickSetupDialogRecorder recorder(*dialog);
    dialog->showAfterCalibration();
    EXPECT_EQ(recorder.joined(), "tracking 100, hotkeys 0");
    EXPECT_EQ(dialog->quickSetupIndex()->panelIndex(), PanelIndex::CALIBRATION_START);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isCalibrationOngoing());
}

TEST_F(QuickSetupDialogTest, ASuccessReportedOnAnotherStepChangesNothing)
{
    auto dialog = make();
    dialog->quickSetupIndex()->setPanelIndex(PanelIndex::CAMERA_TILT);
    QuickSetupDialogRecorder recorder(*dialog);
    dialog->setCalibrationSucceeded();
    EXPECT_EQ(recorder.joined(), "");
    EXPECT_EQ(dialog->quickSetupIndex()->panelIndex(), PanelIndex::CAMERA_TILT);
}

TEST_F(QuickSetupDialogTest, ResetClearsTheCalibrationMarkAndGoesBackToTheStart)
{
    auto dialog = make();
    dialog->quickSetupIndex()->setPanelIndex(PanelIndex::CALIBRATION_START);
    dialog->quickSetupIndex()->onNextButtonClicked();
    ASSERT_TRUE(dialog->isCalibrationOngoing());
    QuickSetupDialogRecorder recorder(*dialog);
    dialog->resetToStart();
    EXPECT_FALSE(dialog->isCalibrationOngoing());
    EXPECT_EQ(recorder.joined(), "tracking 000, hotkeys 0");   // hidden: no preview
    EXPECT_EQ(dialog->progressBar()->currentStep(), 0);
    EXPECT_FALSE(dialog->progressBar()->stepButton(3)->isEnabled());
}

TEST_F(QuickSetupDialogTest, ShownOnTheCameraStepItAsksForThePreviewOfTheSelectedCamera)
{
    auto dialog = make();
    QuickSetupDialogRecorder recorder(*dialog);
    dialog->show();
    EXPECT_EQ(recorder.joined(), "preview SYN-WEBCAM-0001");
    recorder.lines.clear();
    dialog->quickSetupIndex()->setPanelIndex(PanelIndex::CAMERA_PLACEMENT);
    dialog->quickSetupIndex()->previous();
    // Leaving the step hides the preview, which asks for it to stop; coming back, the preview check runs with the
    // step change, before the controller's request and hotkey state.
    EXPECT_EQ(recorder.joined(),
              "preview none, tracking 000, hotkeys 0, preview SYN-WEBCAM-0001, tracking 000, hotkeys 0");
}

TEST_F(QuickSetupDialogTest, WithoutACameraNoPreviewIsAskedFor)
{
    auto dialog = std::make_unique<QuickSetupDialog>(*localized, false);
    dialog->updateWithUserSettings(tracker(camera(DeviceConfig("", "", true, "", false, NetworkConnectionMode::Hotspot,
                                                               NETWORK_TRACKER_DEFAULT_MANUAL_IP))),
                                   stored_hotkeys);
    QuickSetupDialogRecorder recorder(*dialog);
    dialog->show();
    EXPECT_EQ(recorder.joined(), "");
}

TEST_F(QuickSetupDialogTest, ThePrivacyNoteHoldsThePreviewBackUntilItIsClosed)
{
    auto dialog = make(true);
    ASSERT_NE(dialog->privacyInfoOverlay(), nullptr);
    EXPECT_EQ(dialog->privacyInfoOverlay()->parentWidget(), dialog.get());
    QuickSetupDialogRecorder recorder(*dialog);
    dialog->show();
    EXPECT_EQ(recorder.joined(), "");

    dialog->privacyInfoOverlay()->findChild<QCheckBox*>()->setChecked(true);
    QPointer<PrivacyInfoOverlayWidget> overlay = dialog->privacyInfoOverlay();
    emit overlay->closeClicked();
    EXPECT_EQ(recorder.joined(), "privacy 1, preview SYN-WEBCAM-0001");
    EXPECT_EQ(dialog->privacyInfoOverlay(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(overlay.isNull());

    dialog->closePrivacyInfoOverlay();   // a second close does nothing
    EXPECT_EQ(dialog->privacyInfoOverlay(), nullptr);
}

TEST_F(QuickSetupDialogTest, ThePrivacyNoteCoversTheCentralWidgetAfterEveryResize)
{
    auto dialog = make(true);
    dialog->show();
    dialog->resize(1400, 800);
    QCoreApplication::processEvents();
    ASSERT_NE(dialog->privacyInfoOverlay(), nullptr);
    EXPECT_EQ(dialog->privacyInfoOverlay()->geometry(), dialog->centralWidgetGeometry());
    EXPECT_EQ(dialog->privacyInfoOverlay()->size(), dialog->_panels.parentWidget()->size());
}

TEST_F(QuickSetupDialogTest, TheMainWindowsCloseOfTheNoteInsideTheSignalLeavesNothingToClose)
{
    auto dialog = make(true);
    dialog->show();
    QuickSetupDialog* raw = dialog.get();
    QObject::connect(raw, &QuickSetupDialog::closePrivacyInfoOverlayRequested, raw,
                     [raw] { raw->closePrivacyInfoOverlay(); });
    QuickSetupDialogRecorder recorder(*dialog);
    emit dialog->privacyInfoOverlay()->closeClicked();
    EXPECT_EQ(recorder.joined(), "privacy 0, preview SYN-WEBCAM-0001");
    EXPECT_EQ(dialog->privacyInfoOverlay(), nullptr);
}

TEST_F(QuickSetupDialogTest, AResetWhileHiddenStartsNoPreviewButTheShowDoes)
{
    auto dialog = make();
    dialog->quickSetupIndex()->setPanelIndex(PanelIndex::CAMERA_TILT);
    QuickSetupDialogRecorder recorder(*dialog);
    dialog->resetToStart();
    EXPECT_EQ(recorder.joined().find("preview SYN"), std::string::npos);
    dialog->show();
    EXPECT_EQ(recorder.lines.last(), "preview SYN-WEBCAM-0001");
}

TEST_F(QuickSetupDialogTest, TheFeedsReachTheirPanels)
{
    auto dialog = make();
    dialog->show();
    dialog->quickSetupIndex()->setPanelIndex(PanelIndex::CALIBRATION_START);
    QSignalSpy requests(dialog->_panels.calibrationPanel(), &QuickSetupCalibrationPanel::nextButtonEnabledRequested);
    dialog->setMainScreenAvailable(false);
    ASSERT_EQ(requests.count(), 1);
    corvane::oculith::HeadPose pose;
    pose.is_lost = false;
    dialog->updateTracking(pose, corvane::oculith::PersonModel{});
    EXPECT_EQ(dialog->trackingUpdateCount(), 1);
    EXPECT_EQ(dialog->_panels._camera_setup_panel->cameraSetupWidgets()->camerasList().size(), 2u);
}

// ---- the settings the wizard reports ----

TEST_F(QuickSetupDialogTest, NothingChangedReportsNoGroup)
{
    auto dialog = make();
    const SettingsConfig modified = dialog->getModifiedUserSettingsConfig();
    EXPECT_TRUE(modified.is_empty());
}

TEST_F(QuickSetupDialogTest, AChangedPlacementReportsTheStoredTrackerWithTheNewCameraOnly)
{
    auto dialog = make();
    dialog->_panels.cameraPlacement()->updateWithUserSettings(
        camera(webcam(), "SCREEN-2", 0.0, CameraPosition::Bottom));
    const SettingsConfig modified = dialog->getModifiedUserSettingsConfig();
    ASSERT_TRUE(modified.tracker_settings().has_value());
    EXPECT_EQ(*modified.tracker_settings(), stored_tracker.with_camera_settings(
                                                camera(webcam(), "SCREEN-2", 0.0, CameraPosition::Bottom)));
    EXPECT_FALSE(modified.hotkeys_settings().has_value());
    EXPECT_FALSE(modified.system_settings().has_value());
}

TEST_F(QuickSetupDialogTest, AChangedRecentreHotkeyKeepsTheActionsOtherSlots)
{
    auto dialog = make();
    dialog->_panels.recenterPanel()->_hotkey_widget->setHotkeySpecification(key(99));
    const SettingsConfig modified = dialog->getModifiedUserSettingsConfig();
    EXPECT_FALSE(modified.tracker_settings().has_value());
    ASSERT_TRUE(modified.hotkeys_settings().has_value());
    EXPECT_EQ(modified.hotkeys_settings()->quick_recalibration_hotkeys(),
              HotkeyActionHotkeys(key(99), key(11), key(12)));
    EXPECT_EQ(modified.hotkeys_settings()->toggle_privacy_view_hotkeys(),
              stored_hotkeys.toggle_privacy_view_hotkeys());
}

// A setting stored elsewhere while a step holds a choice not yet confirmed: the wizard shows the new value and
// keeps the choice in the other fields, and reports it; a new value of the very field chosen wins.
struct WizardChangeBesideChoiceCase {
    const char* name;
    std::function<void(QuickSetupDialog&)> choose;
    std::function<CameraSettingsConfig(const CameraSettingsConfig&)> store_elsewhere;
    std::function<CameraSettingsConfig(const CameraSettingsConfig& chosen, const CameraSettingsConfig& stored)> shown;
};

void PrintTo(const WizardChangeBesideChoiceCase& row, std::ostream* out) { *out << row.name; }

class QuickSetupDialogChangeBesideChoiceTest : public QuickSetupDialogTest,
                                               public ::testing::WithParamInterface<WizardChangeBesideChoiceCase> {};

TEST_P(QuickSetupDialogChangeBesideChoiceTest, ShowsTheChangeAndKeepsTheChoice)
{
    const WizardChangeBesideChoiceCase& c = GetParam();
    auto dialog = make();
    dialog->show();
    c.choose(*dialog);
    const CameraSettingsConfig chosen = dialog->_panels.getUserSettingsConfig().first;
    ASSERT_NE(chosen, *stored_tracker.camera_settings());
    const CameraSettingsConfig stored = c.store_elsewhere(*stored_tracker.camera_settings());

    dialog->updateWithUserSettings(stored_tracker.with_camera_settings(stored), stored_hotkeys);
    const CameraSettingsConfig expected = c.shown(chosen, stored);
    EXPECT_EQ(dialog->_panels.getUserSettingsConfig().first, expected);
    const SettingsConfig modified = dialog->getModifiedUserSettingsConfig();
    if (expected == stored) {
        EXPECT_TRUE(modified.is_empty());
    } else {
        ASSERT_TRUE(modified.tracker_settings().has_value());
        EXPECT_EQ(modified.tracker_settings()->camera_settings(), expected);
    }
}

const double CHOSEN_TILT = 20.0;

void _choose_tilt(QuickSetupDialog& dialog)
{
    QuickSetupCameraTiltPanel* panel = dialog._panels.cameraTilt();
    for (int index = 0; index < 8; ++index) {
        panel->select(index);
        if (panel->getTiltSelectionSettingsConfig() == CHOSEN_TILT)
            return;
    }
    ADD_FAILURE() << "no tilt choice of " << CHOSEN_TILT << " degrees";
}

void _choose_bottom(QuickSetupDialog& dialog)
{
    // The placement step reads the screen and the position only.
    const CameraSettingsConfig shown = dialog._panels.getUserSettingsConfig().first;
    dialog._panels.cameraPlacement()->updateWithUserSettings(shown.with_camera_position(CameraPosition::Bottom));
}

CameraSettingsConfig _mirrored(const CameraSettingsConfig& camera)
{
    const DeviceConfig& d = camera.device();
    return camera.with_device(DeviceConfig(d.unique_id(), d.friendly_name(), d.exclusive_control(), d.format(),
                                           !d.mirror(), d.ios_device_connection_mode(), d.ios_device_manual_ip()));
}

INSTANTIATE_TEST_SUITE_P(Changes, QuickSetupDialogChangeBesideChoiceTest, ::testing::Values(
    WizardChangeBesideChoiceCase { "AMirrorFlipBesideATiltChoice", _choose_tilt, _mirrored,
        [](const CameraSettingsConfig& chosen, const CameraSettingsConfig&) { return _mirrored(chosen); } },
    WizardChangeBesideChoiceCase { "AMirrorFlipBesideAPlacementChoice", _choose_bottom, _mirrored,
        [](const CameraSettingsConfig& chosen, const CameraSettingsConfig&) { return _mirrored(chosen); } },
    WizardChangeBesideChoiceCase { "ANewPlacementBesideATiltChoice", _choose_tilt,
        [](const CameraSettingsConfig& c) { return c.with_camera_position(CameraPosition::Bottom); },
        [](const CameraSettingsConfig& chosen, const CameraSettingsConfig&) {
            return chosen.with_camera_position(CameraPosition::Bottom);
        } },
    WizardChangeBesideChoiceCase { "ANewTiltOverATiltChoice", _choose_tilt,
        [](const CameraSettingsConfig& c) { return c.with_camera_tilt(-20.0); },
        [](const CameraSettingsConfig&, const CameraSettingsConfig& stored) { return stored; } }),
    [](const ::testing::TestParamInfo<WizardChangeBesideChoiceCase>& info) { return std::string(info.param.name); });

// Closing the wizard confirms nothing: a hidden wizard shows what is stored, not the choices it held.
TEST_F(QuickSetupDialogTest, AHiddenWizardShowsTheStoreWhole)
{
    auto dialog = make();
    dialog->show();
    _choose_tilt(*dialog);
    dialog->hide();
    const CameraSettingsConfig stored = _mirrored(*stored_tracker.camera_settings());
    dialog->updateWithUserSettings(stored_tracker.with_camera_settings(stored), stored_hotkeys);
    EXPECT_EQ(dialog->_panels.getUserSettingsConfig().first, stored);
    EXPECT_TRUE(dialog->getModifiedUserSettingsConfig().is_empty());
}

// The pages the steps build late show the stored settings, so walking through them changes nothing, and an edit
// on one still reaches the save request.
TEST_F(QuickSetupDialogTest, PagesBuiltByTheStepsShowTheStoredSettings)
{
    auto dialog = make();
    EXPECT_FALSE(dialog->_panels.isPanelBuilt(PanelIndex::RECENTER));
    dialog->show();
    for (int step = 1; step < PANEL_COUNT; ++step)
        dialog->quickSetupIndex()->setPanelIndex(*panelIndexFromInt(step));
    EXPECT_TRUE(dialog->getModifiedUserSettingsConfig().is_empty());
    dialog->quickSetupIndex()->setPanelIndex(PanelIndex::RECENTER);
    QuickSetupDialogRecorder recorder(*dialog);
    dialog->_panels.recenterPanel()->_hotkey_widget->setHotkeySpecification(key(99));
    EXPECT_EQ(recorder.joined(), "save");
}

TEST_F(QuickSetupDialogTest, AnyTiltDifferenceCountsAsAChange)
{
    stored_tracker = tracker(camera(webcam(), "SCREEN-1", 0.000001, CameraPosition::Top));
    auto dialog = make();
    // Not a supported value: shown as the middle choice, so the report carries 0 degrees.
    const SettingsConfig modified = dialog->getModifiedUserSettingsConfig();
    ASSERT_TRUE(modified.tracker_settings().has_value());
    EXPECT_DOUBLE_EQ(modified.tracker_settings()->camera_settings()->camera_tilt(), 0.0);

    dialog->updateWithUserSettings(tracker(camera(webcam(), "SCREEN-1", 20.0)), stored_hotkeys);
    dialog->_panels.cameraTilt()->select(0);
    const SettingsConfig tilted = dialog->getModifiedUserSettingsConfig();
    ASSERT_TRUE(tilted.tracker_settings().has_value());
    EXPECT_DOUBLE_EQ(tilted.tracker_settings()->camera_settings()->camera_tilt(), -20.0);
}

TEST_F(QuickSetupDialogTest, AReportBeforeAnyFillIsEmptyAndWarns)
{
    LogCapture log;
    QuickSetupDialog dialog(*localized, false);
    const SettingsConfig modified = dialog.getModifiedUserSettingsConfig();
    EXPECT_TRUE(modified.is_empty());
    EXPECT_NE(log.text().find("QuickSetupDialog.getModifiedUserSettingsConfig: called before updateWithUserSettings"),
              std::string::npos)
        << log.text();
}

TEST_F(QuickSetupDialogTest, TheStyleRefreshKeepsTheContentPolished)
{
    auto dialog = make();
    dialog->show();
    QWidget* central = dialog->_panels.parentWidget();
    dialog->refreshDynamicStyle();
    EXPECT_EQ(central->objectName(), "FramelessCustomWindowCentralWidget");
    EXPECT_TRUE(central->testAttribute(Qt::WA_WState_Polished));
}

// The texts of the wizard's keys, as the wizard shows them.
struct WizardTextCase
{
    const char* key;
    const char* text;
};

class QuickSetupTextsTest : public ::testing::TestWithParam<WizardTextCase>
{
};

TEST_P(QuickSetupTextsTest, TheTableSaysTheWizardsText)
{
    orvel_test::ensure_thin_windows_info();
    EXPECT_EQ(UIStrings::text(GetParam().key).toStdString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuickSetupTextsTest, ::testing::Values(
    WizardTextCase{"QUICK_SETUP_CAMERA_SETUP_PROGRESS_TITLE", "Choose Camera"},
    WizardTextCase{"QUICK_SETUP_CAMERA_PLACEMENT_PROGRESS_TITLE", "Position Camera"},
    WizardTextCase{"QUICK_SETUP_CAMERA_TILT_PROGRESS_TITLE", "Adjust Tilt"},
    WizardTextCase{"QUICK_SETUP_CALIBRATION_PROGRESS_TITLE", "Calibrate"},
    WizardTextCase{"QUICK_SETUP_RECENTER_PROGRESS_TITLE", "Recenter Tracking"},
    WizardTextCase{"QUICK_SETUP_DONE_PROGRESS_TITLE", "Done"},
    WizardTextCase{"QUICK_SETUP_CAMERA_SETUP_TITLE", "Choose Your Camera"},
    WizardTextCase{"QUICK_SETUP_CAMERA_SETUP_SUBTITLE", "Select the camera you want to use for tracking."},
    WizardTextCase{"QUICK_SETUP_CAMERA_PLACEMENT_TITLE", "Position Camera"},
    WizardTextCase{"QUICK_SETUP_CAMERA_TILT_TITLE", "Adjust Camera Tilt"},
    WizardTextCase{"QUICK_SETUP_CALIBRATION_TITLE", "Start Calibration"},
    WizardTextCase{"QUICK_SETUP_CALIBRATION_SUBTITLE", "Follow the instructions on the next screen to calibrate."},
    WizardTextCase{"QUICK_SETUP_RECENTER_TITLE", "Recenter Tracking"},
    WizardTextCase{"QUICK_SETUP_DONE_TITLE", "\u2705 Zevarez Is Ready!"},
    WizardTextCase{"VIDEO_INPUT_TITTLE", "Device"},
    WizardTextCase{"VIDEO_SELECTION_ACCESS_TOOLTIP_TITLE", "Camera Access"},
    WizardTextCase{"VIDEO_SELECTION_RESOLUTION_AND_FRAMERATE_TOOLTIP_TITLE", "Resolution & Framerate"},
    WizardTextCase{"MIRROR_VIDEO_LABEL", "Revert Mirroring"},
    WizardTextCase{"NETWORK_CONNECTION_MODE", "Device Connection Method"},
    WizardTextCase{"NETWORK_DEVICE_IP_ADDRESS", "IP Address"},
    WizardTextCase{"CAMERA_PLACEMENT_TITTLE", "Main Display & Camera Placement"},
    WizardTextCase{"QUICK_SETUP_UNSUPPORTED_DISPLAY_SHORT_TOOLTIP", "Unsupported display size"},
    WizardTextCase{"QUICK_SETUP_DOWN_TILT_TITLE", "Down tilt"},
    WizardTextCase{"QUICK_SETUP_DOWN_TILT_DESCRIPTION", "-20 degrees"},
    WizardTextCase{"QUICK_SETUP_ZERO_TILT_TITLE", "No tilt"},
    WizardTextCase{"QUICK_SETUP_ZERO_TILT_DESCRIPTION", "0 degrees"},
    WizardTextCase{"QUICK_SETUP_UP_TILT_TITLE", "Up tilt"},
    WizardTextCase{"QUICK_SETUP_UP_TILT_DESCRIPTION", "20 degrees"},
    WizardTextCase{"KEYMAP_QUICK_RECALIBRATION", "Recenter Tracking (while held)"},
    WizardTextCase{"HOTKEY_NONE_CLICK_TO_ASSIGN", "CLICK TO ASSIGN A HOTKEY"},
    WizardTextCase{"QUICK_SETUP_RECENTER_TRY_IT_NOW", "Press and hold hotkey"},
    WizardTextCase{"QUICK_SETUP_BACK_BUTTON", "Back"},
    WizardTextCase{"QUICK_SETUP_NEXT_BUTTON", "Next"},
    WizardTextCase{"QUICK_SETUP_START_BUTTON", "Start"},
    WizardTextCase{"QUICK_SETUP_SKIP_THIS_BUTTON", "Skip this"},
    WizardTextCase{"QUICK_SETUP_DONE_BUTTON", "View Game Setup Guides"},
    WizardTextCase{"QUICK_SETUP_DONE_SKIP_BUTTON", "Finish"}),
    [](const auto& info) { return std::string(info.param.key); });

TEST(TrackingRequestTest, ComparesByItsThreeFlags)
{
    EXPECT_EQ((TrackingRequest{true, false, true}), trackingRequestOf(PanelIndex::RECENTER));
    EXPECT_NE((TrackingRequest{true, false, false}), (TrackingRequest{true, false, true}));
    EXPECT_EQ(TrackingRequest{}, (TrackingRequest{false, false, false}));
}


// ---- the camera step as the user sees it, at the wizard's 1280 x 720 --------------------------------------------

struct CameraStepCase {
    const char* name;
    bool phone;
    NetworkConnectionMode mode;
};

class QuickSetupCameraStepLookTest : public QuickSetupDialogTest, public ::testing::WithParamInterface<CameraStepCase>
{
};

QRect _in_dialog(const QWidget* widget, const QWidget* dialog)
{
    return QRect(widget->mapTo(dialog, QPoint(0, 0)), widget->size());
}

TEST_P(QuickSetupCameraStepLookTest, EverythingStandsInsideItsBoxAndAboveTheButtons)
{
    const DeviceConfig device =
        GetParam().phone ? DeviceConfig(IOS_DEVICE_KZ_GUID, IOS_APP_DEVICE_FRIENDLY_NAME, true, "", false,
                                        GetParam().mode, NETWORK_TRACKER_DEFAULT_MANUAL_IP)
                         : webcam();
    stored_tracker = tracker(camera(device, "SCREEN-1", 0.0, CameraPosition::Top));
    auto dialog = make();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QTest::qWait(20);
    ASSERT_EQ(dialog->size(), QSize(1280, 720));

    QuickSetupCameraSetupPanel* panel = dialog->_panels._camera_setup_panel;
    VideoPreviewWidget* preview = panel->cameraSetupWidgets()->_video_preview_widget;
    const QRect box = _in_dialog(panel->videoSelectionBox(), dialog.get());
    const QRect video = _in_dialog(preview, dialog.get());
    EXPECT_TRUE(box.contains(video)) << "box ends at " << box.bottom() << ", preview at " << video.bottom();
    EXPECT_GE(box.bottom() - video.bottom(), 16) << "the box's bottom padding stays";
    if (GetParam().phone) {
        ASSERT_TRUE(preview->_ios_help_box->isVisible());
        EXPECT_TRUE(video.contains(_in_dialog(preview->_ios_help_box, dialog.get())))
            << "the phone app's help lies inside the preview";
    }

    int last_bottom = box.bottom();
    for (RowBoxWidget* row : panel->findChildren<RowBoxWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!row->isVisible())
            continue;
        const QRect rect = _in_dialog(row, dialog.get());
        EXPECT_GT(rect.top(), last_bottom) << "rows follow the box and each other without overlap";
        last_bottom = rect.bottom();
    }
    const QWidget* next = dialog->findChild<QWidget*>("NextButton");
    ASSERT_NE(next, nullptr);
    EXPECT_LT(last_bottom, _in_dialog(next, dialog.get()).top());
    EXPECT_LT(_in_dialog(next, dialog.get()).bottom(), dialog->height());
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, QuickSetupCameraStepLookTest,
    ::testing::Values(CameraStepCase{"Webcam", false, NetworkConnectionMode::Hotspot},
                      CameraStepCase{"PhoneOverHotspot", true, NetworkConnectionMode::Hotspot},
                      CameraStepCase{"PhoneByAddress", true, NetworkConnectionMode::Manual}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- every step in a tile: a tiling window manager gives the window a size below its minimum --------------------

struct TileCase {
    const char* name;
    QSize size;
};

class QuickSetupTileLookTest : public QuickSetupDialogTest,
                               public ::testing::WithParamInterface<std::tuple<PanelIndex, TileCase>>
{
};

// The label's words as it lays them out: wrapped to its width when it wraps, one line per break otherwise.
QSizeF _subtitle_text_size(const QLabel* label)
{
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setDocumentMargin(0);
    document.setHtml(label->text());
    document.setTextWidth(label->wordWrap() ? label->contentsRect().width() : -1);
    return QSizeF(document.idealWidth(), document.size().height());
}

TEST_P(QuickSetupTileLookTest, TheTextsStayInsideAndNothingLiesOverTheButtons)
{
    const PanelIndex panel = std::get<0>(GetParam());
    const QSize size = std::get<1>(GetParam()).size;
    auto dialog = make();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->quickSetupIndex()->setPanelIndex(panel);
    // As the window manager does it: the window's minimum is not asked.
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
        dialog->windowHandle(), QRect(dialog->windowHandle()->position(), size));
    QTest::qWait(20);
    ASSERT_EQ(dialog->size(), size);
    const QRect window = dialog->rect();

    const QLabel* subtitle = dialog->titles()->subtitleLabel();
    const QRect subtitle_rect = _in_dialog(subtitle, dialog.get());
    const QSizeF text = _subtitle_text_size(subtitle);
    EXPECT_GE(subtitle_rect.left(), 0);
    EXPECT_LE(subtitle_rect.right(), window.right());
    EXPECT_LE(text.width(), subtitle->contentsRect().width()) << "the subtitle's lines are cut at the sides";
    EXPECT_LE(text.height(), subtitle->contentsRect().height()) << "the subtitle's last lines are cut";

    const WizardProgressBar* bar = dialog->progressBar();
    if (bar->isVisible()) {
        const QRect bar_rect = _in_dialog(bar, dialog.get());
        EXPECT_TRUE(window.contains(bar_rect)) << "the bar spans " << bar_rect.left() << " to " << bar_rect.right();
        EXPECT_EQ(bar->width(), std::min(900, dialog->titles()->width())) << "the bar spans the content up to 900 px";
        EXPECT_LE(bar_rect.bottom(), subtitle_rect.top());
        for (const int uid : bar->stepUids()) {
            const WizardStepButton* step = bar->stepButton(uid);
            const QRect step_rect = _in_dialog(step, dialog.get());
            EXPECT_TRUE(bar_rect.contains(step_rect)) << "step " << uid << " spans " << step_rect.left() << " to "
                                                      << step_rect.right();
            EXPECT_GE(step->circle()->width(), step->circle()->height()) << "step " << uid << "'s disc is whole";
            const QString shown = step->shownTitle();
            EXPECT_TRUE(shown == step->text() || shown.endsWith(QChar(0x2026))) << shown.toStdString();
            EXPECT_LE(step->fontMetrics().horizontalAdvance(shown), step->width()) << shown.toStdString();
        }
    }

    const QRect panels = _in_dialog(&dialog->_panels, dialog.get());
    const QRect buttons = _in_dialog(dialog->buttons(), dialog.get());
    EXPECT_LE(_in_dialog(dialog->titles(), dialog.get()).bottom(), panels.top()) << "the titles run into the page";
    EXPECT_LT(panels.bottom(), buttons.top()) << "the page runs into the buttons";
    EXPECT_TRUE(window.contains(buttons));
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, QuickSetupTileLookTest,
    ::testing::Combine(::testing::Values(PanelIndex::CAMERA_SETUP, PanelIndex::CAMERA_PLACEMENT,
                                         PanelIndex::CAMERA_TILT, PanelIndex::CALIBRATION_START,
                                         PanelIndex::RECENTER, PanelIndex::DONE),
                       ::testing::Values(TileCase{"ThirdOf1920", QSize(640, 1060)},
                                         TileCase{"HalfOf1366", QSize(683, 720)},
                                         TileCase{"OwnSize", QSize(1280, 720)})),
    [](const auto& info) {
        return "Step" + std::to_string(static_cast<int>(std::get<0>(info.param))) + "_"
               + std::get<1>(info.param).name;
    });

}   // namespace
