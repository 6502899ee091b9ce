// The calibrate box and the current game connection card of the tracker page.
#include "Hushlens/GUI/TrackerSettingsWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "Common/Backend/backend_api_definitions.h"
#include "Common/GUI/BoxShadowPushButton.h"
#include "Common/GUI/ElidedTextLabelWidget.h"
#include "Common/GUI/HotkeyLabelWidget.h"
#include "Common/GUI/ToolTipCapableWidget.h"
#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"
#include "Hushlens/UIStrings.h"

QFrame* TrackerSettingsWidget::_buildCalibrateWidgetSection(LocalizedUIStrings* localized_ui_strings)
{
    auto* calibrate_button = new ToolTipCapableBoxShadowPushButton(
        tr_global(UIStrings::SETTINGS_CALIBRATE_BUTTON_TEXT()), tr_global(UIStrings::CALIBRATION_BUTTON_TOOLTIP_TITLE()),
        tr_global(UIStrings::CALIBRATION_BUTTON_TOOLTIP_DESCRIPTION()), this);
    calibrate_button->setCursor(Qt::PointingHandCursor);
    connect(calibrate_button, &QPushButton::clicked, this, &TrackerSettingsWidget::calibrationButtonClicked);
    connect(calibrate_button, &ToolTipCapableBoxShadowPushButton::toolTipNeedsUpdate, this,
            &SettingsTabInnerWidget::toolTipNeedsUpdate);
    calibrate_button->setFocusPolicy(Qt::NoFocus);

    auto* caption = new QLabel(tr_global(UIStrings::QUICK_RECALIBRATE_ACTION()), this);
    caption->setAlignment(Qt::AlignHCenter);

    const HotkeyLabelWidgetUIStrings chip_texts =
        localized_ui_strings != nullptr ? localized_ui_strings->hotkey_label_widget_ui_strings
                                        : LocalizedUIStrings().hotkey_label_widget_ui_strings;
    _quick_recalibration_keyboard_shortcut_widget = new TooltipCapableHotkeyLabelWidget(
        HOTKEY_INVALID_SPECIFICATION, tr_global(UIStrings::HOTKEY_NONE_EXPLICIT()), chip_texts,
        tr_global(UIStrings::QUICK_RECALIBRATION_HOTKEY_TOOLTIP_TITLE()),
        tr_global(UIStrings::QUICK_RECALIBRATION_HOTKEY_TOOLTIP_DESCRIPTION()), this, Qt::AlignHCenter);
    connect(_quick_recalibration_keyboard_shortcut_widget, &TooltipCapableHotkeyLabelWidget::toolTipNeedsUpdate, this,
            &SettingsTabInnerWidget::toolTipNeedsUpdate);
    _hotkey_chips_available = GlobalHotkeysManager::instance_exists();
    if (!_hotkey_chips_available) {
        Logger::logw("TrackerSettingsWidget: no hotkeys manager; the quick recalibration hotkey is not shown");
        _quick_recalibration_keyboard_shortcut_widget->hide();
    }

    _set_hotkey_button = new BoxShadowPushButton(tr_global(UIStrings::ASSIGN_HOTKEY_BUTTON_TEXT()), this);
    connect(_set_hotkey_button, &QPushButton::clicked, this, &SettingsTabInnerWidget::setHotkeyButtonClicked);
    _set_hotkey_button->hide();

    auto* calibrate_row = new QHBoxLayout();
    calibrate_row->addStretch();
    calibrate_row->addWidget(calibrate_button);
    calibrate_row->addStretch();
    auto* hotkey_row = new QHBoxLayout();
    hotkey_row->addStretch();
    hotkey_row->addWidget(_quick_recalibration_keyboard_shortcut_widget);
    hotkey_row->addWidget(_set_hotkey_button);
    hotkey_row->addStretch();
    auto* box_layout = new QVBoxLayout();
    box_layout->addStretch();
    box_layout->addLayout(calibrate_row);
    box_layout->addWidget(caption);
    box_layout->addLayout(hotkey_row);
    box_layout->addStretch();
    for (QBoxLayout* layout : {static_cast<QBoxLayout*>(calibrate_row), static_cast<QBoxLayout*>(hotkey_row),
                               static_cast<QBoxLayout*>(box_layout)}) {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }

    auto* box = new QFrame(this);
    box->setLayout(box_layout);
    box->setObjectName(QStringLiteral("SettingsCalibrateBoxArea"));
    return box;
}

