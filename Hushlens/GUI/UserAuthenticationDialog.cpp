#include "Hushlens/GUI/UserAuthenticationDialog.h"

#include <cmath>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QSvgWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "Common/GUI/BoxShadowPushButton.h"
#include "Common/GUI/ContentSizedScrollArea.h"
#include "Common/GUI/EnterKey.h"
#include "Common/GUI/LoginLineEdit.h"
#include "Common/GUI/StyledSvgWidget.h"
#include "Hushlens/GUI/AppIcon.h"
#include "Hushlens/GUI/VariantUIText.h"

namespace {

// The sign-in texts are the product variant's additions to the table.
QString _text(const char* name)
{
    return variantUIText(name);
}

int _whole(double value)
{
    return static_cast<int>(std::trunc(value));
}

// The longest address mail takes. The pattern's nested repetition costs the square of the length, and it runs at each
// key: a pasted page of text would stall the window half a second a key.
constexpr qsizetype MAX_EMAIL_LENGTH = 254;

class EmailValidator final : public QRegularExpressionValidator
{
public:
    using QRegularExpressionValidator::QRegularExpressionValidator;

    State validate(QString& input, int& position) const override
    {
        if (input.size() > MAX_EMAIL_LENGTH)
            return Invalid;
        return QRegularExpressionValidator::validate(input, position);
    }
};

}   // namespace

const QString UserAuthenticationDialog::EMAIL_PATTERN = QStringLiteral(
    "^[0-9a-zA-Z]+([0-9a-zA-Z]*[-._+])*[0-9a-zA-Z]+@[0-9a-zA-Z]+([-.][0-9a-zA-Z]+)*([0-9a-zA-Z]*[.])[a-zA-Z]{2,6}$");

TeaserWidget::TeaserWidget(QWidget* parent)
    : QLabel(parent)
{
    // Only the picture's size now: decoded, it is a full-screen image (8 MB) of which the label shows a part.
    const QSize picture = QImageReader(TEASER_PICTURE).size();
    // A missing picture keeps 1.0 rather than dividing by zero.
    if (picture.height() > 0)
        _image_aspect_ratio = static_cast<double>(picture.width()) / picture.height();
    _label = new QLabel(this);
    _button = new BoxShadowPushButton(_text("USER_AUTHENTICATION_WATCH_TEASER_VIDEO"), this);
    // The picture comes from the style sheet, which a plain SVG widget would not paint.
    _product_logo = new StyledSvgWidget(this);
    _product_logo->setObjectName("ProductLogo");
    // Both lie over the picture by design.
    _button->setProperty("lookOverlay", true);
    _product_logo->setProperty("lookOverlay", true);
    connect(_button, &QPushButton::clicked, this, &TeaserWidget::clicked);
}

void TeaserWidget::resizeEvent(QResizeEvent* event)
{
    const double panel_width = width();
    const double panel_height = height();
    const double picture_width = std::nearbyint(panel_height * _image_aspect_ratio);   // halves to even
    double x = (panel_width - picture_width) / 2.0;
    if (x > 0)
        x = 2.0 * x;   // flush with the panel's right edge
    _label->setGeometry(_whole(x), 0, static_cast<int>(picture_width), static_cast<int>(panel_height));
    _showPictureAtLabelSize();
    const double button_width = _button->width();
    const double button_height = _button->height();
    const double logo_width = _product_logo->width();
    int button_left = 0;
    int logo_left = 0;
    if (x < 0) {
        button_left = _whole(panel_width / 2.0 - button_width / 2.0);
        logo_left = _whole(panel_width / 2.0 - logo_width / 2.0);
    } else {
        button_left = _whole(x + picture_width / 2.0 - button_width / 2.0);
        logo_left = _whole(x + picture_width / 2.0 - logo_width / 2.0);
    }
    const int button_top = _whole(panel_height * 3.0 / 4.0 - button_height / 2.0);
    _button->move(button_left, button_top);
    _product_logo->move(logo_left, _whole(button_top + 3.0 * button_height / 2.0));
    QLabel::resizeEvent(event);
}

