#include "Hushlens/GUI/HelpSettingsWidget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSvgWidget>
#include <QVBoxLayout>

#include "Common/GUI/UserFeedbackWidget.h"
#include "Hushlens/GUI/SettingsTabHeader.h"
#include "Hushlens/GUI/VariantUIText.h"
#include "Hushlens/UIStrings.h"

DiscordInviteWidget::DiscordInviteWidget(QWidget* parent)
    : QFrame(parent)
{
    auto* layout = new QVBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* logo = new QSvgWidget(this);
    logo->setObjectName("Logo");
    auto* qr = new QSvgWidget(this);
    qr->setObjectName("QR");
    auto* join = new QPushButton(variantUIText("DISCORD_JOIN_BUTTON_TEXT"), this);
    connect(join, &QPushButton::clicked, this, &DiscordInviteWidget::joinClicked);
    layout->addStretch();
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->addWidget(qr, 0, Qt::AlignHCenter);
    layout->addWidget(join, 0, Qt::AlignHCenter);
    layout->addStretch();
    setLayout(layout);
}

HelpSettingsWidget::HelpSettingsWidget(QWidget* parent)
    : SettingsTabInnerWidget(tr_global(UIStrings::HELP_SETTINGS_TAB_NAME()),
                             tr_global(UIStrings::HELP_SETTINGS_TAB_TOOLTIP_TITLE()),
                             tr_global(UIStrings::HELP_SETTINGS_TAB_TOOLTIP_DESCRIPTION()), parent)
{
}

void HelpSettingsWidget::initialize()
{
    if (isInitialized())
        return;
    SettingsTabInnerWidget::initialize();
    setAttribute(Qt::WA_StyledBackground, true);
    auto* header = new SettingsTabSectionHeader(tr_global(UIStrings::FEEDBACK_HELP_US_IMPROVE()), this);
    header->setObjectName("TopSettingsTabSectionHeader");
    user_feedback_widget = new UserFeedbackWidget(
        tr_global(UIStrings::FEEDBACK_SCALE_SUBTITLE()), variantUIText("FEEDBACK_SCALE_LOW_HINT"),
        variantUIText("FEEDBACK_SCALE_HIGH_HINT"), variantUIText("FEEDBACK_COMMENTS_SUBTITLE"),
        variantUIText("FEEDBACK_COMMENTS_PLACEHOLDER_TEXT"),
        variantUIText("FEEDBACK_CONFIRMATION_TEXT"), variantUIText("FEEDBACK_DIALOG_CANCEL"),
        variantUIText("FEEDBACK_DIALOG_SUBMIT"), this);
    auto* invite = new DiscordInviteWidget(this);
    connect(invite, &DiscordInviteWidget::joinClicked, this, &HelpSettingsWidget::joinDiscordClicked);

    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(invite);
    row->addWidget(user_feedback_widget);
    QVBoxLayout* layout = _createPageLayoutWithTitleRow();
    layout->addWidget(header);
    layout->addLayout(row);
    layout->addStretch();
}
