#pragma once
#include <map>
#include <mutex>

#include <QObject>
#include <QPointer>
#include <QString>

#include "Common/Backend/backend_api_definitions.h"

class FakeMouseCursorWidget;
class QScreen;
class QTimer;

inline constexpr double CONST_SEMI_TRANSPARENT_CURSOR_OPACITY = 0.3;
inline constexpr int CONST_PERIOD_TO_ENSURE_THAT_FAKE_MOUSE_CURSORS_ARE_NOT_DRAWN_ON_SAME_SCREEN_AS_REAL_CURSOR_IN_MS =
    50;

// One pointer clone window per screen, keyed by the screen's name: right before a jump the clone of the screen
// being left copies the pointer and, while shown, stays there; the clone of the screen holding the pointer is
// hidden right after each jump and, while the clones are on, at every tick of a 50 ms timer. The clones are children
// of this object's parent window. GUI thread only; the jump callbacks call in while the pointer-jump manager holds its
// own lock.
class MultiScreenPointerWidget : public QObject
{
    Q_OBJECT

public:
    explicit MultiScreenPointerWidget(QObject* parent = nullptr);
    ~MultiScreenPointerWidget() override;

    // New hidden clones, one for every screen name of the configuration; the old ones are deleted by the event loop.
    void reinitialize(const ScreenInfos& screen_infos);
    // Whether the system pointer is visible on the screen being left; false without a screen under the pointer,
    // a clone for it, or with NoVisualization.
    bool update_for_upcoming_mouse_position();
    void mouse_position_was_changed();
    // Hides every clone, then shows clones at the coming jumps unless the mode is NoVisualization.
    void show(MouseJumpVisualizationMode mode);
    void hide();

    int screenCount() const;   // clones in the map
    bool areClonesOn() const;
    MouseJumpVisualizationMode visualizationMode() const;
    // The clone kept for that screen name, or nullptr.
    FakeMouseCursorWidget* cloneForScreenName(const QString& screen_name) const;

private:
    void _ensure_fake_cursor_is_hidden_on_current_screen_with_lock();
    void _ensure_fake_cursor_is_hidden_on_current_screen_no_lock(const std::unique_lock<std::mutex>& held);
    QScreen* _get_qscreen_under_mouse_cursor_no_lock(const std::unique_lock<std::mutex>& held) const;

    mutable std::mutex _lock;   // guards the clone map, _visible and _mode
    std::map<QString, QPointer<FakeMouseCursorWidget>> _mouse_cursor_pointer_widgets_dict;
    QTimer* _cleanup_timer;   // a child of this object
    bool _visible = false;    // true only while _mode is not NoVisualization
    MouseJumpVisualizationMode _mode = MouseJumpVisualizationMode::SemiTransparentPointerClone;
};
