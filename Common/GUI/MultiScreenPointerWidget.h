#pragma once
#include <mutex>
#include <vector>

#include <QObject>
#include <QRect>

#include "Common/Backend/backend_api_definitions.h"

// Pointer clones, one window per screen, left behind while the pointer jumps between screens. GUI thread; the
// jump path calls the two update operations under the widget's lock while the pointer-jump manager holds its own.
class MultiScreenPointerWidget : public QObject
{
    Q_OBJECT

public:
    explicit MultiScreenPointerWidget(QObject* parent = nullptr);

    void reinitialize(const ScreenInfos& screen_infos);
    // Whether the system pointer is visible now.
    bool update_for_upcoming_mouse_position();
    void mouse_position_was_changed();
    // Hides every clone, then turns them on for the coming jumps unless the mode is NoVisualization.
    void show(MouseJumpVisualizationMode mode);
    void hide();

    int screenCount() const;
    bool areClonesOn() const;
    MouseJumpVisualizationMode visualizationMode() const;

private:
    mutable std::mutex _lock;   // guards everything below
    std::vector<QRect> _screen_geometries;
    bool _clones_on = false;
    MouseJumpVisualizationMode _mode = MouseJumpVisualizationMode::NoVisualization;
};
