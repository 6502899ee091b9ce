#include "Hushlens/Variant/Tandel/GUI/VimraTrayMenu.h"

#include <vector>

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "Common/GUI/ConnectedIconsSwitch.h"
#include "Common/GUI/IconPushButton.h"
#include "Common/GUI/PushButtonWithTooltip.h"
#include "Common/GUI/animated_toggle.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Hushlens/GUI/EyesIndicatorWidget.h"
#include "Hushlens/GUI/TrayHeaderInfoBar.h"
#include "Hushlens/GUI/TrayMenuWidgetActions.h"
#include "Hushlens/GUI/TrayModeWidget.h"
#include "Hushlens/GUI/TrayVisibleAreaWidget.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Variant/Tandel/variant_ui_strings.h"
#include "tests/support_style/PolishCounter.h"

namespace {

// The entries of a menu as shown: texts, "--" for a separator, "[box]" for a widget entry.
std::vector<std::string> menu_entries(QMenu* menu)
{
    std::vector<std::string> out;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            out.emplace_back("--");
        else if (qobject_cast<QWidgetAction*>(action) != nullptr)
            out.emplace_back("[box]");
        else
            out.push_back(action->text().toStdString());
    }
    return out;
}

// The first show of the category switch is what brings the feature stack into the window.
void show_category_switch(VimraTrayMenu& menu)
{
    menu._features_category_selection_widget->show();
}

QAction* entry(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

class VimraTrayMenuTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        UIStrings::ensure_built();
        if (!UIStrings::contains("TRAY_JOIN_DISCORD_TEXT"))
            UIStrings::replace_with_variant_ui_strings(variant_ui_strings());
    }

    std::unique_ptr<VimraTrayMenu> make(bool account_management)
    {
        return makeTrayMenu<VimraTrayMenu>(nullptr, account_management);
    }

    std::unique_ptr<VimraTrayMenu> owned = make(false);
    VimraTrayMenu& menu = *owned;
};

TEST_F(VimraTrayMenuTest, TheUserMenuWithoutAccountManagement)
{
    EXPECT_EQ(menu_entries(menu._user_menu), (std::vector<std::string>{"[box]", "Leave Us Feedback",
                                                                      "Get Support on Discord", "Refer && Earn",
                                                                      "--", "Quit"}));
    EXPECT_EQ(menu._user_menu->actions().front(), menu._info_box_action);
    EXPECT_TRUE(menu._user_menu->objectName().isEmpty());
}

TEST_F(VimraTrayMenuTest, TheUserMenuWithAccountManagement)
{
    std::unique_ptr<VimraTrayMenu> standalone = make(true);
    EXPECT_EQ(menu_entries(standalone->_user_menu),
              (std::vector<std::string>{"[box]", "Check for Updates", "Leave Us Feedback", "Get Support on Discord",
                                        "Refer && Earn", "--", "Sign Out", "Quit"}));
}

struct UserEntryCase {
    const char* name;
    bool account_management;
    const char* text;
    void (VimraTrayMenu::*signal)();
};

class VimraTrayMenuUserEntryTest : public VimraTrayMenuTest, public ::testing::WithParamInterface<UserEntryCase> {};

