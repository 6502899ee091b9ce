#pragma once
#include <map>

#include <QString>

#include "Hushlens/GUI/APIDefinitions.h"
#include "Hushlens/GUI/LabeledRadioOptionGroupWidget.h"

// Rows are numbered top to bottom; the numbers are not the modes' values, so every conversion goes through these.
const std::map<GameCameraOutputMode, int>& GAME_CAMERA_OUTPUT_MODE_TO_RADIO_ID();
const std::map<int, GameCameraOutputMode>& RADIO_ID_TO_GAME_CAMERA_OUTPUT_MODE();

// The three game output methods of the game connections page as one block of radio rows: device emulation (top),
// OpenTrack UDP, through the OpenTrack application (bottom). Exactly one row is selected from construction on;
// every change of the selected row is reported, also one made by setGameCameraOutputMode. GUI thread only.
class GameCommunicationMethodWidget : public LabeledRadioOptionGroupWidget
{
    Q_OBJECT

public:
    explicit GameCommunicationMethodWidget(QWidget* parent = nullptr);

    GameCameraOutputMode gameCameraOutputMode() const;
    // A value that is none of the three modes selects the bottom row.
    void setGameCameraOutputMode(GameCameraOutputMode mode);

signals:
    void gameCommunicationMethodChanged(int option_id);   // the row id, not the mode's value
    void toolTipNeedsUpdate(const QString& title, const QString& description);

private:
    void _forwardToolTipUpdate(const QString& title, const QString& description);
};