void TeaserWidget::_showPictureAtLabelSize()
{
    const QSize size = _label->size();
    if (size.isEmpty() || _label->pixmap().size() == size)
        return;
    // Smoothly scaled as the reader reads it, as a label scaling its contents would draw it; only that copy stays.
    QImageReader reader(TEASER_PICTURE);
    reader.setScaledSize(size);
    _label->setPixmap(QPixmap::fromImage(reader.read()));
}

UserAuthenticationDialog::~UserAuthenticationDialog()
{
    _cutConnectionsIntoThisWindow();
}

UserAuthenticationDialog::UserAuthenticationDialog(QWidget* parent)
    : FramelessCustomWindow(parent)
{
    qRegisterMetaType<UserAuthStatus>();
    setWindowIcon(get_app_window_icon());
    _email_validator = new EmailValidator(QRegularExpression(EMAIL_PATTERN), this);

    _email_line_edit = new LoginLineEdit(_text("USER_AUTHENTICATION_ENTER_EMAIL_HINT"), false, this);
    connect(_email_line_edit, &LoginLineEdit::textChanged, this, &UserAuthenticationDialog::_onEmailOrPasswordChanged);
    _password_line_edit = new LoginLineEdit(_text("USER_AUTHENTICATION_ENTER_PASSWORD_HINT"), true, this);
    connect(_password_line_edit, &LoginLineEdit::textChanged, this,
            &UserAuthenticationDialog::_onEmailOrPasswordChanged);

    _error_text = new QLabel(this);
    _error_text->setObjectName("EmailSignInErrorMessagesLabel");
    _error_text->setWordWrap(true);
    _error_text->setOpenExternalLinks(true);
    _error_text->hide();
    auto* title_text = new QLabel(_text("USER_AUTHENTICATION_MAIN_HEADER"), this);
    title_text->setWordWrap(true);
    title_text->setObjectName("TitleLabel");
    _info_text = new QLabel(this);
    _info_text->setObjectName("InfoMessagesLabel");

    _sign_in_button = new BoxShadowPushButton(_text("USER_AUTHENTICATION_SIGN_IN"), this);
    _sign_in_button->setObjectName("SignInButton");
    _sign_in_button->setEnabled(false);
    // What the click meant is taken when it is made: a Sign in queued before a browser attempt started is no Cancel.
    connect(_sign_in_button, &QPushButton::clicked, this,
            [this] { _sign_in_clicks_as_cancel.push_back(_google_auth_in_progress); });
    connect(_sign_in_button, &QPushButton::clicked, this, &UserAuthenticationDialog::_onSignInClicked,
            Qt::QueuedConnection);
    _google_sign_in_button = new BoxShadowPushButton(_text("USER_AUTHENTICATION_GOOGLE_SIGN_IN"), this);
    _google_sign_in_button->setObjectName("GoogleSignInButton");
    _google_sign_in_button->setIcon(QIcon(":/Icons/google_sign_in_button.png"));
    connect(_google_sign_in_button, &QPushButton::clicked, this,
            &UserAuthenticationDialog::_onGoogleAuthSignInClicked, Qt::QueuedConnection);
    _sign_up_button = new BoxShadowPushButton(_text("USER_AUTHENTICATION_SIGN_UP"), this);
    connect(_sign_up_button, &QPushButton::clicked, this, &UserAuthenticationDialog::signUpClicked);
    _sign_up_button->setObjectName("SignUpButton");
    _forgot_password_button = new QPushButton(_text("USER_AUTHENTICATION_FORGOT_PASSWORD"), this);
    _forgot_password_button->setObjectName("HyperlinkButton");
    connect(_forgot_password_button, &QPushButton::clicked, this, &UserAuthenticationDialog::forgotPasswordClicked);
    _keep_signed_in_checkbox = new QCheckBox(_text("USER_AUTHENTICATION_KEEP_ME_SIGNED_IN"), this);

    auto* options_layout = new QHBoxLayout();
    options_layout->setContentsMargins(0, 0, 0, 0);
    options_layout->setSpacing(0);
    options_layout->addWidget(_keep_signed_in_checkbox);
    options_layout->addStretch();
    options_layout->addWidget(_forgot_password_button);

    auto* signup_text = new QLabel(_text("USER_AUTHENTICATION_SIGN_UP_TEXT"), this);
    signup_text->setObjectName("SignUpText");
    auto* signup_frame = new QFrame(this);
    signup_frame->setObjectName("SignUpFrame");
    auto* signup_layout = new QHBoxLayout(signup_frame);
    signup_layout->addWidget(signup_text);
    signup_layout->addStretch();
    signup_layout->addWidget(_sign_up_button);

    auto* separator_layout = new QHBoxLayout();
    auto* left_line_layout = new QHBoxLayout();
    auto* left_line = new QFrame(this);
    left_line->setObjectName("LoginMethodSeparatorLine");
    left_line->setFrameStyle(QFrame::HLine);
    left_line_layout->addWidget(left_line);
    auto* right_line_layout = new QHBoxLayout();
    auto* right_line = new QFrame(this);
    right_line->setObjectName("LoginMethodSeparatorLine");
    right_line->setFrameStyle(QFrame::HLine);
    right_line_layout->addWidget(right_line);
    auto* or_label = new QLabel(_text("USER_AUTHENTICATION_SIGN_IN_OR"), this);
    or_label->setObjectName("LoginMethodSeparatorText");
    or_label->setAlignment(Qt::AlignCenter);
    separator_layout->addLayout(left_line_layout, 1);
    separator_layout->addWidget(or_label);
    separator_layout->addLayout(right_line_layout, 1);
    auto* separator_frame = new QFrame(this);
    separator_frame->setLayout(separator_layout);

    auto* email_signin_frame = new QFrame(this);
    email_signin_frame->setObjectName("EmailSignInFrame");
    auto* email_signin_frame_layout = new QVBoxLayout();
    email_signin_frame_layout->setContentsMargins(0, 0, 0, 0);
    email_signin_frame_layout->setSpacing(0);
    email_signin_frame_layout->addWidget(_google_sign_in_button);
    email_signin_frame_layout->addWidget(separator_frame);
    email_signin_frame_layout->addWidget(_email_line_edit);
    email_signin_frame_layout->addWidget(_password_line_edit);
    email_signin_frame_layout->addWidget(_error_text);
    email_signin_frame_layout->addWidget(_info_text);
    email_signin_frame_layout->addWidget(_sign_in_button);
    email_signin_frame_layout->addLayout(options_layout);
    email_signin_frame->setLayout(email_signin_frame_layout);

    auto* left_layout = new QVBoxLayout();
    left_layout->setContentsMargins(0, 0, 0, 0);
    left_layout->setSpacing(0);
    left_layout->addSpacing(16);
    left_layout->addStretch();
    left_layout->addWidget(title_text, 0, Qt::AlignHCenter);
    left_layout->addWidget(email_signin_frame, 0, Qt::AlignHCenter);
    left_layout->addWidget(signup_frame, 0, Qt::AlignHCenter);
    left_layout->addStretch();
    _teaser_widget = new TeaserWidget(this);
    connect(_teaser_widget, &TeaserWidget::clicked, this, &UserAuthenticationDialog::watchVideoClicked);
    auto* right_layout = new QVBoxLayout();
    right_layout->setContentsMargins(0, 0, 0, 0);
    right_layout->addWidget(_teaser_widget);
    auto* main_layout = new QHBoxLayout();
    main_layout->setContentsMargins(0, 0, 0, 0);
    main_layout->setSpacing(0);
    main_layout->addLayout(left_layout);
    main_layout->addLayout(right_layout);
    // The form keeps its width and every control its size in a window tiled smaller than it: scroll bars then bring
    // it into view. The scroll area asks for what the form asks, so the window sizes itself as without it.
    auto* content = new QWidget(this);
    content->setLayout(main_layout);
    auto* main_frame = new QFrame(this);
    auto* frame_layout = new QVBoxLayout(main_frame);
    frame_layout->setContentsMargins(0, 0, 0, 0);
    frame_layout->setSpacing(0);
    frame_layout->addWidget(new ContentSizedScrollArea(content, this));
    adjustSize();

    _connecting_timer = new QTimer(this);
    _connection_timeout_timer = new QTimer(this);
    _cleanup_timer = new QTimer(this);
    connect(_connecting_timer, &QTimer::timeout, this, &UserAuthenticationDialog::_onConnectingTimerTick);
    connect(_connection_timeout_timer, &QTimer::timeout, this, &UserAuthenticationDialog::_onConnectionTimeout);
    connect(_cleanup_timer, &QTimer::timeout, this, &UserAuthenticationDialog::_cleanupUserMessages);

    setCentralWidget(main_frame);
    setShadowEffectEnabled(false);
    setResizable(true);
    // A held Enter on a focused button would press it again at every repeat.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->installEventFilter(this);
}

