#pragma once
#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QJsonDocument;
class QPixmap;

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
    // Replaces --grab's picture and description of the page window (run once animations have ended): for pages
    // whose subjects are windows of their own. Answers whether both files were written.
    std::function<bool(QWidget* window, const QString& file)> grab = {};
};

std::vector<GalleryPage>& galleryPages();

// A plain page window; a dialog, so the sheet gives it the application's dark background.
std::unique_ptr<QWidget> makePageWindow();

// Prints one line on stdout and flushes it, so it interleaves with the logger's lines.
void galleryPrint(const QString& line);

// Writes --grab's FILE (PNG) and FILE.json; a failure is logged. Answers whether both were written.
bool galleryWriteGrab(const QPixmap& picture, const QJsonDocument& description, const QString& file);

struct GalleryPageRegistration {
    GalleryPageRegistration(const QString& name, std::function<std::unique_ptr<QWidget>(const GalleryContext&)> build,
        std::function<bool(QWidget* window, const QString& file)> grab = {})
    {
        galleryPages().push_back({name, std::move(build), std::move(grab)});
    }
};
