// The online account: the service's statuses brought to the GUI thread and routed to the sign-in window, the tray
// menu's account line and the sign-in analytics; e-mail and browser sign-in, cancel, sign-out and the window's links.
#include <QEvent>
#include <QMetaObject>
#include <QWindow>

#include "Common/GUI/WaylandHideGate.h"
#include "Common/GUI/X11WindowState.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/GUI/FirstExposureWatcher.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/Info.h"
#include "Hushlens/Variant/Tandel/GUI/OrvelWebcamMainWindowStandalone.h"
#include "Hushlens/Variant/Tandel/GUI/VimraTrayMenu.h"

namespace {

using corvane::user_auth::UserAuthStatus;

// Calls back whenever the watched window is shown; it never consumes the event.
class TrayMenuShownWatch : public QObject
{
public:
    TrayMenuShownWatch(QObject* watched, std::function<void()> on_shown)
        : QObject(watched)
        , _on_shown(std::move(on_shown))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent())
            _on_shown();
        return false;
    }

private:
    std::function<void()> _on_shown;
};

// "app-channel" replaces an entry already there, in its place.
AnalyticsProperties _withAppChannel(AnalyticsProperties properties)
{
    static const std::string KEY = "app-channel";
    for (auto& [key, value] : properties) {
        if (key == KEY) {
            value = std::string("Stripe");
            return properties;
        }
    }
    properties.emplace_back(KEY, std::string("Stripe"));
    return properties;
}

}   // namespace

QString OrvelWebcamMainWindowStandalone::_signedInUserEmail() const
{
    if (!_user_authentication_manager)
        return QString();
    const std::optional<corvane::user_auth::AuthenticatedUserInfo> user = _user_authentication_manager->current_user_info();
    return user.has_value() ? QString::fromStdString(user->email) : QString();
}

void OrvelWebcamMainWindowStandalone::_forwardUserAuthenticationStatusFromService(UserAuthStatus status)
{
    Logger::logd("OrvelWebcamMainWindowStandalone._forwardUserAuthenticationStatusFromService:",
                 corvane::user_auth::user_auth_status_name(status));
    emit UserAuthenticationStatusChanged(status);
}

void OrvelWebcamMainWindowStandalone::_onSignInStatusChanged(UserAuthStatus status)
{
    Logger::logd("OrvelWebcamMainWindowStandalone._onSignInStatusChanged:",
                 corvane::user_auth::user_auth_status_name(status));
    const QString email = _signedInUserEmail();

    const bool dialog_existed = static_cast<bool>(_user_authentication_dialog);
    if (status != UserAuthStatus::AUTHORIZED && dialog_existed)
        _user_authentication_dialog->displayUserAuthStatus(status);

    if (corvane::user_auth::is_sign_in_attempt_outcome(status))
        _trackSignInAttemptWithMixpanel(UserAuthenticationType::Unknown, status);

    _showUserProfileOnTrayMenu(email);

    if (status == UserAuthStatus::AUTHORIZED) {
        if (_user_authentication_dialog) {
            _user_authentication_dialog->hide();
            _user_authentication_dialog.release()->deleteLater();
        }
        _user_authentication_dialog_waits_for_tray_menu = false;
        return;
    }
    if (dialog_existed)
        return;

    _createUserAuthenticationDialog();
    _user_authentication_dialog->displayUserAuthStatus(status);
    const bool a_window_is_visible = WaylandHideGate::shows(_tray_menu)
        || WaylandHideGate::shows(_settings_dialog.get()) || _quickSetupShown();
    if (a_window_is_visible) {
        _showUserAuthenticationDialog();
        return;
    }
    // Created while every window is hidden: it waits for the tray menu, or the user could not sign in this run.
    _user_authentication_dialog_waits_for_tray_menu = true;
    _watchTrayMenuShown();
}

void OrvelWebcamMainWindowStandalone::_watchTrayMenuShown()
{
    // A tray menu not built yet is watched once it is (_initTrayMenu).
    if (_tray_menu != nullptr && _tray_menu_shown_watch == nullptr)
        _tray_menu_shown_watch = new TrayMenuShownWatch(_tray_menu, [window = QPointer(this)] {
            if (window)
                window->_onTrayMenuShown();
        });
}

void OrvelWebcamMainWindowStandalone::_showUserProfileOnTrayMenu(const QString& email)
{
    _tray_menu_user_email = email;
    if (auto* tray_menu = qobject_cast<VimraTrayMenu*>(_tray_menu))
        tray_menu->updateWithUserProfile(email);
}

