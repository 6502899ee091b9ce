#include "Hushlens/GUI/TrayMenuWidgetActions.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QFrame* _createInfoBoxFrame(QWidget* parent, QVBoxLayout*& layout)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName("InfoBoxMenuActionFrame");
    layout = new QVBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return frame;
}

}   // namespace

VersionAndAccountInfoBoxMenuAction::VersionAndAccountInfoBoxMenuAction(bool include_account_management_options,
                                                                       QWidget* parent)
    : QWidgetAction(parent)
    , _include_account_management_options(include_account_management_options)
{
}

QWidget* VersionAndAccountInfoBoxMenuAction::createWidget(QWidget* parent)
{
    QVBoxLayout* layout = nullptr;
    QFrame* frame = _createInfoBoxFrame(parent, layout);
    if (_include_account_management_options) {
        auto* account_label = new QLabel();
        account_label->setObjectName("AccountNameLabel");
        account_label->setTextFormat(Qt::PlainText);
        layout->addWidget(account_label);
        _user_account_label = account_label;
    }
    auto* version_label = new QLabel();
    version_label->setObjectName("AppVersionLabel");
    layout->addWidget(version_label);
    _app_version_label = version_label;
    frame->setLayout(layout);

    if (_pending_app_version.has_value())
        _app_version_label->setText(*_pending_app_version);
    if (_user_account_label != nullptr)
        _showUserAccount(_pending_user_account.value_or(QString()));
    _pending_app_version.reset();
    _pending_user_account.reset();
    return frame;
}

void VersionAndAccountInfoBoxMenuAction::setUserAccount(const QString& text)
{
    if (_user_account_label != nullptr)
        _showUserAccount(text);
    else
        _pending_user_account = text;
}

void VersionAndAccountInfoBoxMenuAction::_showUserAccount(const QString& text)
{
    _user_account_label->setText(text);
    // Nobody signed in: no empty line above the version.
    _user_account_label->setVisible(!text.isEmpty());
}

void VersionAndAccountInfoBoxMenuAction::setAppVersion(const QString& text)
{
    if (_app_version_label != nullptr)
        _app_version_label->setText(text);
    else
        _pending_app_version = text;
}

MenuTitleAction::MenuTitleAction(const QString& text, QWidget* parent)
    : QWidgetAction(parent)
    , _text(text)
{
}

QWidget* MenuTitleAction::createWidget(QWidget* parent)
{
    QVBoxLayout* layout = nullptr;
    QFrame* frame = _createInfoBoxFrame(parent, layout);
    auto* label = new QLabel(_text, frame);
    label->setObjectName("AccountNameLabel");
    layout->addWidget(label);
    frame->setLayout(layout);
    return frame;
}
