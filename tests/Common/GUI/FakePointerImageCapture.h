#pragma once
#include <memory>
#include <optional>

#include <QCursor>
#include <QImage>

#include "Common/GUI/FakeMouseCursorLabelWidget.h"
#include "Common/GUI/PointerImageCapture.h"

namespace orvel_test {

// A pointer of a given size, colour and hot spot, or none while "hidden"; can move the pointer while it is copied.
class FakePointerImageCapture : public PointerImageCapture
{
public:
    std::optional<PointerImage> capture() override
    {
        ++calls;
        if (move_pointer_to)
            QCursor::setPos(*move_pointer_to);
        if (hidden)
            return std::nullopt;
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(colour);
        return PointerImage{image, hotspot};
    }

    QSize size{16, 24};
    QPoint hotspot{5, 3};
    QColor colour{Qt::white};
    bool hidden = false;
    std::optional<QPoint> move_pointer_to;
    int calls = 0;
};

// Puts a fake capture in place, on a Linux system name, for the life of a test.
class FakePointerImageCaptureInstalled
{
public:
    FakePointerImageCaptureInstalled()
    {
        PointerImageCapture::setCurrentForTesting(capture);
        FakeMouseCursorLabelWidget::setSystemNameForTesting("Linux");
    }
    ~FakePointerImageCaptureInstalled()
    {
        PointerImageCapture::setCurrentForTesting(nullptr);
        FakeMouseCursorLabelWidget::setSystemNameForTesting("");
    }

    const std::shared_ptr<FakePointerImageCapture> capture = std::make_shared<FakePointerImageCapture>();
};

}   // namespace orvel_test