bool UserAuthenticationDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (isEnterKeyPress(event) && static_cast<QKeyEvent*>(event)->isAutoRepeat())
        return true;
    return FramelessCustomWindow::eventFilter(watched, event);
}

void UserAuthenticationDialog::keyPressEvent(QKeyEvent* event)
{
    // While an attempt runs the focus rests on no control: an Enter then, held or pressed again, would press the
    // window's default button, the browser attempt's Cancel.
    if (isEnterKeyPress(event) && (event->isAutoRepeat() || _email_auth_in_progress || _google_auth_in_progress)) {
        event->accept();
        return;
    }
    FramelessCustomWindow::keyPressEvent(event);
}

void UserAuthenticationDialog::_parkFocusDuringAttempt()
{
    // Disabling the focused control hands the focus to the next one in the chain, Get Access Now among them, where
    // the rest of a held Enter would open the sign-up page.
    QWidget* focused = focusWidget();
    if (focused != nullptr && focused != this)
        setFocus(Qt::OtherFocusReason);
}

bool UserAuthenticationDialog::_emailAndPasswordAreValid() const
{
    QString email = _email_line_edit->text();
    int position = 0;
    if (_email_validator->validate(email, position) != QValidator::Acceptable)
        return false;
    if (_password_line_edit->helpTextIsDisplayed())
        return false;
    return !_password_line_edit->text().isEmpty();
}

