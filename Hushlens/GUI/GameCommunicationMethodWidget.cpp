#include "Hushlens/GUI/GameCommunicationMethodWidget.h"

#include "Hushlens/GUI/ToolTipCapableGameCommunicationOptionWidget.h"
#include "Hushlens/UIStrings.h"

const std::map<GameCameraOutputMode, int>& GAME_CAMERA_OUTPUT_MODE_TO_RADIO_ID()
{
    static const std::map<GameCameraOutputMode, int> table = {{GameCameraOutputMode::DEVICE_INTERFACE, 0},
                                                              {GameCameraOutputMode::OPENTRACK_UDP, 1},
                                                              {GameCameraOutputMode::THROUGH_OPENTRACK_APPLICATION, 2}};
    return table;
}

const std::map<int, GameCameraOutputMode>& RADIO_ID_TO_GAME_CAMERA_OUTPUT_MODE()
{
    static const std::map<int, GameCameraOutputMode> table = [] {
        std::map<int, GameCameraOutputMode> inverted;
        for (const auto& [mode, option_id] : GAME_CAMERA_OUTPUT_MODE_TO_RADIO_ID())
            inverted.emplace(option_id, mode);
        return inverted;
    }();
    return table;
}

GameCommunicationMethodWidget::GameCommunicationMethodWidget(QWidget* parent)
    : LabeledRadioOptionGroupWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Windows games reach this system only through a compatibility environment, so the add-on texts always join.
    const QString top_name = tr_global(UIStrings::GAME_CONNECTIONS_COMMUNICATION_METHOD_DEVICE_EMULATION()) + " " +
                             tr_global(UIStrings::GAME_CONNECTIONS_COMMUNICATION_METHOD_DEVICE_NON_WINDOWS_ADDON());
    const QString top_description =
        tr_global(UIStrings::GAME_CONNECTIONS_COMMUNICATION_METHOD_DEVICE_EMULATION_TOOLTIP_DESCRIPTION()) + " " +
        tr_global(UIStrings::GAME_CONNECTIONS_COMMUNICATION_METHOD_DEVICE_EMULATION_TOOLTIP_DESCRIPTION_NON_WINDOWS_ADDON()) +
        tr_global(UIStrings::SYSTEM_GAME_CONNECTION_INTERFACE_TRACKIR_DISCLAIMER());
    auto* top = new ToolTipCapableGameCommunicationOptionWidget(
        top_name, tr_global(UIStrings::GAME_CONNECTIONS_COMMUNICATION_METHOD_DEVICE_EMULATION_DESCRIPTION()),
        tr_global(UIStrings::GAME_CONNECTIONS_COMMUNICATION_METHOD_DEVICE_EMULATION()), top_description);
    connect(top, &ToolTipCapableGameCommunicationOptionWidget::toolTipNeedsUpdate, this,
            &GameCommunicationMethodWidget::_forwardToolTipUpdate);
    top->setObjectName("TopGameCommunicationMethodRadioButton");
    addOption(GAME_CAMERA_OUTPUT_MODE_TO_RADIO_ID().at(GameCameraOutputMode::DEVICE_INTERFACE), top);

    auto* udp = new ToolTipCapableGameCommunicationOptionWidget(
        tr_global(UIStrings::GAME_CONNECTIONS_COMMUNICATION_METHOD_UDP()),
        tr_global(UIStrings::GAME_CONNECTIONS_COMMUNICATION_METHOD_UDP_DESCRIPTION()),
        tr_global(UIStrings::GAME_CONNECTIONS_COMMUNICATION_METHOD_UDP()),
        tr_global(UIStrings::GAME_CONNECTIONS_COMMUNICATION_METHOD_UDP_TOOLTIP_DESCRIPTION()));
    connect(udp, &ToolTipCapableGameCommunicationOptionWidget::toolTipNeedsUpdate, this,
            &GameCommunicationMethodWidget::_forwardToolTipUpdate);
    addOption(GAME_CAMERA_OUTPUT_MODE_TO_RADIO_ID().at(GameCameraOutputMode::OPENTRACK_UDP), udp);

    auto* opentrack = new ToolTipCapableGameCommunicationOptionWidget(
        tr_global(UIStrings::GAME_CONNECTIONS_COMMUNICATION_METHOD_OPENTRACK()),
        tr_global(UIStrings::GAME_CONNECTIONS_COMMUNICATION_METHOD_OPENTRACK_DESCRIPTION()),
        tr_global(UIStrings::GAME_CONNECTIONS_COMMUNICATION_METHOD_OPENTRACK()),
        tr_global(UIStrings::GAME_CONNECTIONS_COMMUNICATION_METHOD_OPENTRACK_TOOLTIP_DESCRIPTION()));
    connect(opentrack, &ToolTipCapableGameCommunicationOptionWidget::toolTipNeedsUpdate, this,
            &GameCommunicationMethodWidget::_forwardToolTipUpdate);
    addOption(GAME_CAMERA_OUTPUT_MODE_TO_RADIO_ID().at(GameCameraOutputMode::THROUGH_OPENTRACK_APPLICATION), opentrack);

    addBottomSpace("GameCommunicationMethodWidgetBottomSpace");
    connect(this, &LabeledRadioOptionGroupWidget::selectionChanged, this,
            &GameCommunicationMethodWidget::gameCommunicationMethodChanged);
    setSelectedId(GAME_CAMERA_OUTPUT_MODE_TO_RADIO_ID().at(GameCameraOutputMode::DEVICE_INTERFACE));
}

GameCameraOutputMode GameCommunicationMethodWidget::gameCameraOutputMode() const
{
    const auto found = RADIO_ID_TO_GAME_CAMERA_OUTPUT_MODE().find(selectedId());
    return found == RADIO_ID_TO_GAME_CAMERA_OUTPUT_MODE().end() ? GameCameraOutputMode::THROUGH_OPENTRACK_APPLICATION
                                                                 : found->second;
}

void GameCommunicationMethodWidget::setGameCameraOutputMode(GameCameraOutputMode mode)
{
    const auto found = GAME_CAMERA_OUTPUT_MODE_TO_RADIO_ID().find(mode);
    setSelectedId(found == GAME_CAMERA_OUTPUT_MODE_TO_RADIO_ID().end()
                      ? GAME_CAMERA_OUTPUT_MODE_TO_RADIO_ID().at(GameCameraOutputMode::THROUGH_OPENTRACK_APPLICATION)
                      : found->second);
}

void GameCommunicationMethodWidget::_forwardToolTipUpdate(const QString& title, const QString& description)
{
    emit toolTipNeedsUpdate(title, description);
}