void OrvelWebcamMainWindowStandalone::_onTrayMenuShown()
{
    if (!_user_authentication_dialog_waits_for_tray_menu)
        return;
    _user_authentication_dialog_waits_for_tray_menu = false;
    // After the tray menu's own show has finished.
    QMetaObject::invokeMethod(this, [this] { _showUserAuthenticationDialog(); }, Qt::QueuedConnection);
}

void OrvelWebcamMainWindowStandalone::_showWaitingUserAuthenticationDialogOverTheQuickSetup()
{
    if (!_user_authentication_dialog_waits_for_tray_menu || !_quickSetupShown())
        return;
    _user_authentication_dialog_waits_for_tray_menu = false;
    _showUserAuthenticationDialog();
}

QWidget* OrvelWebcamMainWindowStandalone::_userAuthenticationDialogOwner() const
{
    if (_quickSetupShown())
        return _quick_setup;
    if (WaylandHideGate::shows(_settings_dialog.get()))
        return _settings_dialog.get();
    if (WaylandHideGate::shows(_tray_menu))
        return _tray_menu;
    return nullptr;
}

void OrvelWebcamMainWindowStandalone::_showUserAuthenticationDialog()
{
    UserAuthenticationDialog* dialog = _user_authentication_dialog.get();
    if (dialog == nullptr || _quitAsked())
        return;
    // As the owner's transient it stays above the owner under every window manager, whatever order the maps and
    // activations of the two reach it in, and goes down and comes back with it. The tray menu is no owner there:
    // the window manager does not manage it.
    QWidget* owner = _userAuthenticationDialogOwner();
    QWindow* owner_window = owner != nullptr ? owner->windowHandle() : nullptr;
    dialog->winId();
    if (QWindow* handle = dialog->windowHandle())
        handle->setTransientParent(owner == _tray_menu ? nullptr : owner_window);
    const auto activate = [this, dialog] {
        if (_user_authentication_dialog.get() != dialog || _quitAsked() || !WaylandHideGate::shows(dialog))
            return;
        // The window comes over the program's own; it does not take the focus from a window the user has gone to
        // meanwhile, as a request sent before the map came back would, a moment later on a busy start.
        if (x11_window_state::another_program_is_active()) {
            Logger::logd("OrvelWebcamMainWindowStandalone._showUserAuthenticationDialog: shown and raised; another "
                         "program's window is active and keeps the focus");
            return;
        }
        dialog->activateWindow();
        Logger::logd("OrvelWebcamMainWindowStandalone._showUserAuthenticationDialog: shown, raised and activated");
    };
    const auto show_raised = [this, dialog, activate] {
        // A status that closed the window meanwhile wins.
        if (_user_authentication_dialog.get() != dialog || _quitAsked())
            return;
        // At its own size where that fits: the style sheet's minimum is larger than a small screen.
        dialog->attemptShowNormalOnPrimary(dialog->width(), dialog->height());
        dialog->raise();
        // Asked for once the window is on the screen, where the answer to whether the user is still in the
        // program is current.
        QWindow* handle = dialog->windowHandle();
        if (handle != nullptr && !handle->isExposed())
            new FirstExposureWatcher(handle, activate, dialog);
        else
            activate();
    };
    // Shown once the owner is mapped: an owner whose map is still pending takes the activation after its map, and
    // a bare X server stacks the later map on top.
    if (owner_window != nullptr && !owner_window->isExposed())
        new FirstExposureWatcher(owner_window, show_raised, dialog);
    else
        show_raised();
}

void OrvelWebcamMainWindowStandalone::_createUserAuthenticationDialog()
{
    if (_user_authentication_dialog)
        return;
    _user_authentication_dialog = std::make_unique<UserAuthenticationDialog>();
    UserAuthenticationDialog* dialog = _user_authentication_dialog.get();
    connect(dialog, &UserAuthenticationDialog::emailSignInRequested, this,
            &OrvelWebcamMainWindowStandalone::_onEmailSignInRequested, Qt::QueuedConnection);
    connect(dialog, &UserAuthenticationDialog::googleAuthSignInRequested, this,
            &OrvelWebcamMainWindowStandalone::_onGoogleAuthSignInRequested, Qt::QueuedConnection);
    connect(dialog, &UserAuthenticationDialog::googleAuthCancelRequested, this,
            &OrvelWebcamMainWindowStandalone::_onAuthCancelRequested, Qt::QueuedConnection);
    connect(dialog, &UserAuthenticationDialog::signUpClicked, this,
            &OrvelWebcamMainWindowStandalone::_onSignUpButtonClicked);
    connect(dialog, &UserAuthenticationDialog::forgotPasswordClicked, this,
            &OrvelWebcamMainWindowStandalone::_onForgotPasswordButtonClicked);
    connect(dialog, &UserAuthenticationDialog::watchVideoClicked, this,
            &OrvelWebcamMainWindowStandalone::_onWatchVideoClicked);
}

