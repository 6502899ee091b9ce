#include "Common/GUI/MultiScreenPointerWidget.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "Common/GUI/FakeMouseCursorWidget.h"

MultiScreenPointerWidget::MultiScreenPointerWidget(QObject* parent)
    : QObject(parent)
    , _cleanup_timer(new QTimer(this))
{
    connect(_cleanup_timer, &QTimer::timeout, this,
            &MultiScreenPointerWidget::_ensure_fake_cursor_is_hidden_on_current_screen_with_lock);
    // Started by show(): while the clones are off none is ever shown, so there is nothing to clean up, and a
    // program waiting in the tray should not ask the X server for the pointer 20 times a second.
    _cleanup_timer->setInterval(CONST_PERIOD_TO_ENSURE_THAT_FAKE_MOUSE_CURSORS_ARE_NOT_DRAWN_ON_SAME_SCREEN_AS_REAL_CURSOR_IN_MS);
}

MultiScreenPointerWidget::~MultiScreenPointerWidget()
{
    // Clones made without a parent window belong to no one else.
    for (auto& [name, clone] : _mouse_cursor_pointer_widgets_dict)
        if (clone && clone->parent() == nullptr)
            delete clone.data();
}

void MultiScreenPointerWidget::reinitialize(const ScreenInfos& screen_infos)
{
    std::lock_guard held(_lock);
    for (auto& [name, clone] : _mouse_cursor_pointer_widgets_dict)
        if (clone)
            clone->deleteLater();
    _mouse_cursor_pointer_widgets_dict.clear();
    auto* parent_window = qobject_cast<QWidget*>(parent());
    for (const QPointer<QScreen>& screen : screen_infos.all_qt_screens()) {
        if (!screen)
            continue;
        // Screens of one name share one clone: a second one, kept by no map, would outlive every later rebuild.
        QPointer<FakeMouseCursorWidget>& clone = _mouse_cursor_pointer_widgets_dict[screen->name()];
        if (!clone)
            clone = new FakeMouseCursorWidget(parent_window);
    }
}

bool MultiScreenPointerWidget::update_for_upcoming_mouse_position()
{
    std::unique_lock held(_lock);
    bool os_cursor_is_visible = false;
    QScreen* screen = _get_qscreen_under_mouse_cursor_no_lock(held);
    if (screen == nullptr || _mode == MouseJumpVisualizationMode::NoVisualization)
        return false;
    const auto found = _mouse_cursor_pointer_widgets_dict.find(screen->name());
    FakeMouseCursorWidget* clone = found != _mouse_cursor_pointer_widgets_dict.end() ? found->second.data() : nullptr;
    if (clone == nullptr)
        return false;
    os_cursor_is_visible = clone->acquire_current_cursor_appearance_and_position();
    if (_visible) {
        clone->setOpacity(_mode == MouseJumpVisualizationMode::SemiTransparentPointerClone
                              ? CONST_SEMI_TRANSPARENT_CURSOR_OPACITY
                              : 1.0);
        clone->show();
        clone->raise();
    }
    return os_cursor_is_visible;
}

void MultiScreenPointerWidget::mouse_position_was_changed()
{
    std::unique_lock held(_lock);
    _ensure_fake_cursor_is_hidden_on_current_screen_no_lock(held);
}

void MultiScreenPointerWidget::show(MouseJumpVisualizationMode mode)
{
    hide();   // before the lock: it is not re-entrant
    std::lock_guard held(_lock);
    _mode = mode;
    if (mode != MouseJumpVisualizationMode::NoVisualization) {
        _visible = true;
        _cleanup_timer->start();
    }
}

void MultiScreenPointerWidget::hide()
{
    std::lock_guard held(_lock);
    for (auto& [name, clone] : _mouse_cursor_pointer_widgets_dict)
        if (clone)
            clone->hide();
    _visible = false;
    _cleanup_timer->stop();
}

int MultiScreenPointerWidget::screenCount() const
{
    std::lock_guard held(_lock);
    return static_cast<int>(_mouse_cursor_pointer_widgets_dict.size());
}

bool MultiScreenPointerWidget::areClonesOn() const
{
    std::lock_guard held(_lock);
    return _visible;
}

MouseJumpVisualizationMode MultiScreenPointerWidget::visualizationMode() const
{
    std::lock_guard held(_lock);
    return _mode;
}

FakeMouseCursorWidget* MultiScreenPointerWidget::cloneForScreenName(const QString& screen_name) const
{
    std::lock_guard held(_lock);
    const auto found = _mouse_cursor_pointer_widgets_dict.find(screen_name);
    return found != _mouse_cursor_pointer_widgets_dict.end() ? found->second.data() : nullptr;
}

void MultiScreenPointerWidget::_ensure_fake_cursor_is_hidden_on_current_screen_with_lock()
{
    std::unique_lock held(_lock);
    _ensure_fake_cursor_is_hidden_on_current_screen_no_lock(held);
}

void MultiScreenPointerWidget::_ensure_fake_cursor_is_hidden_on_current_screen_no_lock(
    const std::unique_lock<std::mutex>& held)
{
    QScreen* screen = _get_qscreen_under_mouse_cursor_no_lock(held);
    if (screen == nullptr)
        return;
    const auto found = _mouse_cursor_pointer_widgets_dict.find(screen->name());
    if (found != _mouse_cursor_pointer_widgets_dict.end() && found->second)
        found->second->hide();
}

QScreen* MultiScreenPointerWidget::_get_qscreen_under_mouse_cursor_no_lock(const std::unique_lock<std::mutex>&) const
{
    return QGuiApplication::screenAt(QCursor::pos());
}
