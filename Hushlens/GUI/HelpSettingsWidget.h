#pragma once
#include <QFrame>

#include "Hushlens/GUI/SettingsTabInnerWidget.h"

class UserFeedbackWidget;

// The community invitation card of the help page: the chat platform's logo, a QR code to scan and a join button.
// Its pictures and sizes come from the style sheet.
class DiscordInviteWidget : public QFrame
{
    Q_OBJECT

public:
    explicit DiscordInviteWidget(QWidget* parent);

signals:
    void joinClicked();
};

// The support and feedback page of the settings window: the community card beside the feedback form. It holds no
// settings and sends nothing: the main window connects the form's submitted and joinDiscordClicked. GUI thread.
class HelpSettingsWidget : public SettingsTabInnerWidget
{
    Q_OBJECT

public:
    explicit HelpSettingsWidget(QWidget* parent);

    void initialize() override;

    UserFeedbackWidget* user_feedback_widget = nullptr;

signals:
    void joinDiscordClicked();
};