void OrvelWebcamMainWindowStandalone::_onEmailSignInRequested(const QString& email, const QString& password,
                                                              bool keep_signed_in)
{
    // Stored before the attempt: its outcome does not change the user's choice.
    _user_settings_manager.setProperty(UserSettingsManager::KeepSignedIn, orvel_json::Value(keep_signed_in));
    _trackSignInAttemptWithMixpanel(UserAuthenticationType::Email);
    if (_user_authentication_manager)
        _user_authentication_manager->sign_in(email.toStdString(), password.toStdString(), keep_signed_in);
}

void OrvelWebcamMainWindowStandalone::_onGoogleAuthSignInRequested(bool keep_signed_in)
{
    Logger::logd("OrvelWebcamMainWindowStandalone._onGoogleAuthSignInRequested: requesting Google sign-in",
                 "(keep_signed_in=", keep_signed_in, ")");
    _user_settings_manager.setProperty(UserSettingsManager::KeepSignedIn, orvel_json::Value(keep_signed_in));
    _trackSignInAttemptWithMixpanel(UserAuthenticationType::Google);
    if (_user_authentication_manager)
        _user_authentication_manager->sign_in_with_google_auth_async(keep_signed_in);
    Logger::logd("OrvelWebcamMainWindowStandalone._onGoogleAuthSignInRequested: sign_in_with_google_auth_async "
                 "returned (worker thread now driving the flow)");
}

void OrvelWebcamMainWindowStandalone::_onAuthCancelRequested()
{
    if (_user_authentication_manager)
        _user_authentication_manager->cancel_async_sign_in();
}

void OrvelWebcamMainWindowStandalone::_signOut()
{
    if (!_user_authentication_manager)
        return;
    if (!_user_authentication_manager->sign_out())
        emit UserAuthenticationStatusChanged(UserAuthStatus::INTERNAL_ERROR);   // queued: handled after the caller
}

void OrvelWebcamMainWindowStandalone::_onSignOutRequested()
{
    _signOut();
    if (_mixpanel_instance)
        _mixpanel_instance->track("SignOut");
}

void OrvelWebcamMainWindowStandalone::_signOutIfUserHasNotSelectedKeepSignedIn()
{
    if (main_window_store::stored_bool(_user_settings_manager, UserSettingsManager::KeepSignedIn))
        return;
    Logger::logd("VimraMainWindow._signOutIfUserHasNotSelectedKeepSignedIn: forcingly signing out");
    _signOut();
}

void OrvelWebcamMainWindowStandalone::_onSignUpButtonClicked() { _openUrl(Info::USER_ACCOUNT_SIGNUP_URL()); }
void OrvelWebcamMainWindowStandalone::_onForgotPasswordButtonClicked()
{
    _openUrl(Info::USER_ACCOUNT_FORGOT_PASSWORD_URL());
}
void OrvelWebcamMainWindowStandalone::_onWatchVideoClicked() { _openUrl(Info::WATCH_VIDEO_TEASER_URL()); }

void OrvelWebcamMainWindowStandalone::_trackSignInAttemptWithMixpanel(UserAuthenticationType auth_type,
                                                                      std::optional<UserAuthStatus> status)
{
    if (!_mixpanel_instance)
        return;
    AnalyticsProperties properties{{"Authentication", to_string(auth_type)}};
    std::string event_name = "SignInAttempt";
    if (status.has_value())
        properties.emplace_back("Status", corvane::user_auth::user_auth_status_name(*status));
    else
        event_name += " Start";
    _mixpanel_instance->track(event_name, properties);
    if (auth_type != UserAuthenticationType::Unknown)
        _mixpanel_instance->people_set({{"Authentication", to_string(auth_type)}});
}

AnalyticsProperties OrvelWebcamMainWindowStandalone::_getAppStartPropertiesForMixpanel()
{
    return _withAppChannel(OrvelWebcamMainWindow::_getAppStartPropertiesForMixpanel());
}

AnalyticsProperties OrvelWebcamMainWindowStandalone::_getUserAndAppSettingsPropertiesForMixpanel()
{
    return _withAppChannel(OrvelWebcamMainWindow::_getUserAndAppSettingsPropertiesForMixpanel());
}