TEST_P(VimraTrayMenuUserEntryTest, EachEntryEmitsOnlyItsSignal)
{
    std::unique_ptr<VimraTrayMenu> window = make(GetParam().account_management);
    const std::vector<void (VimraTrayMenu::*)()> all = {
        &VimraTrayMenu::feedbackRequested, &VimraTrayMenu::referAndEarnRequested, &VimraTrayMenu::signOutRequested,
        &VimraTrayMenu::checkForUpdatesRequested, &VimraTrayMenu::quitRequested, &VimraTrayMenu::joinDiscordClicked};
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (auto signal : all)
        spies.push_back(std::make_unique<QSignalSpy>(window.get(), signal));
    QSignalSpy shares(window.get(), &TrayMenu::ShareSocialsClicked);
    window->updateWithUserProfile(QString("user@example.invalid"));   // "Sign Out" is offered to someone signed in
    QAction* action = entry(window->_user_menu, GetParam().text);
    ASSERT_NE(action, nullptr);
    action->trigger();
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(spies[i]->count(), all[i] == GetParam().signal ? 1 : 0) << i;
    EXPECT_EQ(shares.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, VimraTrayMenuUserEntryTest, ::testing::Values(
    UserEntryCase{"Feedback", false, "Leave Us Feedback", &VimraTrayMenu::feedbackRequested},
    UserEntryCase{"Discord", false, "Get Support on Discord", &VimraTrayMenu::joinDiscordClicked},
    UserEntryCase{"ReferAndEarn", false, "Refer && Earn", &VimraTrayMenu::referAndEarnRequested},
    UserEntryCase{"Quit", false, "Quit", &VimraTrayMenu::quitRequested},
    UserEntryCase{"CheckForUpdates", true, "Check for Updates", &VimraTrayMenu::checkForUpdatesRequested},
    UserEntryCase{"SignOut", true, "Sign Out", &VimraTrayMenu::signOutRequested}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VimraTrayMenuTest, TheVersionLineReadsThePrettyVersion)
{
    // The variant's version is "2.06.0003"; the menu built the box when the action was added.
    ASSERT_NE(menu._info_box_action->appVersionLabel(), nullptr);
    EXPECT_EQ(menu._info_box_action->appVersionLabel()->text(), "Current Version 2.6.3");
}

TEST_F(VimraTrayMenuTest, TheShareMenuHeadingAndItsFourTargets)
{
    EXPECT_EQ(menu._share_socials_menu->objectName(), "ShareSocialsMenu");
    const QList<QAction*> actions = menu._share_socials_menu->actions();
    ASSERT_EQ(actions.size(), 5);
    EXPECT_EQ(actions.at(0), menu._share_with_friends_title_action);
    EXPECT_EQ(menu._share_with_friends_title_action->titleText(), "Share with Friends");
    EXPECT_EQ(actions.at(4), menu._copy_to_clipboard_action);

    QSignalSpy shares(&menu, &TrayMenu::ShareSocialsClicked);
    actions.at(0)->trigger();
    EXPECT_EQ(shares.count(), 0);
    const std::vector<std::pair<const char*, ShareSocials>> expected = {
        {"X/Twitter", ShareSocials::TWITTER}, {"Facebook", ShareSocials::FACEBOOK},
        {"Reddit", ShareSocials::REDDIT}, {"Copy to Clipboard", ShareSocials::COPY_TO_CLIPBOARD}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QAction* action = actions.at(static_cast<int>(i) + 1);
        EXPECT_EQ(action->text(), expected[i].first);
        EXPECT_FALSE(action->icon().isNull());
        EXPECT_TRUE(action->isIconVisibleInMenu());
        action->trigger();
        ASSERT_EQ(shares.count(), static_cast<int>(i) + 1);
        EXPECT_EQ(static_cast<int>(shares.last().at(0).value<ShareSocials>()), static_cast<int>(i));
    }
}

// The share of an icon's square that stands out from the white menu: pixels whose grey differs from white by
// more than a third.
double share_standing_out_of_white(const QIcon& icon)
{
    const int side = 20;
    QImage picture(side, side, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    icon.paint(&painter, picture.rect());
    painter.end();
    int standing_out = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            standing_out += qGray(picture.pixel(x, y)) < 255 * 2 / 3 ? 1 : 0;
    return double(standing_out) / (side * side);
}

TEST_F(VimraTrayMenuTest, TheCopyEntrysIconStandsOutOfTheWhiteMenuAsTheOtherShareIconsDo)
{
    double least_of_the_others = 1.0;
    for (QAction* action : menu._share_socials_menu->actions()) {
        if (action == menu._share_with_friends_title_action || action == menu._copy_to_clipboard_action)
            continue;
        least_of_the_others = std::min(least_of_the_others, share_standing_out_of_white(action->icon()));
    }
    ASSERT_GT(least_of_the_others, 0.3);
    EXPECT_GE(share_standing_out_of_white(menu._copy_to_clipboard_action->icon()), 0.8 * least_of_the_others);
}

// The user menu as it opens under its button: its height and whether the account line and "Sign Out" show.
struct OpenUserMenu {
    int height;
    bool account_line;
    bool sign_out;
};

OpenUserMenu open_user_menu(VimraTrayMenu& window)
{
    window._menu_icon_button->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window._user_menu->isVisible(); }));
    QAction* sign_out = entry(window._user_menu, "Sign Out");
    const OpenUserMenu seen{window._user_menu->height(),
        window._info_box_action->userAccountLabel() != nullptr
            && window._info_box_action->userAccountLabel()->isVisibleTo(window._user_menu),
        sign_out != nullptr && sign_out->isVisible() && !window._user_menu->actionGeometry(sign_out).isEmpty()};
    window._user_menu->hide();
    return seen;
}

