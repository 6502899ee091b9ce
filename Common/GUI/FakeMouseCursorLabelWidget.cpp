#include "Common/GUI/FakeMouseCursorLabelWidget.h"

#include <QPainter>
#include <QPixmap>

#include "Common/GUI/PointerImageCapture.h"
#include "Common/Utils/OS/os_system_name.h"

namespace {

std::string& _system_name_for_testing()
{
    static std::string name;
    return name;
}

}   // namespace

FakeMouseCursorLabelWidget::FakeMouseCursorLabelWidget(QWidget* parent)
    : QLabel(parent)
{
}

bool FakeMouseCursorLabelWidget::acquire_current_cursor_appearance()
{
    return _get_os_cursor_bitmap_and_assign_to_itself();
}

void FakeMouseCursorLabelWidget::setOpacity(double opacity)
{
    _opacity = opacity;
}

void FakeMouseCursorLabelWidget::setSystemNameForTesting(const std::string& system_name)
{
    _system_name_for_testing() = system_name;
}

void FakeMouseCursorLabelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter;
    painter.begin(this);
    painter.setOpacity(_opacity);
    painter.drawPixmap(QPoint(0, 0), pixmap());
    painter.end();
}

bool FakeMouseCursorLabelWidget::_get_os_cursor_bitmap_and_assign_to_itself()
{
    const std::string system_name =
        _system_name_for_testing().empty() ? os_system_name() : _system_name_for_testing();
    // macOS lets no program copy the pointer's image.
    if (system_name == "Darwin")
        return false;
    const std::optional<PointerImage> pointer = PointerImageCapture::current().capture();
    if (!pointer)
        return false;
    // The server's image and hot spot are in device pixels; drawn 1:1 in logical ones the clone would be the display
    // scale times the pointer it copies.
    const qreal ratio = devicePixelRatio();
    QPixmap pixmap = QPixmap::fromImage(pointer->image);
    pixmap.setDevicePixelRatio(ratio);
    setPixmap(pixmap);
    _hotspot = QPointF(pointer->hotspot) / ratio;
    return true;
}
