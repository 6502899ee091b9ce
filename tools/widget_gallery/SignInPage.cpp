// The sign-in window wired to the account module stand-in as the standalone window wires it: requests reach the
// module through queued connections, its statuses come back from its own thread through a queued signal.
// CORVANE_USER_AUTH_SCENARIO chooses the answers. Each request and status is printed (never the password).
#include <memory>

#include "GalleryPages.h"
#include "GalleryVariantTexts.h"
#include "Hushlens/GUI/UserAuthenticationDialog.h"

namespace {

using corvane::user_auth::UserAuthStatus;

// Owns the stand-in for as long as the dialog lives; the status signal is the one bridge between the threads.
class GallerySignInOwner : public QObject
{
    Q_OBJECT

public:
    explicit GallerySignInOwner(UserAuthenticationDialog* dialog)
        : QObject(dialog)
    {
        connect(this, &GallerySignInOwner::statusChanged, dialog, [dialog](UserAuthStatus status) {
            galleryPrint("status " + QString::fromStdString(corvane::user_auth::user_auth_status_name(status)));
            dialog->displayUserAuthStatus(status);
        }, Qt::QueuedConnection);
        _manager = std::make_unique<corvane::user_auth::UserAuthenticationManager>(
            corvane::user_auth::UserAuthFirebaseConfigSource::DEFAULT_CONFIG_FOR_ORVEL_EYE_TRACKER,
            [this](UserAuthStatus status) { emit statusChanged(status); });
        connect(dialog, &UserAuthenticationDialog::emailSignInRequested, this,
                [this](const QString& email, const QString& password, bool keep_signed_in) {
                    galleryPrint(QString("e-mail sign-in requested keep_signed_in=%1")
                                     .arg(keep_signed_in ? "true" : "false"));
                    _manager->sign_in(email.toStdString(), password.toStdString(), keep_signed_in);
                }, Qt::QueuedConnection);
        connect(dialog, &UserAuthenticationDialog::googleAuthSignInRequested, this, [this](bool keep_signed_in) {
            galleryPrint("browser sign-in requested");
            _manager->sign_in_with_google_auth_async(keep_signed_in);
        }, Qt::QueuedConnection);
        connect(dialog, &UserAuthenticationDialog::googleAuthCancelRequested, this,
                [this] { _manager->cancel_async_sign_in(); }, Qt::QueuedConnection);
        connect(dialog, &UserAuthenticationDialog::forgotPasswordClicked, [] { galleryPrint("forgot password"); });
        connect(dialog, &UserAuthenticationDialog::signUpClicked, [] { galleryPrint("sign up"); });
        connect(dialog, &UserAuthenticationDialog::watchVideoClicked, [] { galleryPrint("watch video"); });
    }

signals:
    void statusChanged(corvane::user_auth::UserAuthStatus status);

private:
    std::unique_ptr<corvane::user_auth::UserAuthenticationManager> _manager;
};

std::unique_ptr<QWidget> _signInPage(const GalleryContext& context)
{
    galleryEnsureVariantTexts();
    auto dialog = std::make_unique<UserAuthenticationDialog>();
    dialog->setWindowTitle("Gallery: sign-in");
    new GallerySignInOwner(dialog.get());
    dialog->resize(1200, 700);
    context.trace(dialog.get());
    // Placed as the program places it, fitted into a small screen.
    if (!context.pos)
        dialog->attemptShowNormalOnPrimary(dialog->width(), dialog->height());
    return dialog;
}

GalleryPageRegistration _registration("sign-in", _signInPage);

}   // namespace

#include "SignInPage.moc"
