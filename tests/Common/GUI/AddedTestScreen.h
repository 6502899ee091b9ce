#pragma once
#include <QImage>
#include <QRect>
#include <QScreen>
#include <QSizeF>
#include <QString>
#include <qpa/qplatformscreen.h>
#include <qpa/qwindowsysteminterface.h>

// A screen of a chosen geometry and physical size on the running platform, removed again with the object.
class AddedTestScreen
{
public:
    AddedTestScreen(QRect geometry, QSizeF physical_size_mm = QSizeF())
        : _platform_screen(new PlatformScreen(geometry, physical_size_mm, geometry))
    {
        QWindowSystemInterface::handleScreenAdded(_platform_screen);
    }
    // The primary screen, first in the list, with panels outside `available`.
    AddedTestScreen(QRect geometry, QRect available)
        : _platform_screen(new PlatformScreen(geometry, QSizeF(), available))
    {
        QWindowSystemInterface::handleScreenAdded(_platform_screen, true);
    }
    ~AddedTestScreen() { QWindowSystemInterface::handleScreenRemoved(_platform_screen); }
    AddedTestScreen(const AddedTestScreen&) = delete;
    AddedTestScreen& operator=(const AddedTestScreen&) = delete;

    QScreen* screen() const { return _platform_screen->screen(); }

private:
    class PlatformScreen : public QPlatformScreen
    {
    public:
        PlatformScreen(QRect geometry, QSizeF physical_size_mm, QRect available)
            : _geometry(geometry), _available(available), _physical(physical_size_mm)
        {
        }
        QRect geometry() const override { return _geometry; }
        QRect availableGeometry() const override { return _available; }
        int depth() const override { return 32; }
        QImage::Format format() const override { return QImage::Format_ARGB32_Premultiplied; }
        QSizeF physicalSize() const override { return _physical.isValid() ? _physical : QPlatformScreen::physicalSize(); }
        QString name() const override { return QString("added-test-%1-%2").arg(_geometry.x()).arg(_geometry.y()); }

    private:
        QRect _geometry;
        QRect _available;
        QSizeF _physical;
    };

    PlatformScreen* _platform_screen;   // owned by Qt once added
};
