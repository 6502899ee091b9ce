#pragma once
#include <optional>

#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidgetAction>


// The grey box at the top of the tray's main menu: the signed-in account (only with account management, and only
// while someone is signed in) above the version line. Texts given before a menu builds the box wait and are shown once it exists. GUI thread only.
class VersionAndAccountInfoBoxMenuAction : public QWidgetAction
{
    Q_OBJECT

public:
    explicit VersionAndAccountInfoBoxMenuAction(bool include_account_management_options = false,
                                                QWidget* parent = nullptr);

    void setUserAccount(const QString& text);
    void setAppVersion(const QString& text);

    // Labels of the built box; absent before the build and once the box is gone.
    QLabel* userAccountLabel() const { return _user_account_label; }
    QLabel* appVersionLabel() const { return _app_version_label; }
    const std::optional<QString>& pendingUserAccount() const { return _pending_user_account; }
    const std::optional<QString>& pendingAppVersion() const { return _pending_app_version; }

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    void _showUserAccount(const QString& text);

    QPointer<QLabel> _user_account_label;
    QPointer<QLabel> _app_version_label;
    bool _include_account_management_options = false;
    std::optional<QString> _pending_app_version;
    std::optional<QString> _pending_user_account;
};

// A heading row of a tray menu, drawn like the account line of the info box; clicking it does nothing. The
// action's own text stays empty. GUI thread only.
class MenuTitleAction : public QWidgetAction
{
    Q_OBJECT

public:
    explicit MenuTitleAction(const QString& text, QWidget* parent = nullptr);

    const QString& titleText() const { return _text; }

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    const QString _text;
};
