#include "Common/GUI/MultiScreenPointerWidget.h"

MultiScreenPointerWidget::MultiScreenPointerWidget(QObject* parent)
    : QObject(parent)
{
}

void MultiScreenPointerWidget::reinitialize(const ScreenInfos& screen_infos)
{
    std::lock_guard held(_lock);
    _screen_geometries.assign(screen_infos.qt_screens_os_geometries().begin(),
                              screen_infos.qt_screens_os_geometries().end());
}

bool MultiScreenPointerWidget::update_for_upcoming_mouse_position()
{
    std::lock_guard held(_lock);
    return true;
}

void MultiScreenPointerWidget::mouse_position_was_changed()
{
    std::lock_guard held(_lock);
}

void MultiScreenPointerWidget::show(MouseJumpVisualizationMode mode)
{
    hide();
    std::lock_guard held(_lock);
    _mode = mode;
    _clones_on = mode != MouseJumpVisualizationMode::NoVisualization;
}

void MultiScreenPointerWidget::hide()
{
    std::lock_guard held(_lock);
    _clones_on = false;
}

int MultiScreenPointerWidget::screenCount() const
{
    std::lock_guard held(_lock);
    return static_cast<int>(_screen_geometries.size());
}

bool MultiScreenPointerWidget::areClonesOn() const
{
    std::lock_guard held(_lock);
    return _clones_on;
}

MouseJumpVisualizationMode MultiScreenPointerWidget::visualizationMode() const
{
    std::lock_guard held(_lock);
    return _mode;
}
