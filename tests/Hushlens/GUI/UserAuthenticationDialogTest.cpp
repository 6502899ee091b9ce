#include "Hushlens/GUI/UserAuthenticationDialog.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSvgWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <corvane/user_auth/logs.h>

#include "Common/GUI/BoxShadowPushButton.h"
#include "Common/GUI/LoginLineEdit.h"
#include "Common/Utils/OS/Logger.h"
#include "tests/Hushlens/GUI/TiledWindowGeometry.h"
#include "tests/Hushlens/GUI/VariantUITexts.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"

namespace {

using corvane::user_auth::UserAuthStatus;

void type_into(LoginLineEdit* field, const QString& text)
{
    field->findChild<QLineEdit*>()->setText(text);
}

class UserAuthenticationDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        orvel_test::ensure_variant_ui_texts();
        dialog = std::make_unique<UserAuthenticationDialog>();
    }

    void type_valid_input(const QString& password = "secret")
    {
        type_into(dialog->_email_line_edit, "ada@example.com");
        type_into(dialog->_password_line_edit, password);
    }

    // The two sign-in buttons reach their handlers queued.
    void click(QPushButton* button)
    {
        button->click();
        QCoreApplication::processEvents();
    }

    QString text(const char* name) const { return UIStrings::text(name); }

    std::unique_ptr<UserAuthenticationDialog> dialog;
};

TEST_F(UserAuthenticationDialogTest, ANewDialogIsIdle)
{
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->_sign_in_button->isEnabled());
    EXPECT_TRUE(dialog->_google_sign_in_button->isEnabled());
    EXPECT_TRUE(dialog->_sign_up_button->isEnabled());
    EXPECT_TRUE(dialog->_forgot_password_button->isEnabled());
    EXPECT_TRUE(dialog->_error_text->isHidden());
    EXPECT_FALSE(dialog->_info_text->isHidden());
    EXPECT_TRUE(dialog->_info_text->text().isEmpty());
    EXPECT_FALSE(dialog->_keep_signed_in_checkbox->isChecked());
    EXPECT_FALSE(dialog->_connecting_timer->isActive());
    EXPECT_FALSE(dialog->_connection_timeout_timer->isActive());
    EXPECT_FALSE(dialog->_cleanup_timer->isActive());
    EXPECT_EQ(dialog->_connecting_dot_count, 0);
    EXPECT_FALSE(dialog->_google_auth_in_progress);
    EXPECT_EQ(dialog->_sign_in_button->text(), "Sign in");
    EXPECT_EQ(dialog->_sign_up_button->text(), "Get Access Now");
    EXPECT_EQ(dialog->_forgot_password_button->text(), "Forgot Password?");
    EXPECT_EQ(dialog->_sign_in_button->objectName(), "SignInButton");
    EXPECT_EQ(dialog->_google_sign_in_button->objectName(), "GoogleSignInButton");
    EXPECT_EQ(dialog->_sign_up_button->objectName(), "SignUpButton");
    EXPECT_TRUE(dialog->windowTitle().isEmpty());
}

TEST_F(UserAuthenticationDialogTest, TheLinksEmitTheirOwnSignalOnce)
{
    QSignalSpy sign_up(dialog.get(), &UserAuthenticationDialog::signUpClicked);
    QSignalSpy forgot(dialog.get(), &UserAuthenticationDialog::forgotPasswordClicked);
    QSignalSpy video(dialog.get(), &UserAuthenticationDialog::watchVideoClicked);
    dialog->_sign_up_button->click();
    dialog->_forgot_password_button->click();
    dialog->_teaser_widget->_button->click();
    EXPECT_EQ(sign_up.count(), 1);
    EXPECT_EQ(forgot.count(), 1);
    EXPECT_EQ(video.count(), 1);
    EXPECT_TRUE(dialog->_error_text->isHidden());
}

struct EmailPatternCase {
    const char* name;
    const char* email;
    QValidator::State state;
};

class UserAuthenticationEmailPatternTest : public UserAuthenticationDialogTest,
                                           public ::testing::WithParamInterface<EmailPatternCase> {};

TEST_P(UserAuthenticationEmailPatternTest, RatesTheAddressAndOnlyAnAcceptableOneEnablesSignIn)
{
    QString email = GetParam().email;
    int position = 0;
    EXPECT_EQ(dialog->_email_validator->validate(email, position), GetParam().state);
    type_into(dialog->_email_line_edit, GetParam().email);
    type_into(dialog->_password_line_edit, "secret");
    EXPECT_EQ(dialog->_sign_in_button->isEnabled(), GetParam().state == QValidator::Acceptable);
}