QFrame* TrackerSettingsWidget::_buildCurrentGameConnectionWidget()
{
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("CurrentGameConnectionStatusWidget"));
    _current_game_connection_profile_value = new ElidedTextLabelWidget(QString(), card);
    _current_game_connection_method_value = new ElidedTextLabelWidget(QString(), card);

    QFrame* profile_item = _buildCurrentGameConnectionStatusItem(
        tr_global(UIStrings::TRACKER_CURRENT_GAME_CONNECTION_PROFILE()), _current_game_connection_profile_value,
        QStringLiteral("CurrentGameConnectionImmersiveCameraToolButton"),
        tr_global(UIStrings::TRACKER_CURRENT_GAME_CONNECTION_IMMERSIVE_CAMERA_SETTINGS()),
        tr_global(UIStrings::TRACKER_CURRENT_GAME_CONNECTION_IMMERSIVE_CAMERA_SETTINGS_TOOLTIP_DESCRIPTION()),
        &TrackerSettingsWidget::immersiveCameraSettingsRequested, card);
    QFrame* method_item = _buildCurrentGameConnectionStatusItem(
        tr_global(UIStrings::TRACKER_CURRENT_GAME_CONNECTION_METHOD()), _current_game_connection_method_value,
        QStringLiteral("CurrentGameConnectionGameConnectionsToolButton"),
        tr_global(UIStrings::TRACKER_CURRENT_GAME_CONNECTION_GAME_CONNECTIONS_SETTINGS()),
        tr_global(UIStrings::TRACKER_CURRENT_GAME_CONNECTION_GAME_CONNECTIONS_SETTINGS_TOOLTIP_DESCRIPTION()),
        &TrackerSettingsWidget::gameConnectionsSettingsRequested, card);

    auto* items_row = new QHBoxLayout();
    items_row->setContentsMargins(0, 0, 0, 0);
    items_row->setSpacing(8);
    items_row->addWidget(profile_item);
    items_row->addWidget(method_item);
    auto* card_layout = new QVBoxLayout();
    card_layout->setContentsMargins(8, 8, 8, 8);
    card_layout->setSpacing(0);
    card_layout->addLayout(items_row);
    card->setLayout(card_layout);
    return card;
}

QFrame* TrackerSettingsWidget::_buildCurrentGameConnectionStatusItem(
    const QString& title, QLabel* value_label, const QString& button_object_name, const QString& button_tooltip_title,
    const QString& button_tooltip_description, PageSignal clicked_slot, QWidget* parent)
{
    auto* item = new QFrame(parent);
    item->setObjectName(QStringLiteral("CurrentGameConnectionStatusItem"));
    auto* caption = new QLabel(title, item);
    caption->setObjectName(QStringLiteral("CurrentGameConnectionStatusLabel"));
    value_label->setObjectName(QStringLiteral("CurrentGameConnectionStatusValue"));

    // The picture comes from the style sheet.
    auto* button = new ToolTipCapableQToolButton(button_tooltip_title, button_tooltip_description, item);
    button->setObjectName(button_object_name);
    button->setAccessibleName(button_tooltip_title);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &ToolTipCapableQToolButton::toolTipNeedsUpdate, this, &SettingsTabInnerWidget::toolTipNeedsUpdate);
    connect(button, &QToolButton::clicked, this, clicked_slot);

    auto* text_column = new QVBoxLayout();
    text_column->setContentsMargins(0, 0, 0, 0);
    text_column->setSpacing(2);
    text_column->addWidget(caption);
    text_column->addWidget(value_label);
    auto* item_row = new QHBoxLayout();
    item_row->setContentsMargins(12, 0, 10, 0);
    item_row->setSpacing(8);
    item_row->addLayout(text_column, 1);
    item_row->addWidget(button, 0, Qt::AlignVCenter);
    item->setLayout(item_row);
    return item;
}

QString TrackerSettingsWidget::_gameCameraOutputModeLabel(GameCameraOutputMode game_camera_output_mode)
{
    if (game_camera_output_mode == GameCameraOutputMode::OPENTRACK_UDP)
        return tr_global(UIStrings::GAME_CONNECTIONS_COMMUNICATION_METHOD_UDP());
    if (game_camera_output_mode == GameCameraOutputMode::THROUGH_OPENTRACK_APPLICATION)
        return tr_global(UIStrings::GAME_CONNECTIONS_COMMUNICATION_METHOD_OPENTRACK());
    return tr_global(UIStrings::GAME_CONNECTIONS_COMMUNICATION_METHOD_DEVICE_EMULATION());
}

void TrackerSettingsWidget::updateCurrentGameConnectionStatus(bool /*tracker_enabled*/,
                                                              const QString& profile_display_name,
                                                              GameCameraOutputMode game_camera_output_mode)
{
    _current_game_connection_profile_value->setText(profile_display_name);
    _current_game_connection_method_value->setText(_gameCameraOutputModeLabel(game_camera_output_mode));
}
