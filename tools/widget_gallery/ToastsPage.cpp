// The main window's toasts: the privacy toast On and Off and the presence toast at three seconds, each placed by
// its own placement on the screen at the origin. Their grab is one picture of the three, one under another, and a
// description of each toast window and its named children in global coordinates.
#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include "GalleryPages.h"
#include "GalleryVariantTexts.h"
#include "Hushlens/GUI/FeatureEnabledNotificationWidget.h"
#include "Hushlens/GUI/PresenseDetectionNotificationWidget.h"

namespace {

constexpr int PICTURE_GAP = 8;

QJsonObject _geometry(const QWidget* widget)
{
    const QPoint at = widget->mapToGlobal(QPoint(0, 0));
    return {{"x", at.x()}, {"y", at.y()}, {"width", widget->width()}, {"height", widget->height()}};
}

// The page window's toasts, in the order they were built.
QList<QWidget*> _toasts(QWidget* window)
{
    QList<QWidget*> toasts;
    for (QWidget* child : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (qobject_cast<FeatureEnabledNotificationWidget*>(child) || qobject_cast<PresenseDetectionNotificationWidget*>(child))
            toasts.push_back(child);
    return toasts;
}

bool _grabToasts(QWidget* window, const QString& file)
{
    QJsonArray described;
    QList<QPixmap> pictures;
    for (QWidget* toast : _toasts(window)) {
        QJsonObject entry = _geometry(toast);
        entry.insert("class", QString::fromLatin1(toast->metaObject()->className()));
        QJsonArray children;
        for (QWidget* child : toast->findChildren<QWidget*>()) {
            if (child->objectName().isEmpty() || child->objectName().startsWith("qt_"))
                continue;
            QJsonObject named = _geometry(child);
            named.insert("objectName", child->objectName());
            children.append(named);
        }
        entry.insert("children", children);
        described.append(entry);
        pictures.push_back(toast->grab());
    }
    int width = 1;
    int height = PICTURE_GAP;
    for (const QPixmap& picture : pictures) {
        width = std::max(width, picture.width() + 2 * PICTURE_GAP);
        height += picture.height() + PICTURE_GAP;
    }
    QPixmap sheet(width, height);
    sheet.fill(QColor(0x60, 0x64, 0x70));   // a desktop-like grey, so the white tile and the shadow show
    {
        QPainter painter(&sheet);
        int y = PICTURE_GAP;
        for (const QPixmap& picture : pictures) {
            painter.drawPixmap(PICTURE_GAP, y, picture);
            y += picture.height() + PICTURE_GAP;
        }
    }
    return galleryWriteGrab(sheet, QJsonDocument(described), file);
}

std::unique_ptr<QWidget> _toastsPage(const GalleryContext& context)
{
    galleryEnsureVariantTexts();
    auto window = makePageWindow();
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(new QLabel("The toasts sit at the top right of the screen at the origin.", window.get()));
    const QString privacy_view = tr_global(UIStrings::PRIVACY_VIEW_FEATURE_NAME());
    // Children of the page window so they go with it; each is still a window of its own.
    auto* on = new FeatureEnabledNotificationWidget(privacy_view, std::nullopt, nullptr, true,
        FeatureEnabledNotificationWidget::DEFAULT_NOTIFICATION_DURATION_IN_MS,
        FeatureEnabledNotificationWidget::DEFAULT_FADE_IN_DURATION_IN_MS, window.get());
    on->setWindowTitle("Gallery: toasts privacy-on");
    auto* off = new FeatureEnabledNotificationWidget(privacy_view, std::nullopt, nullptr, false,
        FeatureEnabledNotificationWidget::DEFAULT_NOTIFICATION_DURATION_IN_MS,
        FeatureEnabledNotificationWidget::DEFAULT_FADE_IN_DURATION_IN_MS, window.get());
    off->setWindowTitle("Gallery: toasts privacy-off");
    auto* presence = new PresenseDetectionNotificationWidget(tr_global(UIStrings::PRESENCE_DETECTION_NOT_DETECTED()),
        nullptr, PresenseDetectionNotificationWidget::DEFAULT_FADE_IN_DURATION_IN_MS, window.get());
    presence->setWindowTitle("Gallery: toasts presence");
    presence->setTimeLeft(3.0);
    for (QWidget* toast : {static_cast<QWidget*>(on), static_cast<QWidget*>(off), static_cast<QWidget*>(presence)})
        context.trace(toast);
    return window;
}

GalleryPageRegistration _registration("toasts", _toastsPage, _grabToasts);

}   // namespace
