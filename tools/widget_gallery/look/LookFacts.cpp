#include "tools/widget_gallery/look/LookFacts.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QGlyphRun>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRawFont>
#include <QSet>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QToolButton>
#include <algorithm>
#include <array>

namespace {

// Characters that draw nothing of their own: spaces, controls, format marks, variation selectors.
bool _drawsNothing(char32_t c)
{
    if ((c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF))
        return true;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

// Whether Qt draws c in font with a real glyph: the font itself, or one of the fallbacks its layout picks.
bool _drawable(const QFont& font, char32_t c)
{
    static QHash<QString, bool> known;
    const QString key = font.key() + QLatin1Char('|') + QString::number(c);
    if (const auto found = known.constFind(key); found != known.constEnd())
        return *found;
    bool drawable = QFontMetrics(font).inFontUcs4(c);
    if (!drawable) {
        QTextLayout layout(QString::fromUcs4(&c, 1), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns())
            drawable = drawable || run.rawFont().supportsCharacter(c);
    }
    known.insert(key, drawable);
    return drawable;
}

QString _plain(const QString& text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

QStringList _texts(const QWidget* widget)
{
    QStringList texts;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        texts << _plain(label->text());
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        texts << button->text();
    else if (const auto* box = qobject_cast<const QGroupBox*>(widget))
        texts << box->title();
    texts << _plain(widget->toolTip());
    if (widget->isWindow())
        texts << widget->windowTitle();
    texts.removeAll(QString());
    return texts;
}

QJsonArray _missingCharacters(const QWidget* widget)
{
    QJsonArray found;
    for (const QString& text : _texts(widget)) {
        QJsonArray missing;
        QSet<char32_t> seen;
        for (const char32_t c : text.toUcs4()) {
            if (seen.contains(c) || _drawsNothing(c))
                continue;
            seen.insert(c);
            if (!_drawable(widget->font(), c))
                missing.append(QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper());
        }
        if (!missing.isEmpty())
            found.append(QJsonObject{{"text", text}, {"characters", missing}});
    }
    return found;
}

// What the widget paints itself, without its children; a window with its background, as on the screen.
QImage _ownPicture(QWidget* widget)
{
    QImage picture(widget->size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    widget->render(&picture, QPoint(), QRegion(),
                   widget->isWindow() ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
    return picture;
}

// Distinct pixel values, transparency included, so a thin white icon on nothing counts as drawn.
int _colours(const QImage& picture)
{
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height() && colours.size() < 16; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width() && colours.size() < 16; ++x)
            colours.insert(line[x]);
    }
    return int(colours.size());
}

// Pixels in the default palette's light fills, counted only inside solid 3 x 3 blocks, so text strokes drawn in
// white do not count as a fill.
int _lightFillPixels(const QImage& picture)
{
    const QPalette palette = QGuiApplication::palette();
    QSet<QRgb> light;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
        light.insert(palette.color(QPalette::Active, role).rgba());
    const auto isLight = [&](int x, int y) { return light.contains(picture.pixel(x, y)); };
    int count = 0;
    for (int y = 1; y + 1 < picture.height(); ++y) {
        for (int x = 1; x + 1 < picture.width(); ++x) {
            if (!isLight(x, y))
                continue;
            bool solid = true;
            for (int dy = -1; dy <= 1 && solid; ++dy)
                for (int dx = -1; dx <= 1 && solid; ++dx)
                    solid = picture.pixel(x + dx, y + dy) == picture.pixel(x, y);
            count += solid ? 1 : 0;
        }
    }
    return count;
}

// Dark when most of what the window shows, its opaque pixels, is darker than mid grey.
bool _dark(QWidget* window)
{
    const QImage picture = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    std::array<qint64, 256> lightness{};
    qint64 opaque = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(line[x]) < 255)
                continue;
            ++lightness[QColor(line[x]).lightness()];
            ++opaque;
        }
    }
    qint64 seen = 0;
    for (int value = 0; value < 256; ++value) {
        seen += lightness[value];
        if (2 * seen >= opaque)
            return opaque > 0 && value < 100;
    }
    return false;
}

