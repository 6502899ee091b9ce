#pragma once
#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The gallery's page registry. A page builds its window ("Gallery: NAME"); further top-levels are
// children of it with their own window flag, titled "Gallery: NAME ROLE". A page that shows its window
// itself (to place it its own way) does so in build; otherwise the gallery shows it, at --pos if given.
struct GalleryContext {
    std::optional<QPoint> pos;
    std::function<void(QObject*)> trace;   // a page that shows its window itself traces it first
};

struct GalleryPage {
    QString name;
    std::function<std::unique_ptr<QWidget>(const GalleryContext&)> build;
};

std::vector<GalleryPage>& galleryPages();

// A plain page window; a dialog, so the sheet gives it the application's dark background.
std::unique_ptr<QWidget> makePageWindow();

// Prints one line on stdout and flushes it, so it interleaves with the logger's lines.
void galleryPrint(const QString& line);

struct GalleryPageRegistration {
    GalleryPageRegistration(const QString& name, std::function<std::unique_ptr<QWidget>(const GalleryContext&)> build)
    {
        galleryPages().push_back({name, std::move(build)});
    }
};
