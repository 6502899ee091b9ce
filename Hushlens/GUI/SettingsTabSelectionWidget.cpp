#include "Hushlens/GUI/SettingsTabSelectionWidget.h"

#include <algorithm>

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QSvgWidget>
#include <QVBoxLayout>

#include "Common/GUI/ToolTipCapableWidget.h"
#include "Hushlens/GUI/TrackerActivationToggle.h"
#include "Hushlens/UIStrings.h"

const std::array<std::pair<SettingsContentTabEnum, SettingsTabSelectionWidget::ButtonMember>, 9>
    SettingsTabSelectionWidget::TAB_BUTTONS{{
        {SettingsContentTabEnum::Zevarez, &SettingsTabSelectionWidget::_tracker_tab_button},
        {SettingsContentTabEnum::InGameCamera, &SettingsTabSelectionWidget::_in_game_camera_tab_button},
        {SettingsContentTabEnum::GazeOverlay, &SettingsTabSelectionWidget::_gaze_overlay_tab_button},
        {SettingsContentTabEnum::ProductivityAndPrivacy,
         &SettingsTabSelectionWidget::_productivity_and_privacy_tab_button},
        {SettingsContentTabEnum::GameConnections, &SettingsTabSelectionWidget::_game_connections_tab_button},
        {SettingsContentTabEnum::Hotkeys, &SettingsTabSelectionWidget::_hotkeys_tab_button},
        {SettingsContentTabEnum::System, &SettingsTabSelectionWidget::_system_tab_button},
        {SettingsContentTabEnum::Help, &SettingsTabSelectionWidget::_help_tab_button},
        {SettingsContentTabEnum::About, &SettingsTabSelectionWidget::_about_tab_button},
    }};

namespace {

// The room above the title and above each group title: on a short screen it gives way, the texts keep their height.
constexpr int TITLE_ROOM_ABOVE_PX = 48;
constexpr int GROUP_TITLE_ROOM_ABOVE_PX = 44;

QSpacerItem* _room_that_gives_way(int height)
{
    return new QSpacerItem(0, height, QSizePolicy::Minimum, QSizePolicy::Preferred);
}

// A button takes "&" as a mnemonic marker; doubled, it shows as itself.
QString _literal_ampersands(QString text)
{
    return text.replace('&', QStringLiteral("&&"));
}

}   // namespace

SettingsTabSelectionWidget::SettingsTabSelectionWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground, true);
    auto* title_label = new QLabel(QString(), this);
    auto* column = new QVBoxLayout();
    auto* logo = new QSvgWidget(this);
    logo->setObjectName("SettingsTopLeftProductLogo");
    column->addWidget(logo);
    column->addSpacerItem(_room_that_gives_way(TITLE_ROOM_ABOVE_PX));
    column->addWidget(title_label);

    _button_group = new QButtonGroup(this);
    _button_group->setExclusive(true);
    for (const SettingsTabDescription& description : ALL_SETTINGS_TABS_DESCRIPTIONS) {
        std::optional<QString> group_title;
        if (description.id() == SettingsContentTabEnum::InGameCamera)
            group_title = UIStrings::SETTINGS_TAB_BUTTONS_SECTION_FEATURES();
        else if (description.id() == SettingsContentTabEnum::GameConnections)
            group_title = UIStrings::SETTINGS_TAB_BUTTONS_SECTION_GENERAL();
        if (group_title) {
            auto* group_label = new QLabel(tr_global(*group_title), this);
            group_label->setObjectName("SettingsTabButtonsGroupTitle");
            column->addSpacerItem(_room_that_gives_way(GROUP_TITLE_ROOM_ABOVE_PX));
            column->addWidget(group_label);
        }

        const SettingsTabTexts& texts = settingsTabTexts(description.id());
        auto* button = new ToolTipCapablePushButton(_buttonText(description.id(), false),
                                                    tr_global(texts.tooltip_title()),
                                                    tr_global(texts.tooltip_description()), this);
        connect(button, &ToolTipCapablePushButton::toolTipNeedsUpdate, this,
                &SettingsTabSelectionWidget::toolTipNeedsUpdate);
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        for (const auto& [tab, member] : TAB_BUTTONS) {
            if (tab == description.id())
                this->*member = button;
        }
        _button_group->addButton(button, toInt(description.id()));

        if (description.id() == SettingsContentTabEnum::Zevarez) {
            _tracker_activation_toggle = new TrackerActivationToggle(button);
            connect(_tracker_activation_toggle->activationStateChanged(),
                    &TrackerActivationToggle::ActivationSynchronizer::activationStateChanged, this,
                    &SettingsTabSelectionWidget::trackerActivationStateChanged);
            auto* toggle_addon_layout = new QHBoxLayout(button);
            toggle_addon_layout->setContentsMargins(0, 0, 0, 0);
            toggle_addon_layout->setSpacing(0);
            toggle_addon_layout->addStretch();
            toggle_addon_layout->addWidget(_tracker_activation_toggle, 0, Qt::AlignVCenter);
            toggle_addon_layout->addSpacing(8);
        }
        column->addWidget(button);
    }
    // Before the group reports anything, so construction emits no tab change.
    _tracker_tab_button->setChecked(true);
    connect(_button_group, &QButtonGroup::idToggled, this, &SettingsTabSelectionWidget::_onButtonChecked);
    column->addStretch();

    _software_update_available_button = new QPushButton(tr_global(UIStrings::SOFTWARE_UPDATES_SETTINGS_LINK()), this);
    _software_update_available_button->setObjectName("SettingsUpdateAvailableButton");
    _software_update_available_button->setCursor(Qt::PointingHandCursor);
    _software_update_available_button->setFocusPolicy(Qt::NoFocus);
    connect(_software_update_available_button, &QPushButton::clicked, this,
            [this] { selectTab(SettingsContentTabEnum::System); });
    _software_update_available_button->hide();
    column->addWidget(_software_update_available_button);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addStretch();
    outer->addLayout(column);
    outer->addStretch();
}

QSize SettingsTabSelectionWidget::sizeHint() const
{
    return {std::max(QWidget::sizeHint().width(), maximumWidth()), QWidget::sizeHint().height()};
}

QString SettingsTabSelectionWidget::_buttonText(SettingsContentTabEnum tab, bool modified)
{
    QString text = tr_global(settingsTabTexts(tab).name());
    if (modified)
        text += QStringLiteral(" *");
    return _literal_ampersands(std::move(text));
}

ToolTipCapablePushButton* SettingsTabSelectionWidget::tabButton(SettingsContentTabEnum tab) const
{
    for (const auto& [candidate, member] : TAB_BUTTONS) {
        if (candidate == tab)
            return this->*member;
    }
    return nullptr;
}

void SettingsTabSelectionWidget::updateModifiedStatus(const SettingsConfig& modifiedStatus)
{
    for (const SettingsTabDescription& description : ALL_SETTINGS_TABS_DESCRIPTIONS) {
        const bool modified = description.has_settings() && settingsTabGroupPresent(modifiedStatus, description.id());
        tabButton(description.id())->setText(_buttonText(description.id(), modified));
    }
}

void SettingsTabSelectionWidget::selectTab(SettingsContentTabEnum tab)
{
    if (ToolTipCapablePushButton* button = tabButton(tab))
        button->setChecked(true);
}

void SettingsTabSelectionWidget::setSoftwareUpdateAvailable(bool available)
{
    _software_update_available_button->setVisible(available);
}

void SettingsTabSelectionWidget::_onButtonChecked(int id, bool checked)
{
    if (checked)
        emit selectedTabToggled(id);
}