TEST_F(VimraTrayMenuTest, WithNobodySignedInTheMenuHasNeitherAnAccountLineNorSignOut)
{
    std::unique_ptr<VimraTrayMenu> standalone = make(true);
    standalone->show();
    standalone->updateWithUserProfile(std::nullopt);
    const OpenUserMenu signed_out = open_user_menu(*standalone);
    EXPECT_FALSE(signed_out.account_line);
    EXPECT_FALSE(signed_out.sign_out);

    standalone->updateWithUserProfile(QString("user@example.invalid"));
    const OpenUserMenu signed_in = open_user_menu(*standalone);
    EXPECT_TRUE(signed_in.account_line);
    EXPECT_TRUE(signed_in.sign_out);
    EXPECT_GT(signed_in.height, signed_out.height);

    standalone->updateWithUserProfile(QString(""));
    const OpenUserMenu signed_out_again = open_user_menu(*standalone);
    EXPECT_FALSE(signed_out_again.account_line);
    EXPECT_FALSE(signed_out_again.sign_out);
    EXPECT_EQ(signed_out_again.height, signed_out.height);
}

TEST_F(VimraTrayMenuTest, TheTitleBarIsEmptyAndEndsWithMinimiseShareAndMenu)
{
    TrayWidgetTitleBar* bar = menu._tray_menu_title_bar;
    EXPECT_TRUE(bar->_title_label->text().isEmpty());
    QLayout* layout = bar->layout();
    ASSERT_EQ(layout->count(), 6);
    EXPECT_EQ(layout->itemAt(3)->widget(), bar->_minimize_button);
    EXPECT_EQ(layout->itemAt(4)->widget(), menu._share_icon_button);
    EXPECT_EQ(layout->itemAt(5)->widget(), menu._menu_icon_button);
    EXPECT_EQ(menu._menu_icon_button->objectName(), "TrayMainMenuToolButton");
    EXPECT_EQ(menu._share_icon_button->objectName(), "TrayShareMenuToolButton");
    for (QWidget* widget : std::vector<QWidget*>{menu._menu_icon_button, menu._share_icon_button, menu._user_menu,
                                                 menu._share_socials_menu})
        EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus);
}

TEST_F(VimraTrayMenuTest, TheCategorySwitchIsHiddenWithGamingCheckedAndNothingEmitted)
{
    ConnectedIconsSwitch* categories = menu._features_category_selection_widget;
    EXPECT_TRUE(categories->isHidden());
    EXPECT_EQ(menu._features_layout->itemAt(0)->widget(), categories);
    auto* gaming = categories->findChild<IconPushButton*>("Gaming");
    ASSERT_NE(gaming, nullptr);
    EXPECT_TRUE(gaming->isChecked());
    EXPECT_NE(categories->findChild<IconPushButton*>("Productivity"), nullptr);
    EXPECT_NE(categories->findChild<IconPushButton*>("Privacy"), nullptr);
    show_category_switch(menu);
    EXPECT_EQ(menu._features_groups_widget->currentIndex(), 0);
}

TEST_F(VimraTrayMenuTest, PaddingToTheScreenBorderIsSix)
{
    EXPECT_EQ(menu.padding_to_screen_border_in_pixels, 6);
    EXPECT_STREQ(menu.metaObject()->className(), "VimraTrayMenu");
}

TEST_F(VimraTrayMenuTest, TheCategoryPagesHoldTheirRowsInAHiddenStack)
{
    QStackedWidget* stack = menu._features_groups_widget;
    show_category_switch(menu);
    EXPECT_TRUE(stack->isHidden());
    EXPECT_TRUE(stack->isAncestorOf(menu._privacy_view_row_widget));
    EXPECT_EQ(stack->window(), &menu);
    ASSERT_EQ(stack->count(), 3);
    const auto rows_of = [](QWidget* page) {
        std::vector<QWidget*> out;
        QLayout* layout = page->layout();
        for (int i = 0; i < layout->count(); ++i)
            out.push_back(layout->itemAt(i)->widget());
        return out;
    };
    EXPECT_EQ(rows_of(stack->widget(0)), (std::vector<QWidget*>{menu._gaze_overlay_row_widget,
                                                               menu._window_switching_row_widget, nullptr}));
    EXPECT_NE(stack->widget(0)->layout()->itemAt(2)->spacerItem(), nullptr);
    EXPECT_EQ(rows_of(stack->widget(1)),
              (std::vector<QWidget*>{menu._mouse_jump_row_widget, menu._mouse_warping_row_widget,
                                     menu._tray_mode_widget, menu._visible_area_widget}));
    EXPECT_EQ(rows_of(stack->widget(2)),
              (std::vector<QWidget*>{menu._presence_detection_row_widget, menu._privacy_view_row_widget}));

    EXPECT_TRUE(menu._window_switching_row_widget->isHidden());
    EXPECT_FALSE(menu._mouse_warping_row_widget->isHidden());
    EXPECT_TRUE(menu._tray_mode_widget->isHidden());
    EXPECT_TRUE(menu._visible_area_widget->isHidden());
    EXPECT_TRUE(menu._powered_by_and_logo_widget->isHidden());
}

