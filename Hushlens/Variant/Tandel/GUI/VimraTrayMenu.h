#pragma once
#include <memory>
#include <optional>

#include <QString>

#include "Hushlens/GUI/TrayMenu.h"

class ConnectedIconsSwitch;
class QFrame;
class MenuTitleAction;
class QAction;
class QMenu;
class QStackedWidget;
class QToolButton;
class VersionAndAccountInfoBoxMenuAction;

// The product's quick-access window: the tray window with a user menu and a share menu behind two title-bar
// buttons, a support bar at the top, and its feature rows moved into hidden category pages, so that it shows the
// support bar, the eyes indicator, the settings button and the tracker row. Every entry only emits a signal. Built
// through makeTrayMenu. GUI thread only.
class VimraTrayMenu : public TrayMenu
{
    Q_OBJECT

public:
    explicit VimraTrayMenu(QSystemTrayIcon* tray_icon, bool include_account_management_options = false,
                           QWidget* parent = nullptr);
    ~VimraTrayMenu() override;

    void initialize() override;
    void _addFeaturesWidgetsToLayout(QVBoxLayout* features_layout) override;

    // The account line of the user menu's box; none and "" both empty it.
    void updateWithUserProfile(const std::optional<QString>& user_email);

    ConnectedIconsSwitch* _features_category_selection_widget = nullptr;
    QToolButton* _menu_icon_button = nullptr;    // object name "TrayMainMenuToolButton"
    QToolButton* _share_icon_button = nullptr;   // object name "TrayShareMenuToolButton"
    VersionAndAccountInfoBoxMenuAction* _info_box_action = nullptr;
    QAction* _copy_to_clipboard_action = nullptr;
    MenuTitleAction* _share_with_friends_title_action = nullptr;
    QMenu* _share_socials_menu = nullptr;         // object name "ShareSocialsMenu"
    QMenu* _user_menu = nullptr;
    QAction* _signout_action = nullptr;   // only with account management; shown while someone is signed in
    // Outside the window, without its pages, until the category switch is first shown: nothing shows the stack
    // before, and a widget outside the window is neither polished nor laid out with it.
    QStackedWidget* _features_groups_widget = nullptr;
    bool featuresStackJoinedWindow() const { return _detached_features_groups == nullptr; }

signals:
    void feedbackRequested();
    void referAndEarnRequested();
    void signOutRequested();
    void checkForUpdatesRequested();
    void quitRequested();
    void joinDiscordClicked();

protected:
    // Its own menus up, a focus loss to them keeps it open.
    FocusLoss _answerFocusLoss() override;
    bool eventFilter(QObject* source, QEvent* event) override;

    // Where a menu opens under its button: the middle of the button's bottom edge, in the button's coordinates.
    static QPoint menuAnchor(const QWidget* button);
    // Where a menu of `menu_size` opens from `anchor` (global) under a button whose top edge is at `button_top`:
    // rightwards and down, leftwards of the anchor where `available` has no room on the right, above the button
    // where it has none below; inside `available` either way.
    static QPoint menuPosition(QPoint anchor, int button_top, QSize menu_size, const QRect& available);

private slots:
    void _onCategoryChanged(int selected);
    void _onMainContextMenu();
    void _onShareMenu();
    void _onMenuAboutToHide();
    void _onShareMenuAboutToHide();

private:
    void _init_insert_info_bars();
    void _popupUnder(QMenu* menu, const QWidget* button);
    // Hands the pages to the stack and the stack to the window, where the base's layout hook would have put them.
    void _joinFeaturesStackToWindow();

    const bool _include_account_management_options;
    // The category pages, built by the layout hook, in the stack's order.
    QFrame* _gaming_page = nullptr;
    QFrame* _productivity_page = nullptr;
    QFrame* _privacy_page = nullptr;
    int _selected_category = 0;   // the switch's selection, which the stack shows once it has its pages
    std::unique_ptr<QStackedWidget> _detached_features_groups;   // owns the stack until it joins the window
};
