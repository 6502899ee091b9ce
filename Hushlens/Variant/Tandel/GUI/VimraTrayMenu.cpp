#include "Hushlens/Variant/Tandel/GUI/VimraTrayMenu.h"

#include <algorithm>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QScreen>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "Common/GUI/ConnectedIconsSwitch.h"
#include "Common/GUI/PanelStruts.h"
#include "Common/GUI/Repolish.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/GUI/TrayHeaderInfoBar.h"
#include "Hushlens/GUI/TrayMenuWidgetActions.h"
#include "Hushlens/GUI/TrayModeWidget.h"
#include "Hushlens/GUI/TrayVisibleAreaWidget.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Variant/Tandel/GUI/StandaloneSystemSettingsWidget.h"

namespace {

// The variant's own texts live in the table only once the variant has installed them.
QString _variant_text(std::string_view name)
{
    if (UIStrings::contains(name))
        return tr_global(UIStrings::text(name));
    Logger::logw("VimraTrayMenu: the text ", std::string(name), " is not installed; the entry shows its name");
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QFrame* _category_page(QWidget* stack, QVBoxLayout*& layout)
{
    layout = new QVBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* frame = new QFrame(stack);
    frame->setLayout(layout);
    return frame;
}

}   // namespace

VimraTrayMenu::VimraTrayMenu(QSystemTrayIcon* tray_icon, bool include_account_management_options, QWidget* parent)
    : TrayMenu(tray_icon, parent)
    , _include_account_management_options(include_account_management_options)
{
}

VimraTrayMenu::~VimraTrayMenu() = default;

void VimraTrayMenu::initialize()
{
    if (isInitialized()) {
        Logger::logw("VimraTrayMenu.initialize: already built; the call is ignored");
        return;
    }
    TrayMenu::initialize();

    _tray_menu_title_bar->setTitleText("");
    _init_insert_info_bars();

    const QList<ConnectedIconsSwitchOption> categories = {
        {_variant_text("TRAY_GAMING_TAB_NAME"), "Gaming"},
        {_variant_text("TRAY_PRODUCTIVITY_TAB_NAME"), "Productivity"},
        {_variant_text("TRAY_PRIVACY_TAB_NAME"), "Privacy"},
    };
    _features_category_selection_widget = new ConnectedIconsSwitch(categories, this);
    connect(_features_category_selection_widget, &ConnectedIconsSwitch::selectedChanged, this,
            &VimraTrayMenu::_onCategoryChanged);
    _features_category_selection_widget->hide();
    _features_layout->insertWidget(0, _features_category_selection_widget, 0, Qt::AlignHCenter);
    // A derived window whose hook replaces this one's built no stack.
    if (_detached_features_groups != nullptr)
        _features_category_selection_widget->installEventFilter(this);

    _menu_icon_button = new QToolButton(this);
    connect(_menu_icon_button, &QToolButton::clicked, this, &VimraTrayMenu::_onMainContextMenu);
    _menu_icon_button->setFocusPolicy(Qt::NoFocus);
    _menu_icon_button->setObjectName("TrayMainMenuToolButton");

    _share_icon_button = new QToolButton(this);
    connect(_share_icon_button, &QToolButton::clicked, this, &VimraTrayMenu::_onShareMenu);
    _share_icon_button->setFocusPolicy(Qt::NoFocus);
    _share_icon_button->setObjectName("TrayShareMenuToolButton");

    _info_box_action = new VersionAndAccountInfoBoxMenuAction(_include_account_management_options, this);
    _info_box_action->setAppVersion(tr_global(UIStrings::ABOUT_CURRENT_VERSION()) + " "
                                    + _prettySoftwareUpdateVersion(Info::version()));

    auto* feedback_action = new QAction(_variant_text("TRAY_MENU_GIVE_FEEDBACK"), this);
    connect(feedback_action, &QAction::triggered, this, &VimraTrayMenu::feedbackRequested);
    auto* join_discord_server_action = new QAction(_variant_text("TRAY_MENU_GET_SUPPORT"), this);
    connect(join_discord_server_action, &QAction::triggered, this, &VimraTrayMenu::joinDiscordClicked);
    auto* refer_and_earn_action = new QAction(_variant_text("TRAY_MENU_REFER_AND_EARN"), this);
    connect(refer_and_earn_action, &QAction::triggered, this, &VimraTrayMenu::referAndEarnRequested);
    auto* quit_action = new QAction(tr_global(UIStrings::QUIT_ACTION()), this);
    connect(quit_action, &QAction::triggered, this, &VimraTrayMenu::quitRequested);

    QAction* check_for_update_action = nullptr;
    QAction* signout_action = nullptr;
    if (_include_account_management_options) {
        check_for_update_action = new QAction(_variant_text("TRAY_MENU_CHECK_FOR_UPDATES"), this);
        connect(check_for_update_action, &QAction::triggered, this, &VimraTrayMenu::checkForUpdatesRequested);
        signout_action = new QAction(_variant_text("USER_AUTHENTICATION_SIGN_OUT"), this);
        connect(signout_action, &QAction::triggered, this, &VimraTrayMenu::signOutRequested);
        // Offered once someone is signed in.
        signout_action->setVisible(false);
        _signout_action = signout_action;
    }

    const struct {
        const char* icon;
        const char* text;
        ShareSocials social;
    } shares[] = {
        {":/Icons/twitter.svg", "TRAY_MENU_SHARE_ON_TWITTER", ShareSocials::TWITTER},
        {":/Icons/facebook.svg", "TRAY_MENU_SHARE_ON_FACEBOOK", ShareSocials::FACEBOOK},
        {":/Icons/reddit.svg", "TRAY_MENU_SHARE_ON_REDDIT", ShareSocials::REDDIT},
        {":/Icons/copyclipboard.svg", "TRAY_MENU_COPY_TO_CLIPBOARD", ShareSocials::COPY_TO_CLIPBOARD},
    };
    QList<QAction*> share_actions;
    for (const auto& share : shares) {
        auto* action = new QAction(QIcon(share.icon), _variant_text(share.text), this);
        const ShareSocials social = share.social;
        connect(action, &QAction::triggered, this, [this, social] { emit ShareSocialsClicked(social); });
        action->setIconVisibleInMenu(true);
        share_actions << action;
    }
    _copy_to_clipboard_action = share_actions.last();

    _share_with_friends_title_action = new MenuTitleAction(_variant_text("TRAY_SHARE_WITH_FRIENDS_TEXT"), this);

    _share_socials_menu = new QMenu(this);
    _share_socials_menu->setVisible(false);
    connect(_share_socials_menu, &QMenu::aboutToHide, this, &VimraTrayMenu::_onShareMenuAboutToHide);
    _share_socials_menu->addAction(_share_with_friends_title_action);
    _share_socials_menu->addActions(share_actions);
    _share_socials_menu->setFocusPolicy(Qt::NoFocus);
    _share_socials_menu->setObjectName("ShareSocialsMenu");

    _user_menu = new QMenu(this);
    connect(_user_menu, &QMenu::aboutToHide, this, &VimraTrayMenu::_onMenuAboutToHide);
    _user_menu->setFocusPolicy(Qt::NoFocus);
    _user_menu->addAction(_info_box_action);
    if (check_for_update_action != nullptr)
        _user_menu->addAction(check_for_update_action);
    _user_menu->addAction(feedback_action);
    _user_menu->addAction(join_discord_server_action);
    _user_menu->addAction(refer_and_earn_action);
    _user_menu->addSeparator();
    if (signout_action != nullptr)
        _user_menu->addAction(signout_action);
    _user_menu->addAction(quit_action);

    if (auto* title_bar_layout = qobject_cast<QBoxLayout*>(_tray_menu_title_bar->layout())) {
        title_bar_layout->insertWidget(-1, _share_icon_button);
        title_bar_layout->insertWidget(-1, _menu_icon_button);
    }

    padding_to_screen_border_in_pixels = 6;

    // Built after the window's polish and hidden until used: each is polished when first shown.
    for (QWidget* unshown : {static_cast<QWidget*>(_features_category_selection_widget), static_cast<QWidget*>(_user_menu),
                             static_cast<QWidget*>(_share_socials_menu)})
        leave_polish_to_first_show(unshown);
}

// Runs inside TrayMenu::initialize, before any member of this class exists: it reads only the base's rows.
void VimraTrayMenu::_addFeaturesWidgetsToLayout(QVBoxLayout* /*features_layout*/)
{
    _tray_mode_widget->hide();
    _visible_area_widget->hide();
    _window_switching_row_widget->hide();
    _powered_by_and_logo_widget->hide();

    // The pages are the stack's children from the start; the stack takes them once it is in the window.
    _detached_features_groups = std::make_unique<QStackedWidget>();
    _features_groups_widget = _detached_features_groups.get();
    QVBoxLayout* gaming_layout = nullptr;
    _gaming_page = _category_page(_features_groups_widget, gaming_layout);
    QVBoxLayout* productivity_layout = nullptr;
    _productivity_page = _category_page(_features_groups_widget, productivity_layout);
    QVBoxLayout* privacy_layout = nullptr;
    _privacy_page = _category_page(_features_groups_widget, privacy_layout);

    gaming_layout->addWidget(_gaze_overlay_row_widget);
    gaming_layout->addWidget(_window_switching_row_widget);
    gaming_layout->addStretch();

    productivity_layout->addWidget(_mouse_jump_row_widget);
    productivity_layout->addWidget(_mouse_warping_row_widget);
    productivity_layout->addWidget(_tray_mode_widget);
    productivity_layout->addWidget(_visible_area_widget);

    privacy_layout->addWidget(_presence_detection_row_widget);
    privacy_layout->addWidget(_privacy_view_row_widget);

    _features_groups_widget->hide();
    leave_polish_to_first_show(_features_groups_widget);
}

void VimraTrayMenu::_joinFeaturesStackToWindow()
{
    if (_detached_features_groups == nullptr)
        return;
    _features_category_selection_widget->removeEventFilter(this);
    // The stack first, so that the page it shows on taking it, and the row shown after, are polished once and under
    // their final parent. The stack stays hidden, as it was built.
    const int below_switch = _features_layout->indexOf(_features_category_selection_widget) + 1;
    _features_layout->insertWidget(below_switch, _detached_features_groups.release());
    for (QFrame* page : {_gaming_page, _productivity_page, _privacy_page})
        _features_groups_widget->addWidget(page);
    _mouse_warping_row_widget->show();
    _features_groups_widget->setCurrentIndex(_selected_category);
}

void VimraTrayMenu::_init_insert_info_bars()
{
    auto* discord_bar = new TrayHeaderInfoBar(_variant_text("TRAY_JOIN_DISCORD_TEXT"),
                                              _variant_text("TRAY_JOIN_DISCORD_BUTTON_TEXT"), this);
    connect(discord_bar, &TrayHeaderInfoBar::clicked, this, &VimraTrayMenu::joinDiscordClicked);
    discord_bar->setObjectName("DiscordBar");
    _content_layout->insertWidget(0, discord_bar);
}

void VimraTrayMenu::updateWithUserProfile(const std::optional<QString>& user_email)
{
    if (_info_box_action == nullptr)
        return;
    const QString account = user_email.value_or(QString(""));
    _info_box_action->setUserAccount(account);
    // Also tells the menu to measure its box again, whose account line comes and goes with it.
    if (_signout_action != nullptr)
        _signout_action->setVisible(!account.isEmpty());
}

void VimraTrayMenu::_onCategoryChanged(int selected)
{
    _selected_category = selected;
    if (_features_groups_widget != nullptr && featuresStackJoinedWindow())
        _features_groups_widget->setCurrentIndex(selected);
}

QPoint VimraTrayMenu::menuAnchor(const QWidget* button)
{
    return QPoint(button->width() / 2, button->height());
}

QPoint VimraTrayMenu::menuPosition(QPoint anchor, int button_top, QSize menu_size, const QRect& available)
{
    int x = anchor.x();
    if (x + menu_size.width() - 1 > available.right())
        x = anchor.x() - menu_size.width();
    int y = anchor.y();
    if (y + menu_size.height() - 1 > available.bottom())
        y = button_top - menu_size.height();
    // A menu larger than the room keeps its start in view: the first entries, and the left edge.
    x = std::max(available.left(), std::min(x, available.right() - menu_size.width() + 1));
    y = std::max(available.top(), std::min(y, available.bottom() - menu_size.height() + 1));
    return {x, y};
}

// Qt's X11 themes keep a menu only on the whole screen, over the panels, pushed against its edge; placed here, it
// opens away from the edge inside the room the panels leave.
void VimraTrayMenu::_popupUnder(QMenu* menu, const QWidget* button)
{
    menu->ensurePolished();   // its size is the style sheet's, and the menus wait for their first show to polish
    const QPoint anchor = button->mapToGlobal(menuAnchor(button));
    QScreen* screen = QGuiApplication::screenAt(anchor);
    if (screen == nullptr)
        screen = button->screen();
    if (screen == nullptr) {
        menu->popup(anchor);
        return;
    }
    menu->popup(menuPosition(anchor, button->mapToGlobal(QPoint(0, 0)).y(), menu->sizeHint(),
                             panel_struts::room_off_panels(screen)));
}

void VimraTrayMenu::_onMainContextMenu()
{
    _popupUnder(_user_menu, _menu_icon_button);
}

void VimraTrayMenu::_onShareMenu()
{
    _popupUnder(_share_socials_menu, _share_icon_button);
}

void VimraTrayMenu::_onMenuAboutToHide()
{
    repolish(_menu_icon_button);
}

void VimraTrayMenu::_onShareMenuAboutToHide()
{
    repolish(_share_icon_button);
}

// A popup menu takes the focus: the window must not hide itself under it. The category switch's first show brings
// the stack in below it.
bool VimraTrayMenu::eventFilter(QObject* source, QEvent* event)
{
    if (event->type() == QEvent::ShowToParent && source == _features_category_selection_widget)
        _joinFeaturesStackToWindow();
    return TrayMenu::eventFilter(source, event);
}

TrayWidget::FocusLoss VimraTrayMenu::_answerFocusLoss()
{
    if ((_user_menu != nullptr && _user_menu->isVisible())
        || (_share_socials_menu != nullptr && _share_socials_menu->isVisible()))
        return FocusLoss::StayOpen;
    return TrayMenu::_answerFocusLoss();
}