TEST_F(VimraTrayMenuTest, SelectingACategoryShowsItsPageOnTheHiddenStack)
{
    auto* privacy = menu._features_category_selection_widget->findChild<IconPushButton*>("Privacy");
    auto* gaming = menu._features_category_selection_widget->findChild<IconPushButton*>("Gaming");
    ASSERT_NE(privacy, nullptr);
    ASSERT_NE(gaming, nullptr);
    privacy->click();   // before the stack is in the window: it shows the choice once it is
    show_category_switch(menu);
    EXPECT_EQ(menu._features_groups_widget->currentIndex(), 2);
    EXPECT_TRUE(menu._features_groups_widget->isHidden());
    gaming->click();
    EXPECT_EQ(menu._features_groups_widget->currentIndex(), 0);
}

TEST_F(VimraTrayMenuTest, TheFeatureSwitchesStillFollowTheSettings)
{
    QSignalSpy warping(&menu, &TrayMenu::MouseWarpingToggled);
    menu.updateWithUserSettings(TraySettingsConfig(FeaturesEnabledConfig(false, false, true, false, false, true),
                                                   PrivacyMode::Dim, VisibleAreaMode::Circular));
    EXPECT_EQ(warping.count(), 1);
    EXPECT_TRUE(menu.isGazeOverlayChecked());
    EXPECT_EQ(menu.privacyMode(), PrivacyMode::Dim);
}

TEST_F(VimraTrayMenuTest, TheDiscordBarComesFirstAndReportsItsClickOnce)
{
    auto* bar = qobject_cast<TrayHeaderInfoBar*>(menu._content_layout->itemAt(0)->widget());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->objectName(), "DiscordBar");
    EXPECT_EQ(menu._content_layout->itemAt(1)->widget(), menu._widget_eyes_indicator);
    EXPECT_EQ(bar->_cta_button->text(), "Visit");
    EXPECT_EQ(bar->findChild<QLabel*>()->text(), "Support & Community");
    QSignalSpy discord(&menu, &VimraTrayMenu::joinDiscordClicked);
    bar->_cta_button->click();
    EXPECT_EQ(discord.count(), 1);
}

TEST_F(VimraTrayMenuTest, InsideTheWindowTheSheetGivesInfoBarsTheirFixedHeightEvenWithoutText)
{
    auto* share_bar = new TrayHeaderInfoBar("", "Share", &menu);
    share_bar->setObjectName("shareWithFriendsBar");
    menu._content_layout->addWidget(share_bar);
    menu.show();
    auto* discord_bar = qobject_cast<TrayHeaderInfoBar*>(menu._content_layout->itemAt(0)->widget());
    ASSERT_NE(discord_bar, nullptr);
    for (TrayHeaderInfoBar* bar : {discord_bar, share_bar}) {
        EXPECT_EQ(bar->minimumHeight(), 19);
        EXPECT_EQ(bar->maximumHeight(), 19);
    }
    EXPECT_EQ(menu._main_frame->width(), 275);
}

struct AnchorCase {
    const char* name;
    int width;
    int height;
    QPoint anchor;
};

class VimraTrayMenuAnchorTest : public ::testing::TestWithParam<AnchorCase> {};

// Reaches the protected anchor of the menus and the window's own event filter.
class ProbeVimraTrayMenu : public VimraTrayMenu
{
public:
    using VimraTrayMenu::VimraTrayMenu;
    using VimraTrayMenu::eventFilter;
    using VimraTrayMenu::menuAnchor;
    using VimraTrayMenu::menuPosition;
};

TEST_P(VimraTrayMenuAnchorTest, MenusOpenAtTheMiddleOfTheButtonsBottomEdge)
{
    QToolButton button;
    button.setFixedSize(GetParam().width, GetParam().height);
    EXPECT_EQ(ProbeVimraTrayMenu::menuAnchor(&button), GetParam().anchor);
}

INSTANTIATE_TEST_SUITE_P(Cases, VimraTrayMenuAnchorTest, ::testing::Values(
    AnchorCase{"EvenWidth", 32, 40, QPoint(16, 40)},
    AnchorCase{"OddWidthDropsTheHalf", 33, 40, QPoint(16, 40)}),
    [](const auto& info) { return std::string(info.param.name); });

