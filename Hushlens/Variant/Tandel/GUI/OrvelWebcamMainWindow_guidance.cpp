// The eye-tracking overlay guide: at most one at a time, offered when the overlay is first switched on from the
// tray (with a don't-show-again box) and from the gaze overlay page's guide button (without).
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/GUI/FeatureGuidanceDialog.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/Variant/Tandel/GUI/OrvelWebcamMainWindow.h"
#include "Hushlens/Variant/Tandel/variant_ui_strings.h"

void OrvelWebcamMainWindow::_createAndShowEyeTrackingOverlayFeatureGuidanceDialog(bool first_time_activation_mode)
{
    if (_quitAsked())
        return;
    if (_eye_tracking_overlay_guidance_dialog) {
        _eye_tracking_overlay_guidance_dialog->show();
        _eye_tracking_overlay_guidance_dialog->raise();
        return;
    }
    auto* dialog = new FeatureGuidanceDialog(tr_global(VariantUIStrings::EYE_TRACKING_OVERLAY_GUIDANCE_WINDOW_TITLE()),
                                             first_time_activation_mode);
    _eye_tracking_overlay_guidance_dialog = dialog;
    connect(dialog, &FramelessCustomWindow::aboutToClose, this,
            &OrvelWebcamMainWindow::_onEyeTrackingOverlayAPIGuidanceDialogClosing);
    if (first_time_activation_mode)
        connect(dialog, &FeatureGuidanceDialog::aboutToCloseWithDontShowThisAgain, this,
                &OrvelWebcamMainWindow::_onEyeTrackingOverlayGuidanceDialogDontShowThisAgainRequested);
    // Each card goes under the heading, so the one added last is on top.
    dialog->addFeatureCardToTop(tr_global(VariantUIStrings::EYE_TRACKING_OVERLAY_GUIDANCE_HIDE_OVERLAY_TITLE()),
                                tr_global(VariantUIStrings::EYE_TRACKING_OVERLAY_GUIDANCE_HIDE_OVERLAY_DESCRIPTION()),
                                tr_global(VariantUIStrings::EYE_TRACKING_OVERLAY_GUIDANCE_HIDE_OVERLAY_BUTTON()),
                                ":/Icons/overlay_obs_gif.gif",
                                [this] { _onEyeTrackingOverlaySetupGuideButtonClicked(); }, true);
    dialog->addFeatureCardToTop(
        tr_global(VariantUIStrings::EYE_TRACKING_OVERLAY_GUIDANCE_VALUE_PROPOSITION_TITLE()),
        tr_global(VariantUIStrings::EYE_TRACKING_OVERLAY_GUIDANCE_VALUE_PROPOSITION_DESCRIPTION()),
        tr_global(VariantUIStrings::EYE_TRACKING_OVERLAY_GUIDANCE_VALUE_PROPOSITION_BUTTON()),
        ":/Icons/starcraft_gif.gif",
        [this] { _onCustomizeEyeTrackingOverlayOnSettingsButtonClicked(); }, false);
    dialog->setProperty("shadowEffectEnabled", false);
    // Fitted into a smaller screen, where the box under the cards would be out of reach.
    dialog->attemptShowNormalOnPrimary(1280, 790);
    dialog->raise();
}

void OrvelWebcamMainWindow::_onEyeTrackingOverlayGuidanceDialogDontShowThisAgainRequested()
{
    _user_settings_manager.setProperty(UserSettingsManager::EyeTrackingOverlayGuideShowAgain, orvel_json::Value(false));
}

void OrvelWebcamMainWindow::_onEyeTrackingOverlayAPIGuidanceDialogClosing()
{
    if (!_eye_tracking_overlay_guidance_dialog)
        return;
    _eye_tracking_overlay_guidance_dialog->deleteLater();
    _eye_tracking_overlay_guidance_dialog = nullptr;
}

void OrvelWebcamMainWindow::_onCustomizeEyeTrackingOverlayOnSettingsButtonClicked()
{
    if (_eye_tracking_overlay_guidance_dialog)
        _eye_tracking_overlay_guidance_dialog->close();
    _openAndShowSettingsDialog();
    if (_settingsDialog())
        _settingsDialog()->setCurrentTab(SettingsContentTabEnum::GazeOverlay);
}

bool OrvelWebcamMainWindow::_onGazeOverlayToggledOnTrayMenu(bool checked)
{
    const bool shown = MainWindow::_onGazeOverlayToggledOnTrayMenu(checked);
    if (shown && checked
        && main_window_store::stored_bool(_user_settings_manager, UserSettingsManager::EyeTrackingOverlayGuideShowAgain))
        _createAndShowEyeTrackingOverlayFeatureGuidanceDialog(true);
    return shown;
}