// The bounding box of what the widget and its children draw, in the widget's coordinates: margins and other
// transparent parts of its rectangle reach nothing on the screen.
QRect _paintedRect(QWidget* widget)
{
    QImage picture(widget->size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    widget->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    int left = picture.width(), top = picture.height(), right = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Whether the widget reaches outside its parent or over a visible sibling that is no declared overlay: only then
// does the check need to know what it draws.
bool _needsPaintedRect(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    if (parent == nullptr || widget->isWindow() || widget->property("lookOverlay").toBool())
        return false;
    if (!parent->rect().contains(widget->geometry()))
        return true;
    for (const QObject* child : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (sibling != nullptr && sibling != widget && !sibling->isWindow() && sibling->isVisible()
            && !sibling->property("lookOverlay").toBool() && sibling->geometry().intersects(widget->geometry()))
            return true;
    }
    return false;
}

QJsonObject _buttonFacts(QAbstractButton* button)
{
    const QIcon icon = button->icon();
    const QSize size = button->iconSize();
    QJsonObject facts{{"text", !button->text().isEmpty()},
                      {"icon", !icon.isNull()},
                      {"iconWidth", size.width()},
                      {"iconHeight", size.height()},
                      {"iconDrawn", !icon.isNull() && !size.isEmpty() && !icon.pixmap(size).isNull()},
                      {"ownColours", _colours(_ownPicture(button))}};
    if (auto* tool = qobject_cast<QToolButton*>(button))
        facts.insert("arrow", tool->arrowType() != Qt::NoArrow);
    return facts;
}

void _describe(QWidget* widget, QWidget* window, int parent, bool dark, QJsonArray& out)
{
    const int id = int(out.size());
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
    QJsonObject o{{"id", id},
                  {"parent", parent},
                  {"class", QString::fromLatin1(widget->metaObject()->className())},
                  {"objectName", widget->objectName()},
                  {"x", at.x()},
                  {"y", at.y()},
                  {"width", widget->width()},
                  {"height", widget->height()},
                  {"overlay", widget->property("lookOverlay").toBool()},
                  {"scrollViewport", area != nullptr && area->viewport() == widget}};
    if (_needsPaintedRect(widget)) {
        const QRect painted = _paintedRect(widget).translated(at);
        o.insert("painted", QJsonObject{{"x", painted.x()},
                                        {"y", painted.y()},
                                        {"width", painted.width()},
                                        {"height", painted.height()}});
    }
    if (const QJsonArray missing = _missingCharacters(widget); !missing.isEmpty())
        o.insert("missing", missing);
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (button != nullptr && (qobject_cast<QPushButton*>(button) != nullptr || qobject_cast<QToolButton*>(button) != nullptr))
        o.insert("button", _buttonFacts(button));
    if (dark)
        o.insert("lightPixels", _lightFillPixels(_ownPicture(widget)));
    out.append(o);
    for (QObject* child : widget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w != nullptr && !w->isWindow() && w->isVisible())
            _describe(w, window, id, dark, out);
    }
}

}   // namespace

QJsonObject lookFactsOfWindow(QWidget* window)
{
    const bool dark = _dark(window);
    QJsonArray widgets;
    _describe(window, window, -1, dark, widgets);
    return QJsonObject{{"title", window->windowTitle()},
                       {"class", QString::fromLatin1(window->metaObject()->className())},
                       {"objectName", window->objectName()},
                       {"width", window->width()},
                       {"height", window->height()},
                       {"dark", dark},
                       {"widgets", widgets}};
}

QJsonDocument lookFactsOfVisibleWindows()
{
    QJsonArray windows;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            windows.append(lookFactsOfWindow(top));
    return QJsonDocument(windows);
}