void UserAuthenticationDialog::_onEmailOrPasswordChanged(const QString&)
{
    _sign_in_button->setEnabled(_emailAndPasswordAreValid());
}

void UserAuthenticationDialog::_onSignInClicked()
{
    bool as_cancel = _google_auth_in_progress;
    if (!_sign_in_clicks_as_cancel.empty()) {
        as_cancel = _sign_in_clicks_as_cancel.front();
        _sign_in_clicks_as_cancel.pop_front();
    }
    // A click queued before the attempt's start disabled the buttons (a double click on a busy window) is no new
    // attempt, and no Cancel of one.
    if (_email_auth_in_progress || (_google_auth_in_progress && !as_cancel))
        return;
    emit googleAuthCancelRequested();
    if (as_cancel)
        return;   // the button was the browser attempt's Cancel: the request above was all of it
    if (!_emailAndPasswordAreValid())
        return;
    const QString email = _email_line_edit->text();
    const QString password = _password_line_edit->text();
    const bool keep_signed_in = _keep_signed_in_checkbox->isChecked();
    _email_auth_in_progress = true;
    _updateUIForSignIn(false);
    emit emailSignInRequested(email, password, keep_signed_in);
}

void UserAuthenticationDialog::_onGoogleAuthSignInClicked()
{
    // Its cancel request would end the attempt a click queued before it started.
    if (_email_auth_in_progress || _google_auth_in_progress)
        return;
    emit googleAuthCancelRequested();
    _google_auth_in_progress = true;
    _updateUIForSignIn(true);
    emit googleAuthSignInRequested(true);   // the browser sign-in always stays signed in
}