struct PlacementCase {
    const char* name;
    QPoint anchor;
    int button_top;
    QSize menu;
    QRect available;
    QPoint at;
};

class VimraTrayMenuPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(VimraTrayMenuPlacementTest, MenusOpenWhereTheyStayWholeInTheRoomLeft)
{
    const PlacementCase& c = GetParam();
    const QPoint at = ProbeVimraTrayMenu::menuPosition(c.anchor, c.button_top, c.menu, c.available);
    EXPECT_EQ(at, c.at);
    if (c.menu.width() <= c.available.width() && c.menu.height() <= c.available.height()) {
        EXPECT_TRUE(c.available.contains(QRect(at, c.menu))) << at.x() << "," << at.y();
    }
}

// A 1920 x 1080 screen; a 200 x 150 menu; buttons 40 px high.
INSTANTIATE_TEST_SUITE_P(Cases, VimraTrayMenuPlacementTest, ::testing::Values(
    PlacementCase{"RoomRightAndBelow", {100, 140}, 100, {200, 150}, {0, 0, 1920, 1080}, {100, 140}},
    PlacementCase{"JustFitsOnTheRight", {1720, 140}, 100, {200, 150}, {0, 0, 1920, 1080}, {1720, 140}},
    PlacementCase{"NoRoomRightOpensLeftOfTheAnchor", {1721, 140}, 100, {200, 150}, {0, 0, 1920, 1080}, {1521, 140}},
    PlacementCase{"JustFitsBelow", {100, 930}, 890, {200, 150}, {0, 0, 1920, 1080}, {100, 930}},
    PlacementCase{"NoRoomBelowOpensAboveTheButton", {100, 931}, 891, {200, 150}, {0, 0, 1920, 1080}, {100, 741}},
    PlacementCase{"BottomRightCornerOpensLeftAndUp", {1900, 1070}, 1030, {200, 150}, {0, 0, 1920, 1080},
                  {1700, 880}},
    PlacementCase{"APanelBelowTakesTheRoom", {100, 1000}, 960, {200, 150}, {0, 0, 1920, 1040}, {100, 810}},
    PlacementCase{"APanelOnTheRightTakesTheRoom", {1800, 140}, 100, {200, 150}, {0, 0, 1860, 1080}, {1600, 140}},
    PlacementCase{"ASecondScreenOnTheRight", {3800, 140}, 100, {200, 150}, {1920, 0, 1920, 1080}, {3600, 140}},
    PlacementCase{"NoRoomLeftEitherKeepsTheScreensLeftEdge", {150, 140}, 100, {200, 150}, {0, 0, 300, 1080},
                  {0, 140}},
    PlacementCase{"NoRoomAboveEitherKeepsTheScreensTopEdge", {100, 60}, 20, {200, 150}, {0, 0, 1920, 160},
                  {100, 0}},
    PlacementCase{"LargerThanTheRoomShowsItsStart", {100, 140}, 100, {200, 150}, {0, 50, 150, 100}, {0, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FocusCase {
    const char* name;
    QMenu* VimraTrayMenu::*open_menu;   // nullptr: no menu open
    int focus_out_signals;
    bool stays_visible;
};

class VimraTrayMenuFocusTest : public VimraTrayMenuTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(VimraTrayMenuFocusTest, AnOpenMenuKeepsTheWindowFromHiding)
{
    menu.show();
    QSignalSpy focus_out(&menu, &TrayWidget::FocusOut);
    if (GetParam().open_menu != nullptr) {
        QMenu* open = menu.*GetParam().open_menu;
        open->popup(QPoint(10, 10));
        ASSERT_TRUE(open->isVisible());
    }
    QFocusEvent lost(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(&menu, &lost);
    EXPECT_EQ(focus_out.count(), GetParam().focus_out_signals);
    EXPECT_EQ(menu.isVisible(), GetParam().stays_visible);

    if (GetParam().open_menu != nullptr) {
        (menu.*GetParam().open_menu)->hide();
        QFocusEvent lost_again(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(&menu, &lost_again);
        EXPECT_EQ(focus_out.count(), 1);
        EXPECT_FALSE(menu.isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, VimraTrayMenuFocusTest, ::testing::Values(
    FocusCase{"NoMenu", nullptr, 1, false},
    FocusCase{"UserMenu", &VimraTrayMenu::_user_menu, 0, true},
    FocusCase{"ShareMenu", &VimraTrayMenu::_share_socials_menu, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VimraTrayMenuTest, AChildsFocusOutReachesTheBaseUnchanged)
{
    std::unique_ptr<ProbeVimraTrayMenu> window = makeTrayMenu<ProbeVimraTrayMenu>(nullptr, false);
    window->show();
    window->_user_menu->popup(QPoint(10, 10));
    QSignalSpy focus_out(window.get(), &TrayWidget::FocusOut);
    QFocusEvent lost(QEvent::FocusOut, Qt::OtherFocusReason);
    lost.setAccepted(true);
    EXPECT_FALSE(window->eventFilter(window->_settings_button, &lost));
    EXPECT_TRUE(lost.isAccepted());
    EXPECT_EQ(focus_out.count(), 0);
    EXPECT_TRUE(window->isVisible());
    window->_user_menu->hide();
}

TEST_F(VimraTrayMenuTest, TheTitleButtonsOpenTheirMenus)
{
    menu.show();
    menu._menu_icon_button->click();
    EXPECT_TRUE(menu._user_menu->isVisible());
    menu._user_menu->hide();
    menu._share_icon_button->click();
    EXPECT_TRUE(menu._share_socials_menu->isVisible());
    menu._share_socials_menu->hide();
    EXPECT_FALSE(menu._user_menu->isVisible());
}

struct ProfileCase {
    const char* name;
    std::optional<QString> email;
    const char* shown;
};

class VimraTrayMenuProfileTest : public VimraTrayMenuTest, public ::testing::WithParamInterface<ProfileCase> {};

TEST_P(VimraTrayMenuProfileTest, TheAccountLineFollowsTheProfile)
{
    std::unique_ptr<VimraTrayMenu> standalone = make(true);
    standalone->updateWithUserProfile(QString("first@example.invalid"));
    ASSERT_NE(standalone->_info_box_action->userAccountLabel(), nullptr);
    EXPECT_EQ(standalone->_info_box_action->userAccountLabel()->text(), "first@example.invalid");
    standalone->updateWithUserProfile(GetParam().email);
    EXPECT_EQ(standalone->_info_box_action->userAccountLabel()->text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, VimraTrayMenuProfileTest, ::testing::Values(
    ProfileCase{"None", std::nullopt, ""},
    ProfileCase{"Empty", QString(""), ""},
    ProfileCase{"Address", QString("user@example.invalid"), "user@example.invalid"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VimraTrayMenuTest, UnderTheApplicationSheetEveryWidgetIsPolishedOnce)
{
    ASSERT_FALSE(qApp->styleSheet().isEmpty());   // the test program applies the application's sheet
    orvel_test::PolishCounter counter;
    VimraTrayMenu window(nullptr, false);
    window.setStyle(&counter);   // before the build, so that every child takes it over
    window.initialize();
    window.show();

    EXPECT_EQ(counter.polishedMoreThanOnce(&window), QStringList());
    // The polish requests every widget posts when built, as the event loop delivers them before the window maps.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
    // The rows the layout hook moves into the hidden pages are outside the shown window and not polished with it;
    // the category switch's first show brings them in, and then each is polished once.
    const std::vector<const QWidget*> rows = {window._mouse_warping_row_widget, window._gaze_overlay_row_widget,
                                              window._privacy_view_row_widget, window._tray_mode_widget};
    for (const QWidget* row : rows) {
        EXPECT_EQ(counter.count(row), 0) << row->metaObject()->className();
        EXPECT_FALSE(row->testAttribute(Qt::WA_WState_Polished)) << row->metaObject()->className();
    }
    EXPECT_EQ(counter.count(window._tracker_activation_widget), 1);
    // Nor are the hidden menus and the category switch, built after the window's polish; each is when first shown.
    const std::vector<QWidget*> unshown = {window._user_menu, window._share_socials_menu,
                                           window._features_category_selection_widget};
    for (const QWidget* widget : unshown)
        EXPECT_FALSE(widget->testAttribute(Qt::WA_WState_Polished)) << widget->metaObject()->className();
    window._menu_icon_button->click();
    window._user_menu->hide();
    window._share_icon_button->click();
    window._share_socials_menu->hide();

    // The switch's own buttons re-polish their labels when shown; the stack brought in with it polishes each of its
    // widgets once, under the window: the rows of the page it shows and the row it shows, then each page's on its
    // first showing.
    show_category_switch(window);
    EXPECT_EQ(counter.polishedMoreThanOnce(window._features_groups_widget), QStringList());
    EXPECT_EQ(counter.count(window._gaze_overlay_row_widget), 1);
    EXPECT_EQ(counter.count(window._mouse_warping_row_widget), 1);
    EXPECT_EQ(counter.count(window._privacy_view_row_widget), 0);
    for (const QWidget* widget : unshown)
        EXPECT_TRUE(widget->testAttribute(Qt::WA_WState_Polished)) << widget->metaObject()->className();
    EXPECT_EQ(counter.polishedMoreThanOnce(window._user_menu), QStringList());
    EXPECT_EQ(counter.polishedMoreThanOnce(window._share_socials_menu), QStringList());
    EXPECT_FALSE(window._mouse_warping_row_widget->isHidden());
    EXPECT_EQ(window._features_groups_widget->currentIndex(), 0);
    for (const char* category : {"Productivity", "Privacy", "Gaming"}) {
        auto* button = window._features_category_selection_widget->findChild<IconPushButton*>(category);
        ASSERT_NE(button, nullptr);
        button->click();
    }
    EXPECT_EQ(counter.polishedMoreThanOnce(window._features_groups_widget), QStringList());
    for (const QWidget* row : rows)
        EXPECT_EQ(counter.count(row), 1) << row->metaObject()->className();
    window.hide();
    window.setStyle(nullptr);
}

TEST_F(VimraTrayMenuTest, TheHookRanOnceBeforeTheVariantsOwnMembers)
{
    // The category switch, inserted after the hook, sits above the stack the hook built, once that is in.
    ASSERT_EQ(menu._features_layout->count(), 1);
    EXPECT_EQ(menu._features_layout->itemAt(0)->widget(), menu._features_category_selection_widget);
    EXPECT_EQ(menu.findChildren<QStackedWidget*>().size(), 0);
    EXPECT_FALSE(menu.featuresStackJoinedWindow());

    show_category_switch(menu);
    menu._features_category_selection_widget->hide();
    show_category_switch(menu);   // a later show brings nothing more
    EXPECT_TRUE(menu.featuresStackJoinedWindow());
    ASSERT_EQ(menu._features_layout->count(), 2);
    EXPECT_EQ(menu._features_layout->itemAt(0)->widget(), menu._features_category_selection_widget);
    EXPECT_EQ(menu._features_layout->itemAt(1)->widget(), menu._features_groups_widget);
    EXPECT_EQ(menu.findChildren<QStackedWidget*>().size(), 1);
}

struct LateRowsCase {
    const char* name;
    FeaturesEnabledConfig features;
    PrivacyMode mode;
    VisibleAreaMode area;
    bool reminder_icon_visible;   // as the main window sets it on the gaze overlay row
    bool window_shown;
};

class VimraTrayMenuLateRowsTest : public VimraTrayMenuTest, public ::testing::WithParamInterface<LateRowsCase> {};

TEST_P(VimraTrayMenuLateRowsTest, TheRowsBroughtInLateShowTheStatesFedBeforeAndEmitNothing)
{
    const LateRowsCase& c = GetParam();
    menu.updateWithUserSettings(TraySettingsConfig(c.features, c.mode, c.area));
    ASSERT_NE(menu._gaze_overlay_row_widget->iconWithTooltip(), nullptr);
    menu._gaze_overlay_row_widget->iconWithTooltip()->setVisible(c.reminder_icon_visible);
    if (c.window_shown)
        menu.show();
    const QSize hint_before = menu.sizeHint();

    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (auto signal : {&TrayMenu::PrivacyViewToggled, &TrayMenu::PresenceDetectionToggled,
                        &TrayMenu::WindowSwitchingToggled, &TrayMenu::GazeOverlayToggled, &TrayMenu::MouseJumpToggled,
                        &TrayMenu::MouseWarpingToggled, &TrayMenu::TrackerActivationStateChanged})
        spies.push_back(std::make_unique<QSignalSpy>(&menu, signal));
    spies.push_back(std::make_unique<QSignalSpy>(&menu, &TrayMenu::ModeToggled));
    spies.push_back(std::make_unique<QSignalSpy>(&menu, &TrayMenu::VisibleAreaToggled));
    spies.push_back(std::make_unique<QSignalSpy>(&menu, &TrayWidget::showCalled));
    show_category_switch(menu);
    for (std::size_t i = 0; i < spies.size(); ++i)
        EXPECT_EQ(spies[i]->count(), 0) << i;

    ASSERT_TRUE(menu.featuresStackJoinedWindow());
    EXPECT_EQ(menu._toggle_privacy_view->isChecked(), c.features.privacy_view_enabled());
    EXPECT_EQ(menu._toggle_presence_detection->isChecked(), c.features.presence_detection_enabled());
    EXPECT_EQ(menu._toggle_gaze_overlay->isChecked(), c.features.gaze_overlay_enabled());
    EXPECT_EQ(menu._toggle_window_switching->isChecked(), c.features.window_switching_enabled());
    EXPECT_EQ(menu._toggle_mouse_jump->isChecked(), c.features.mouse_jump_enabled());
    EXPECT_EQ(menu._toggle_mouse_warping->isChecked(), c.features.mouse_warping_enabled());
    EXPECT_EQ(menu.privacyMode(), c.mode);
    EXPECT_EQ(menu.visibleAreaMode(), c.area);
    EXPECT_EQ(menu._gaze_overlay_row_widget->iconWithTooltip()->isHidden(), !c.reminder_icon_visible);
    EXPECT_TRUE(menu._features_groups_widget->isHidden());
    EXPECT_FALSE(menu._features_groups_widget->isWindow());
    // The stack comes in hidden: a shown window grows by the switch that brought it, and only by that.
    if (c.window_shown) {
        EXPECT_EQ(menu.sizeHint(),
                  hint_before + QSize(0, menu._features_category_selection_widget->sizeHint().height()
                                             + menu._content_layout->spacing()));
    }
    EXPECT_EQ(menu.isVisible(), c.window_shown);
    menu.hide();
}

INSTANTIATE_TEST_SUITE_P(Cases, VimraTrayMenuLateRowsTest, ::testing::Values(
    LateRowsCase{"AllOffWindowHidden", FeaturesEnabledConfig(false, false, false, false, false, false),
                 PrivacyMode::Blur, VisibleAreaMode::Window, false, false},
    LateRowsCase{"MixedWindowShown", FeaturesEnabledConfig(true, false, true, false, true, false), PrivacyMode::Dim,
                 VisibleAreaMode::Circular, true, true},
    LateRowsCase{"AllOnWindowShown", FeaturesEnabledConfig(true, true, true, true, true, true), PrivacyMode::Dim,
                 VisibleAreaMode::Window, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace

struct OpenMenuCase {
    const char* name;
    QToolButton* VimraTrayMenu::*button;
    QMenu* VimraTrayMenu::*menu;
};

class VimraTrayMenuAtTheScreenCornerTest : public VimraTrayMenuTest,
                                            public ::testing::WithParamInterface<OpenMenuCase> {};

// Without a tray host the window sits in the bottom right corner, its title buttons a few pixels from the edge.
TEST_P(VimraTrayMenuAtTheScreenCornerTest, AtTheBottomRightTheMenuOpensLeftwardsWhole)
{
    std::unique_ptr<VimraTrayMenu> standalone = make(true);
    standalone->updateWithUserProfile(QString("someone.with.a.long.address@example.invalid"));
    standalone->show();
    const QRect available = standalone->screen()->availableGeometry();
    standalone->move(available.right() - standalone->width() - 5, available.bottom() - standalone->height() - 5);
    QToolButton* button = (*standalone).*GetParam().button;
    QMenu* menu = (*standalone).*GetParam().menu;
    const QPoint anchor = button->mapToGlobal(ProbeVimraTrayMenu::menuAnchor(button));

    button->click();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_TRUE(available.contains(menu->geometry()))
        << menu->geometry().x() << "," << menu->geometry().y() << " " << menu->width() << "x" << menu->height();
    EXPECT_EQ(menu->geometry().right(), anchor.x() - 1);
    EXPECT_EQ(menu->geometry().top(), anchor.y());
    menu->hide();
}

TEST_P(VimraTrayMenuAtTheScreenCornerTest, AtTheTopLeftTheMenuOpensAtTheAnchor)
{
    menu.show();
    menu.move(menu.screen()->availableGeometry().topLeft());
    QToolButton* button = menu.*GetParam().button;
    QMenu* opened = menu.*GetParam().menu;

    button->click();
    ASSERT_TRUE(opened->isVisible());
    EXPECT_EQ(opened->geometry().topLeft(), button->mapToGlobal(ProbeVimraTrayMenu::menuAnchor(button)));
    opened->hide();
}

INSTANTIATE_TEST_SUITE_P(Cases, VimraTrayMenuAtTheScreenCornerTest, ::testing::Values(
    OpenMenuCase{"UserMenu", &VimraTrayMenu::_menu_icon_button, &VimraTrayMenu::_user_menu},
    OpenMenuCase{"ShareMenu", &VimraTrayMenu::_share_icon_button, &VimraTrayMenu::_share_socials_menu}),
    [](const auto& info) { return std::string(info.param.name); });
