#pragma once
#include <deque>

#include <QLabel>
#include <QString>

#include <corvane/user_auth/user_auth.h>

#include "Common/GUI/FramelessCustomWindow.h"

class BoxShadowPushButton;
class LoginLineEdit;
class QCheckBox;
class QKeyEvent;
class QPushButton;
class QRegularExpressionValidator;
class QSvgWidget;
class QTimer;

inline constexpr int CONST_CONNECTING_TICK_IN_MS = 200;
inline constexpr int CONST_CONNECTION_TIMEOUT_IN_MS = 20000;
inline constexpr int CLEAN_UP_ERROR_AND_INFO_MESSAGES_TIMEOUT_IN_MS = 20000;

// The teaser beside the sign-in box: a picture kept at its aspect ratio, with the watch-video button and the
// product logo laid over it. It has no layout: every resize places its three children and reads the picture at the
// size it is shown.
class TeaserWidget : public QLabel
{
    Q_OBJECT

public:
    explicit TeaserWidget(QWidget* parent = nullptr);

    double _image_aspect_ratio = 1.0;
    QLabel* _label = nullptr;
    BoxShadowPushButton* _button = nullptr;
    QSvgWidget* _product_logo = nullptr;

signals:
    void clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr const char* TEASER_PICTURE = ":/Icons/teaser_image.png";

    void _showPictureAtLabelSize();
};

// The standalone edition's sign-in window: browser or e-mail and password sign-in, sign-up and forgot-password
// links and the teaser. It never talks to the account service: it emits requests and shows the statuses its owner
// hands to displayUserAuthStatus on the GUI thread; an attempt without a status gives up after 20 s. The password
// travels only in emailSignInRequested and is written nowhere. GUI thread only.
class UserAuthenticationDialog : public FramelessCustomWindow
{
    Q_OBJECT

public:
    using UserAuthStatus = corvane::user_auth::UserAuthStatus;

    explicit UserAuthenticationDialog(QWidget* parent = nullptr);
    ~UserAuthenticationDialog() override;

    void displayUserAuthStatus(UserAuthStatus status);

    static const QString EMAIL_PATTERN;

    LoginLineEdit* _email_line_edit = nullptr;
    LoginLineEdit* _password_line_edit = nullptr;
    QLabel* _error_text = nullptr;   // "EmailSignInErrorMessagesLabel"
    QLabel* _info_text = nullptr;    // "InfoMessagesLabel"
    BoxShadowPushButton* _sign_in_button = nullptr;
    BoxShadowPushButton* _google_sign_in_button = nullptr;
    BoxShadowPushButton* _sign_up_button = nullptr;
    QPushButton* _forgot_password_button = nullptr;
    QCheckBox* _keep_signed_in_checkbox = nullptr;
    QRegularExpressionValidator* _email_validator = nullptr;
    QTimer* _connecting_timer = nullptr;
    QTimer* _connection_timeout_timer = nullptr;
    QTimer* _cleanup_timer = nullptr;
    TeaserWidget* _teaser_widget = nullptr;
    int _connecting_dot_count = 0;
    bool _google_auth_in_progress = false;
    bool _email_auth_in_progress = false;
    std::deque<bool> _sign_in_clicks_as_cancel;   // for each click not yet handled: pressed as Cancel

signals:
    void emailSignInRequested(const QString& email, const QString& password, bool keep_signed_in);
    void googleAuthSignInRequested(bool keep_signed_in);
    void googleAuthCancelRequested();
    void forgotPasswordClicked();
    void signUpClicked();
    void watchVideoClicked();

protected:
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    // Slots, reached through the connections the constructor makes.
    void _onSignInClicked();
    void _onGoogleAuthSignInClicked();
    void _onEmailOrPasswordChanged(const QString& text);
    bool _emailAndPasswordAreValid() const;
    void _parkFocusDuringAttempt();
    void _updateUIForSignIn(bool is_google_auth = false);
    void _onConnectingTimerTick();
    void _onConnectionTimeout();
    void _cleanupUserMessages();
};
Q_DECLARE_METATYPE(corvane::user_auth::UserAuthStatus)