void UserAuthenticationDialog::_updateUIForSignIn(bool is_google_auth)
{
    _parkFocusDuringAttempt();
    _email_line_edit->setEnabled(false);
    _password_line_edit->setEnabled(false);
    _keep_signed_in_checkbox->setEnabled(false);
    _sign_in_button->setEnabled(is_google_auth);
    _google_sign_in_button->setEnabled(false);
    _connecting_dot_count = 0;
    _connecting_timer->start(CONST_CONNECTING_TICK_IN_MS);
    _connection_timeout_timer->start(CONST_CONNECTION_TIMEOUT_IN_MS);
    _error_text->hide();
    _info_text->show();
    if (is_google_auth)
        _sign_in_button->setText(_text("USER_AUTHENTICATION_CANCEL"));
}

void UserAuthenticationDialog::_onConnectingTimerTick()
{
    const char* name = _google_auth_in_progress ? "USER_AUTHENTICATION_CHECK_BROWSER_FEEDBACK"
                                                : "USER_AUTHENTICATION_CONNECTING_FEEDBACK";
    _info_text->setText(_text(name) + QString(_connecting_dot_count, '.'));
    _connecting_dot_count += 1;
    if (_connecting_dot_count > 3)
        _connecting_dot_count = 0;
}

void UserAuthenticationDialog::_onConnectionTimeout()
{
    emit googleAuthCancelRequested();
    displayUserAuthStatus(UserAuthStatus::AUTH_SERVICE_UNAVAILABLE);
}

void UserAuthenticationDialog::displayUserAuthStatus(UserAuthStatus status)
{
    _cleanupUserMessages();
    _error_text->show();
    _info_text->hide();
    switch (status) {
    case UserAuthStatus::AUTHORIZED:
        _error_text->setText(QString());
        break;
    case UserAuthStatus::INVALID_CREDENTIALS:
        _error_text->setText(_text("USER_AUTHENTICATION_INVALID_CREDENTIALS_ERROR"));
        break;
    case UserAuthStatus::NO_INTERNET_CONNECTION:
        _error_text->setText(_text("USER_AUTHENTICATION_NO_INTERNET_ERROR"));
        break;
    case UserAuthStatus::AUTH_SERVICE_UNAVAILABLE:
        _error_text->setText(_text("USER_AUTHENTICATION_AUTH_SERVICE_UNAVAILABLE_ERROR"));
        break;
    case UserAuthStatus::SESSION_EXPIRED:
        _error_text->setText(_text("USER_AUTHENTICATION_SESSION_EXPIRED_ERROR"));
        break;
    case UserAuthStatus::SIGNED_OUT:
    case UserAuthStatus::NOT_SIGNED_IN:
    case UserAuthStatus::CANCELLED:
        break;
    default:
        _error_text->setText(_text("USER_AUTHENTICATION_INTERNAL_ERROR"));
        break;
    }
    _connecting_timer->stop();
    _connection_timeout_timer->stop();
    _cleanup_timer->start(CLEAN_UP_ERROR_AND_INFO_MESSAGES_TIMEOUT_IN_MS);
    _email_line_edit->setEnabled(true);
    _password_line_edit->setEnabled(true);
    _keep_signed_in_checkbox->setEnabled(true);
    _sign_in_button->setText(_text("USER_AUTHENTICATION_SIGN_IN"));
    _sign_in_button->setEnabled(_emailAndPasswordAreValid());
    _google_sign_in_button->setEnabled(true);
    _google_auth_in_progress = false;
    _email_auth_in_progress = false;
}

void UserAuthenticationDialog::_cleanupUserMessages()
{
    _error_text->setText(QString());
    _info_text->setText(QString());
    _cleanup_timer->stop();
}

void UserAuthenticationDialog::hideEvent(QHideEvent* event)
{
    _email_line_edit->clearFocus();
    _password_line_edit->clearFocus();
    FramelessCustomWindow::hideEvent(event);
}