const std::string LONGEST_ADDRESS = std::string(242, 'a') + "@example.com";
const std::string ADDRESS_TOO_LONG = std::string(243, 'a') + "@example.com";
const std::string PASTED_PAGE(32000, 'a');   // no "@" yet: the costliest for the pattern

INSTANTIATE_TEST_SUITE_P(Cases, UserAuthenticationEmailPatternTest, ::testing::Values(
    EmailPatternCase{"Plain", "ada@example.com", QValidator::Acceptable},
    EmailPatternCase{"DotsPlusAndDashes", "ada.l+ove-x@mail.example.co.uk", QValidator::Acceptable},
    EmailPatternCase{"PartlyTyped", "ada@exam", QValidator::Intermediate},
    EmailPatternCase{"NoDomainYet", "ada@", QValidator::Intermediate},
    EmailPatternCase{"Blank", "ada @example.com", QValidator::Invalid},
    EmailPatternCase{"TwoAts", "a@b@example.com", QValidator::Invalid},
    EmailPatternCase{"LeadingDot", ".ada@example.com", QValidator::Invalid},
    EmailPatternCase{"LongestAddress", LONGEST_ADDRESS.c_str(), QValidator::Acceptable},
    EmailPatternCase{"LongerThanAnAddress", ADDRESS_TOO_LONG.c_str(), QValidator::Invalid},
    EmailPatternCase{"PastedPage", PASTED_PAGE.c_str(), QValidator::Invalid}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserAuthenticationDialogTest, SignInStaysDisabledWhileAHintShowsOrThePasswordIsEmpty)
{
    type_into(dialog->_email_line_edit, "ada@example.com");
    EXPECT_FALSE(dialog->_sign_in_button->isEnabled()) << "password empty";
    type_into(dialog->_password_line_edit, "Enter your password");
    EXPECT_TRUE(dialog->_password_line_edit->helpTextIsDisplayed());
    EXPECT_FALSE(dialog->_sign_in_button->isEnabled()) << "a password equal to the hint counts as the hint";
    type_into(dialog->_password_line_edit, "secret");
    EXPECT_TRUE(dialog->_sign_in_button->isEnabled());
    type_into(dialog->_email_line_edit, "Enter your email");
    EXPECT_FALSE(dialog->_sign_in_button->isEnabled());
}

TEST_F(UserAuthenticationDialogTest, EveryClickSendsTheCancelRequestFirst)
{
    std::vector<std::string> order;
    QObject::connect(dialog.get(), &UserAuthenticationDialog::googleAuthCancelRequested,
                     [&] { order.push_back("cancel"); });
    QObject::connect(dialog.get(), &UserAuthenticationDialog::emailSignInRequested,
                     [&](const QString&, const QString&, bool) { order.push_back("email"); });
    QObject::connect(dialog.get(), &UserAuthenticationDialog::googleAuthSignInRequested,
                     [&](bool) { order.push_back("google"); });
    dialog->_onSignInClicked();   // invalid input: the cancel request only
    EXPECT_EQ(order, std::vector<std::string>{"cancel"});
    type_valid_input();
    click(dialog->_sign_in_button);
    dialog->displayUserAuthStatus(UserAuthStatus::INVALID_CREDENTIALS);
    click(dialog->_google_sign_in_button);
    EXPECT_EQ(order, (std::vector<std::string>{"cancel", "cancel", "email", "cancel", "google"}));
}

struct ClicksTogetherCase {
    const char* name;
    std::vector<const char*> buttons;   // "email" or "google", clicked before the handlers run
    std::vector<std::string> sent;
};

class UserAuthenticationClicksTogetherTest : public UserAuthenticationDialogTest,
                                             public ::testing::WithParamInterface<ClicksTogetherCase>
{
};

// A busy window gets a double click's two clicks in one pass, both queued before the first handler disables the
// buttons: the second is no second attempt, and never cancels the first.
TEST_P(UserAuthenticationClicksTogetherTest, TheClicksStartOneAttempt)
{
    std::vector<std::string> sent;
    QObject::connect(dialog.get(), &UserAuthenticationDialog::googleAuthCancelRequested,
                     [&] { sent.push_back("cancel"); });
    QObject::connect(dialog.get(), &UserAuthenticationDialog::emailSignInRequested,
                     [&](const QString&, const QString&, bool) { sent.push_back("email"); });
    QObject::connect(dialog.get(), &UserAuthenticationDialog::googleAuthSignInRequested,
                     [&](bool) { sent.push_back("google"); });
    type_valid_input();
    for (const char* button : GetParam().buttons)
        (std::string(button) == "email" ? dialog->_sign_in_button : dialog->_google_sign_in_button)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(sent, GetParam().sent);
    // The attempt's status makes the dialog ready again for a new one.
    dialog->displayUserAuthStatus(UserAuthStatus::INVALID_CREDENTIALS);
    sent.clear();
    click(dialog->_sign_in_button);
    EXPECT_EQ(sent, (std::vector<std::string>{"cancel", "email"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, UserAuthenticationClicksTogetherTest, ::testing::Values(
    ClicksTogetherCase{"SignInTwice", {"email", "email"}, {"cancel", "email"}},
    ClicksTogetherCase{"BrowserTwice", {"google", "google"}, {"cancel", "google"}},
    ClicksTogetherCase{"SignInThenBrowser", {"email", "google"}, {"cancel", "email"}},
    ClicksTogetherCase{"BrowserThenSignIn", {"google", "email"}, {"cancel", "google"}},
    ClicksTogetherCase{"SignInThrice", {"email", "email", "email"}, {"cancel", "email"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserAuthenticationDialogTest, AnEmailAttemptCarriesTheBoxAndTheBrowserAlwaysStaysSignedIn)
{
    QSignalSpy email(dialog.get(), &UserAuthenticationDialog::emailSignInRequested);
    QSignalSpy google(dialog.get(), &UserAuthenticationDialog::googleAuthSignInRequested);
    type_valid_input();
    dialog->_keep_signed_in_checkbox->setChecked(true);
    click(dialog->_sign_in_button);
    ASSERT_EQ(email.count(), 1);
    EXPECT_EQ(email.at(0).at(0).toString(), "ada@example.com");
    EXPECT_EQ(email.at(0).at(1).toString(), "secret");
    EXPECT_TRUE(email.at(0).at(2).toBool());
    EXPECT_FALSE(dialog->_email_line_edit->isEnabled());
    EXPECT_FALSE(dialog->_sign_in_button->isEnabled());
    EXPECT_FALSE(dialog->_google_sign_in_button->isEnabled());
    EXPECT_EQ(dialog->_connecting_timer->interval(), CONST_CONNECTING_TICK_IN_MS);
    EXPECT_EQ(dialog->_connection_timeout_timer->interval(), CONST_CONNECTION_TIMEOUT_IN_MS);
    EXPECT_TRUE(dialog->_connection_timeout_timer->isActive());
    dialog->displayUserAuthStatus(UserAuthStatus::CANCELLED);

    dialog->_keep_signed_in_checkbox->setChecked(false);
    click(dialog->_google_sign_in_button);
    ASSERT_EQ(google.count(), 1);
    EXPECT_TRUE(google.at(0).at(0).toBool());
}

TEST_F(UserAuthenticationDialogTest, DuringABrowserAttemptTheSignInButtonIsCancelAndOnlySendsTheCancelRequest)
{
    QSignalSpy cancel(dialog.get(), &UserAuthenticationDialog::googleAuthCancelRequested);
    QSignalSpy email(dialog.get(), &UserAuthenticationDialog::emailSignInRequested);
    type_valid_input();
    click(dialog->_google_sign_in_button);
    EXPECT_TRUE(dialog->_google_auth_in_progress);
    EXPECT_TRUE(dialog->_sign_in_button->isEnabled());
    EXPECT_EQ(dialog->_sign_in_button->text(), "Cancel");
    click(dialog->_sign_in_button);
    EXPECT_EQ(cancel.count(), 2);
    EXPECT_EQ(email.count(), 0);
    EXPECT_FALSE(dialog->_email_line_edit->isEnabled()) << "still busy until a status arrives";
    EXPECT_TRUE(dialog->_connecting_timer->isActive());
}

// Enter held on a focused sign-in button: the first press starts the attempt and the repeats that follow, which go
// to whatever holds the focus once that button is disabled, open no page and start nothing more.
TEST_F(UserAuthenticationDialogTest, EnterHeldOnASignInButtonStartsOneAttemptAndOpensNoPage)
{
    struct Held {
        const char* name;
        BoxShadowPushButton* UserAuthenticationDialog::*button;
        bool valid_input;
    };
    for (const Held& held : {Held{"browser", &UserAuthenticationDialog::_google_sign_in_button, false},
                             Held{"e-mail", &UserAuthenticationDialog::_sign_in_button, true}}) {
        SCOPED_TRACE(held.name);
        dialog = std::make_unique<UserAuthenticationDialog>();
        if (held.valid_input)
            type_valid_input();
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        QPushButton* pressed = dialog.get()->*held.button;
        pressed->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(pressed->hasFocus());
        QSignalSpy browser(dialog.get(), &UserAuthenticationDialog::googleAuthSignInRequested);
        QSignalSpy email(dialog.get(), &UserAuthenticationDialog::emailSignInRequested);
        QSignalSpy sign_up(dialog.get(), &UserAuthenticationDialog::signUpClicked);
        QSignalSpy forgot(dialog.get(), &UserAuthenticationDialog::forgotPasswordClicked);

        for (int press = 0; press < 4; ++press) {
            QWidget* focused = QApplication::focusWidget();
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", press > 0);
            QApplication::sendEvent(focused != nullptr ? focused : static_cast<QWidget*>(dialog.get()), &key);
            QCoreApplication::processEvents();
        }

        EXPECT_EQ(browser.count() + email.count(), 1);
        EXPECT_EQ(sign_up.count(), 0);
        EXPECT_EQ(forgot.count(), 0);
    }
}

TEST_F(UserAuthenticationDialogTest, TheProgressTextGainsZeroToThreeDotsPerTick)
{
    type_valid_input();
    click(dialog->_sign_in_button);
    QStringList shown;
    for (int tick = 0; tick < 5; ++tick) {
        dialog->_onConnectingTimerTick();
        shown << dialog->_info_text->text();
    }
    EXPECT_EQ(shown, (QStringList{"Connecting", "Connecting.", "Connecting..", "Connecting...", "Connecting"}));
    dialog->displayUserAuthStatus(UserAuthStatus::CANCELLED);
    click(dialog->_google_sign_in_button);
    dialog->_onConnectingTimerTick();
    EXPECT_EQ(dialog->_info_text->text(), "Complete your sign-in in the browser. Waiting");
}

TEST_F(UserAuthenticationDialogTest, TheTimeOutCancelsShowsTheServiceTextAndALaterStatusReplacesIt)
{
    QSignalSpy cancel(dialog.get(), &UserAuthenticationDialog::googleAuthCancelRequested);
    type_valid_input();
    click(dialog->_sign_in_button);
    ASSERT_TRUE(dialog->_connection_timeout_timer->isActive());
    dialog->_onConnectionTimeout();
    EXPECT_EQ(cancel.count(), 2) << "also for an e-mail attempt";
    EXPECT_EQ(dialog->_error_text->text(), text("USER_AUTHENTICATION_AUTH_SERVICE_UNAVAILABLE_ERROR"));
    EXPECT_FALSE(dialog->_connection_timeout_timer->isActive());
    EXPECT_TRUE(dialog->_email_line_edit->isEnabled());
    dialog->displayUserAuthStatus(UserAuthStatus::INVALID_CREDENTIALS);
    EXPECT_EQ(dialog->_error_text->text(), "Incorrect email or password.");
}

struct OutcomeCase {
    const char* name;
    UserAuthStatus status;
    const char* key;   // nullptr: empty
};

class UserAuthenticationOutcomeTest : public UserAuthenticationDialogTest,
                                      public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(UserAuthenticationOutcomeTest, ShowsTheStatusTextAndRestoresReadyWithTheInputKept)
{
    type_valid_input();
    click(dialog->_google_sign_in_button);
    dialog->_onConnectingTimerTick();
    dialog->displayUserAuthStatus(GetParam().status);
    EXPECT_FALSE(dialog->_error_text->isHidden());
    EXPECT_TRUE(dialog->_info_text->isHidden());
    EXPECT_TRUE(dialog->_info_text->text().isEmpty());
    EXPECT_EQ(dialog->_error_text->text(), GetParam().key == nullptr ? QString() : text(GetParam().key));
    EXPECT_FALSE(dialog->_connecting_timer->isActive());
    EXPECT_FALSE(dialog->_connection_timeout_timer->isActive());
    EXPECT_TRUE(dialog->_cleanup_timer->isActive());
    EXPECT_EQ(dialog->_cleanup_timer->interval(), CLEAN_UP_ERROR_AND_INFO_MESSAGES_TIMEOUT_IN_MS);
    EXPECT_TRUE(dialog->_email_line_edit->isEnabled());
    EXPECT_TRUE(dialog->_keep_signed_in_checkbox->isEnabled());
    EXPECT_TRUE(dialog->_google_sign_in_button->isEnabled());
    EXPECT_EQ(dialog->_sign_in_button->text(), "Sign in");
    EXPECT_TRUE(dialog->_sign_in_button->isEnabled()) << "the kept input is still valid";
    EXPECT_EQ(dialog->_email_line_edit->text(), "ada@example.com");
    EXPECT_FALSE(dialog->_google_auth_in_progress);
}

INSTANTIATE_TEST_SUITE_P(Statuses, UserAuthenticationOutcomeTest, ::testing::Values(
    OutcomeCase{"Authorized", UserAuthStatus::AUTHORIZED, nullptr},
    OutcomeCase{"InvalidCredentials", UserAuthStatus::INVALID_CREDENTIALS, "USER_AUTHENTICATION_INVALID_CREDENTIALS_ERROR"},
    OutcomeCase{"NoInternet", UserAuthStatus::NO_INTERNET_CONNECTION, "USER_AUTHENTICATION_NO_INTERNET_ERROR"},
    OutcomeCase{"ServiceUnavailable", UserAuthStatus::AUTH_SERVICE_UNAVAILABLE,
                "USER_AUTHENTICATION_AUTH_SERVICE_UNAVAILABLE_ERROR"},
    OutcomeCase{"SessionExpired", UserAuthStatus::SESSION_EXPIRED, "USER_AUTHENTICATION_SESSION_EXPIRED_ERROR"},
    OutcomeCase{"SignedOut", UserAuthStatus::SIGNED_OUT, nullptr},
    OutcomeCase{"NotSignedIn", UserAuthStatus::NOT_SIGNED_IN, nullptr},
    OutcomeCase{"Cancelled", UserAuthStatus::CANCELLED, nullptr},
    OutcomeCase{"InternalError", UserAuthStatus::INTERNAL_ERROR, "USER_AUTHENTICATION_INTERNAL_ERROR"},
    OutcomeCase{"UnknownValue", static_cast<UserAuthStatus>(99), "USER_AUTHENTICATION_INTERNAL_ERROR"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserAuthenticationDialogTest, TheCleanUpEmptiesBothLabelsAndASecondStatusRestartsIt)
{
    dialog->displayUserAuthStatus(UserAuthStatus::SESSION_EXPIRED);
    EXPECT_FALSE(dialog->_error_text->text().isEmpty()) << "a status outside an attempt still shows";
    dialog->_cleanup_timer->start(5);
    dialog->displayUserAuthStatus(UserAuthStatus::NO_INTERNET_CONNECTION);
    EXPECT_EQ(dialog->_cleanup_timer->interval(), CLEAN_UP_ERROR_AND_INFO_MESSAGES_TIMEOUT_IN_MS)
        << "restarted with the full time";
    dialog->_cleanupUserMessages();
    EXPECT_TRUE(dialog->_error_text->text().isEmpty());
    EXPECT_TRUE(dialog->_info_text->text().isEmpty());
    EXPECT_FALSE(dialog->_cleanup_timer->isActive());
    EXPECT_FALSE(dialog->_error_text->isHidden()) << "visibility unchanged";
}

TEST_F(UserAuthenticationDialogTest, HidingDuringAnAttemptStopsNothing)
{
    dialog->show();
    type_valid_input();
    click(dialog->_sign_in_button);
    dialog->hide();
    EXPECT_TRUE(dialog->_connecting_timer->isActive());
    EXPECT_TRUE(dialog->_connection_timeout_timer->isActive());
    dialog->_onConnectionTimeout();
    EXPECT_EQ(dialog->_error_text->text(), text("USER_AUTHENTICATION_AUTH_SERVICE_UNAVAILABLE_ERROR"));
}

TEST_F(UserAuthenticationDialogTest, AuthorizedLeavesTheDialogVisible)
{
    dialog->show();
    dialog->displayUserAuthStatus(UserAuthStatus::AUTHORIZED);
    EXPECT_TRUE(dialog->isVisible());
}

// As the user sees the window with the style sheet: the provider's mark fills the button's icon place, the teaser's
// logo is painted at its size, and beside and under the watch-video button lies the picture's dark ground.
TEST_F(UserAuthenticationDialogTest, ShowsTheProviderMarkAndTheTeaserWithItsLogoAtTheirSizes)
{
    dialog->resize(1200, 700);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QTest::qWait(20);
    const QPushButton* provider = dialog->_google_sign_in_button;
    EXPECT_EQ(provider->icon().actualSize(provider->iconSize()), provider->iconSize());

    TeaserWidget* teaser = dialog->_teaser_widget;
    EXPECT_EQ(teaser->_product_logo->size(), QSize(181, 60));
    QImage logo(teaser->_product_logo->size(), QImage::Format_ARGB32_Premultiplied);
    logo.fill(Qt::transparent);
    teaser->_product_logo->render(&logo, QPoint(), QRegion(), QWidget::DrawChildren);
    int painted = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            painted += qAlpha(logo.pixel(x, y)) > 128 ? 1 : 0;
    EXPECT_GT(painted, 1000) << "the style sheet's logo picture is drawn";

    const QImage shown = teaser->grab().toImage();
    const QRect button = teaser->_button->geometry();
    for (const QPoint at : {QPoint(button.left() - 20, button.center().y()), QPoint(button.right() + 20, button.center().y()),
                            QPoint(button.center().x(), button.bottom() + 15)}) {
        if (shown.rect().contains(at)) {
            EXPECT_LT(qGray(shown.pixel(at)), 80) << "no bar at " << at.x() << ", " << at.y();
        }
    }
}

struct TeaserCase {
    const char* name;
    QSize size;
    int picture_left, picture_width;
    QPoint button, logo;
};

class TeaserWidgetPlacementTest : public ::testing::TestWithParam<TeaserCase>
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_variant_ui_texts(); }
};

TEST_P(TeaserWidgetPlacementTest, KeepsThePictureProportionsAndPlacesButtonAndLogo)
{
    TeaserWidget teaser;
    EXPECT_DOUBLE_EQ(teaser._image_aspect_ratio, 1920.0 / 1080.0);
    teaser._button->resize(250, 60);
    teaser._product_logo->resize(181, 60);
    teaser.resize(GetParam().size);
    QResizeEvent event(GetParam().size, QSize());
    QApplication::sendEvent(&teaser, &event);
    EXPECT_EQ(teaser._label->geometry(),
              QRect(GetParam().picture_left, 0, GetParam().picture_width, GetParam().size.height()));
    EXPECT_EQ(teaser._button->pos(), GetParam().button);
    EXPECT_EQ(teaser._product_logo->pos(), GetParam().logo);
    // Only a copy of the size shown is kept, not the full-size picture.
    if (!teaser._label->size().isEmpty()) {
        EXPECT_EQ(teaser._label->pixmap().size(), teaser._label->size());
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TeaserWidgetPlacementTest, ::testing::Values(
    TeaserCase{"NarrowerThanThePicture", QSize(700, 660), -236, 1173, QPoint(225, 465), QPoint(259, 555)},
    TeaserCase{"WiderThanThePicture", QSize(1400, 660), 227, 1173, QPoint(688, 465), QPoint(723, 555)},
    TeaserCase{"ExactlyThePicture", QSize(1173, 660), 0, 1173, QPoint(461, 465), QPoint(496, 555)},
    TeaserCase{"NoHeight", QSize(700, 0), 700, 0, QPoint(575, -30), QPoint(609, 60)}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- in a tile: a tiling window manager gives the window less room than its minimum -----------------------------

struct SignInTileCase {
    const char* name;
    QSize size;
    bool scrolls;   // whether the form needs a scroll bar there
};

class SignInTileTest : public UserAuthenticationDialogTest, public ::testing::WithParamInterface<SignInTileCase>
{
};

using orvel_test::in_window;
using orvel_test::scroll_area_around;
using orvel_test::scroll_into_view;
using orvel_test::shows_whole_scroll_bars;
using orvel_test::shown_in_window;
using orvel_test::sizes_of;
using orvel_test::spans;
using orvel_test::tile_to;

TEST_P(SignInTileTest, EveryControlCanBeScrolledIntoTheWindowAndNoneLiesOverAnother)
{
    dialog->resize(1200, 700);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    const std::vector<QWidget*> controls{dialog->_google_sign_in_button, dialog->_email_line_edit,
                                         dialog->_password_line_edit,    dialog->_sign_in_button,
                                         dialog->_keep_signed_in_checkbox, dialog->_forgot_password_button,
                                         dialog->_sign_up_button};
    const std::vector<QSize> own_sizes = sizes_of(controls);
    tile_to(dialog.get(), GetParam().size);
    ASSERT_EQ(dialog->size(), GetParam().size);

    QScrollArea* area = scroll_area_around(dialog->_sign_in_button);
    EXPECT_EQ(area != nullptr && shows_whole_scroll_bars(area, dialog.get()), GetParam().scrolls);

    for (std::size_t i = 0; i < controls.size(); ++i) {
        QWidget* control = controls[i];
        const std::string name = control->metaObject()->className() + (" " + std::to_string(i));
        EXPECT_EQ(control->size(), own_sizes[i]) << name << " is squeezed";
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(in_window(control, dialog.get()).intersects(in_window(controls[j], dialog.get())))
                << name << " lies over control " << j;
        if (area != nullptr)
            scroll_into_view(area, control);
        const QRect shown = shown_in_window(control, dialog.get());
        const QSize view = area != nullptr ? shown_in_window(area->viewport(), dialog.get()).size() : dialog->size();
        EXPECT_EQ(shown.size(), control->size().boundedTo(view)) << name << " is seen at " << spans(shown);
    }
    // The teaser's button may lie partly beyond a narrow panel, but its middle is there to be clicked.
    QPushButton* watch = dialog->_teaser_widget->_button;
    if (area != nullptr)
        scroll_into_view(area, watch);
    EXPECT_TRUE(shown_in_window(watch, dialog.get()).contains(watch->mapTo(dialog.get(), watch->rect().center())))
        << "watch video is seen at " << spans(shown_in_window(watch, dialog.get()));
}

INSTANTIATE_TEST_SUITE_P(Tiles, SignInTileTest, ::testing::Values(
    SignInTileCase{"QuarterOf1920", QSize(480, 1060), true},
    SignInTileCase{"ThirdOf1920", QSize(640, 1060), false},
    SignInTileCase{"HalfOf1366", QSize(683, 748), false},
    SignInTileCase{"QuarterOf1366", QSize(683, 374), true},
    SignInTileCase{"OwnSize", QSize(1200, 700), false}),
    [](const auto& info) { return std::string(info.param.name); });

// The owner's side as the standalone window wires it: requests queued to the account module, statuses from the
// module's thread queued to the dialog. Records the threads it sees.
class UserAuthDialogTestOwner : public QObject
{
    Q_OBJECT

public:
    UserAuthDialogTestOwner(UserAuthenticationDialog* dialog, corvane::user_auth::Scenario scenario)
    {
        connect(this, &UserAuthDialogTestOwner::statusChanged, dialog, [this, dialog](UserAuthStatus status) {
            gui_thread_displays += QThread::currentThread() == qApp->thread() ? 1 : 0;
            displayed.push_back(status);
            dialog->displayUserAuthStatus(status);
        }, Qt::QueuedConnection);
        manager = std::make_unique<corvane::user_auth::UserAuthenticationManager>(
            corvane::user_auth::UserAuthFirebaseConfigSource::DEFAULT_CONFIG_FOR_ORVEL_EYE_TRACKER,
            [this](UserAuthStatus status) {
                if (std::this_thread::get_id() == gui_thread)
                    ++statuses_on_gui_thread;
                emit statusChanged(status);
            },
            std::move(scenario));
        connect(dialog, &UserAuthenticationDialog::emailSignInRequested, this,
                [this](const QString& email, const QString& password, bool keep) {
                    manager->sign_in(email.toStdString(), password.toStdString(), keep);
                }, Qt::QueuedConnection);
        connect(dialog, &UserAuthenticationDialog::googleAuthSignInRequested, this,
                [this](bool keep) { manager->sign_in_with_google_auth_async(keep); }, Qt::QueuedConnection);
        connect(dialog, &UserAuthenticationDialog::googleAuthCancelRequested, this,
                [this] { manager->cancel_async_sign_in(); }, Qt::QueuedConnection);
    }

    bool wait_for_displays(std::size_t count)
    {
        return QTest::qWaitFor([&] { return displayed.size() >= count; }, orvel_test::load_scaled_ms(5000));
    }

    std::unique_ptr<corvane::user_auth::UserAuthenticationManager> manager;
    std::thread::id gui_thread = std::this_thread::get_id();
    std::atomic<int> statuses_on_gui_thread{0};
    int gui_thread_displays = 0;
    std::vector<UserAuthStatus> displayed;

signals:
    void statusChanged(UserAuthStatus status);
};

class UserAuthenticationDialogWiredTest : public UserAuthenticationDialogTest
{
protected:
    static corvane::user_auth::Scenario scenario()
    {
        corvane::user_auth::Scenario scenario;
        scenario.accounts.push_back({"ada@example.com", "Zq-81!recognisable"});
        return scenario;
    }
};

TEST_F(UserAuthenticationDialogWiredTest, AWrongPasswordShowsTheInvalidCredentialsText)
{
    UserAuthDialogTestOwner owner(dialog.get(), scenario());
    type_valid_input("wrong");
    click(dialog->_sign_in_button);
    ASSERT_TRUE(owner.wait_for_displays(1));
    EXPECT_EQ(owner.displayed.front(), UserAuthStatus::INVALID_CREDENTIALS);
    EXPECT_EQ(dialog->_error_text->text(), "Incorrect email or password.");
    EXPECT_EQ(owner.statuses_on_gui_thread, 0) << "from the module's own thread";
    EXPECT_EQ(owner.gui_thread_displays, 1) << "shown on the GUI thread";
}

TEST_F(UserAuthenticationDialogWiredTest, TheRightPasswordIsAuthorized)
{
    UserAuthDialogTestOwner owner(dialog.get(), scenario());
    type_valid_input("Zq-81!recognisable");
    click(dialog->_sign_in_button);
    ASSERT_TRUE(owner.wait_for_displays(1));
    EXPECT_EQ(owner.displayed.front(), UserAuthStatus::AUTHORIZED);
    EXPECT_TRUE(dialog->_error_text->text().isEmpty());
    EXPECT_EQ(owner.manager->current_user_info()->email, "ada@example.com");
}

TEST_F(UserAuthenticationDialogWiredTest, ACancelledBrowserAttemptEndsCancelledAndReady)
{
    UserAuthDialogTestOwner owner(dialog.get(), scenario());
    click(dialog->_google_sign_in_button);
    click(dialog->_sign_in_button);   // labelled Cancel
    ASSERT_TRUE(owner.wait_for_displays(1));
    EXPECT_EQ(owner.displayed.front(), UserAuthStatus::CANCELLED);
    EXPECT_FALSE(dialog->_google_auth_in_progress);
    EXPECT_TRUE(dialog->_google_sign_in_button->isEnabled());
    EXPECT_EQ(dialog->_sign_in_button->text(), "Sign in");
}

TEST_F(UserAuthenticationDialogWiredTest, NeverAnsweringEndsInTheTimeOutText)
{
    corvane::user_auth::Scenario silent = scenario();
    silent.never_answer = true;
    UserAuthDialogTestOwner owner(dialog.get(), silent);
    type_valid_input("Zq-81!recognisable");
    click(dialog->_sign_in_button);
    owner.manager->wait_idle();
    QCoreApplication::processEvents();
    EXPECT_TRUE(owner.displayed.empty());
    ASSERT_TRUE(dialog->_connection_timeout_timer->isActive());
    dialog->_onConnectionTimeout();
    EXPECT_EQ(dialog->_error_text->text(), text("USER_AUTHENTICATION_AUTH_SERVICE_UNAVAILABLE_ERROR"));
}

TEST_F(UserAuthenticationDialogWiredTest, NeitherThePasswordNorTheAddressIsWrittenAnywhere)
{
    orvel_test::ScratchFolder user_folder;
    corvane::user_auth::configure_logs(user_folder.path().string(), corvane::logging::LogSeverity::DEBUG);
    const int fd = ::open((user_folder / "log.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    Logger::set_output_fd_for_testing(fd);
    Logger::ENABLE_DEBUG_LOG = true;
    {
        UserAuthDialogTestOwner owner(dialog.get(), scenario());
        type_valid_input("Zq-81!recognisable");
        click(dialog->_sign_in_button);
        ASSERT_TRUE(owner.wait_for_displays(1));
        type_valid_input("Wx-77!alsosecret");
        click(dialog->_sign_in_button);
        ASSERT_TRUE(owner.wait_for_displays(2));
    }
    Logger::ENABLE_DEBUG_LOG = false;
    Logger::set_output_fd_for_testing(-1);
    ::close(fd);
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(user_folder.path())) {
        if (!entry.is_regular_file())
            continue;
        ++files;
        const std::string content = orvel_test::ScratchFolder::read_file(entry.path());
        for (const char* secret : {"Zq-81!recognisable", "Wx-77!alsosecret", "ada@example.com"})
            EXPECT_EQ(content.find(secret), std::string::npos) << secret << " in " << entry.path();
    }
    EXPECT_GE(files, 2) << "auth.log and log.txt were written";
    EXPECT_NE(orvel_test::ScratchFolder::read_file(user_folder / "auth.log").find("AUTHORIZED"), std::string::npos);
}

}   // namespace

#include "UserAuthenticationDialogTest.moc"

namespace {

struct SignInKeyCase
{
    const char* name;
    Qt::Key key;
    QSize size;
};

class SignInKeyboardTest : public UserAuthenticationDialogTest, public ::testing::WithParamInterface<SignInKeyCase>
{
};

// A keyboard user who moves from the title bar onto the form in a tile must see the control: the form scrolls to it.
TEST_P(SignInKeyboardTest, MovingTheFocusOntoTheFormScrollsTheControlIntoView)
{
    dialog->resize(1200, 700);
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    orvel_test::tile_to(dialog.get(), GetParam().size);
    QScrollArea* area = orvel_test::scroll_area_around(dialog->_sign_in_button);
    ASSERT_NE(area, nullptr);
    dialog->findChild<QToolButton*>("MinimizeButton")->setFocus(Qt::TabFocusReason);
    int seen = 0;
    for (int press = 0; press < 12; ++press) {
        QTest::keyClick(QApplication::focusWidget(), GetParam().key,
                        GetParam().key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr || !area->widget()->isAncestorOf(focused))
            continue;
        ++seen;
        // The teaser's button may lie partly beyond a narrow panel: its middle is what must be seen.
        const QRect shown = orvel_test::shown_in_window(focused, dialog.get());
        EXPECT_TRUE(shown.contains(focused->mapTo(dialog.get(), focused->rect().center())))
            << focused->metaObject()->className() << " has the focus, seen at " << orvel_test::spans(shown);
    }
    EXPECT_GT(seen, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, SignInKeyboardTest, ::testing::Values(
    SignInKeyCase{"TabQuarterOf1366", Qt::Key_Tab, QSize(683, 374)},
    SignInKeyCase{"BacktabQuarterOf1366", Qt::Key_Backtab, QSize(683, 374)},
    SignInKeyCase{"BacktabQuarterOf1920", Qt::Key_Backtab, QSize(480, 1060)}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
