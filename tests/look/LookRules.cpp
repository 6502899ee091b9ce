#include "tests/look/LookRules.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRect>
#include <QStringList>

#include "tests/look/LookExceptions.h"

namespace {

constexpr double LIGHT_FILL_SHARE = 0.02;

bool _matches(const char* wanted, const QString& value)
{
    return wanted == nullptr || value == QLatin1String(wanted);
}

class Window
{
public:
    explicit Window(const QJsonObject& window) : _window(window), _widgets(window.value("widgets").toArray()) {}

    QString title() const { return _window.value("title").toString(); }
    int size() const { return int(_widgets.size()); }
    QJsonObject widget(int id) const { return _widgets.at(id).toObject(); }

    static QRect rect(const QJsonObject& w)
    {
        return QRect(w.value("x").toInt(), w.value("y").toInt(), w.value("width").toInt(), w.value("height").toInt());
    }

    // What the widget draws where the gallery measured it (a widget over a sibling or outside its parent), else its
    // rectangle: a transparent margin reaching out is no fault the user sees.
    static QRect drawn(const QJsonObject& w)
    {
        if (!w.contains("painted"))
            return rect(w);
        const QJsonObject p = w.value("painted").toObject();
        return QRect(p.value("x").toInt(), p.value("y").toInt(), p.value("width").toInt(), p.value("height").toInt());
    }

    // "objectName (Class)", an unnamed widget with its nearest named ancestor.
    QString name(const QJsonObject& w) const
    {
        QString text = (w.value("objectName").toString().isEmpty() ? QStringLiteral("(unnamed)")
                                                                    : w.value("objectName").toString())
                       + " (" + w.value("class").toString() + ")";
        if (w.value("objectName").toString().isEmpty()) {
            for (int up = w.value("parent").toInt(); up >= 0; up = widget(up).value("parent").toInt()) {
                if (!widget(up).value("objectName").toString().isEmpty()) {
                    text += " in " + widget(up).value("objectName").toString();
                    break;
                }
            }
        }
        return text;
    }

    QString place(const QJsonObject& w) const
    {
        const QRect r = rect(w);
        return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
    }

private:
    QJsonObject _window;
    QJsonArray _widgets;
};

LookFinding _finding(const Window& window, const QString& rule, const QJsonObject& w, const QString& detail)
{
    return {rule, w.value("objectName").toString(), w.value("class").toString(),
            QStringLiteral("window \"%1\": %2: %3 %4").arg(window.title(), rule, window.name(w), detail)};
}

void _checkClipped(const Window& window, std::vector<LookFinding>& out)
{
    for (int id = 1; id < window.size(); ++id) {
        const QJsonObject w = window.widget(id);
        const QJsonObject parent = window.widget(w.value("parent").toInt());
        const QRect own = Window::drawn(w);
        const QRect room = Window::rect(parent);
        if (own.isEmpty() || parent.value("scrollViewport").toBool() || room.contains(own) || !room.intersects(own))
            continue;
        out.push_back(_finding(window, "clipped", w,
                               QStringLiteral("(%1) reaches outside %2 (%3)")
                                   .arg(window.place(w), window.name(parent), window.place(parent))));
    }
}

void _checkOverlap(const Window& window, std::vector<LookFinding>& out)
{
    for (int a = 1; a < window.size(); ++a) {
        const QJsonObject first = window.widget(a);
        if (first.value("overlay").toBool() || Window::drawn(first).isEmpty())
            continue;
        for (int b = a + 1; b < window.size(); ++b) {
            const QJsonObject second = window.widget(b);
            if (second.value("parent") != first.value("parent") || second.value("overlay").toBool())
                continue;
            const QRect both = Window::drawn(first).intersected(Window::drawn(second));
            if (both.isEmpty())
                continue;
            out.push_back(_finding(window, "overlap", first,
                                   QStringLiteral("(%1) and %2 (%3) overlap by %4x%5")
                                       .arg(window.place(first), window.name(second), window.place(second))
                                       .arg(both.width())
                                       .arg(both.height())));
        }
    }
}

void _checkGlyphs(const Window& window, std::vector<LookFinding>& out)
{
    for (int id = 0; id < window.size(); ++id) {
        const QJsonObject w = window.widget(id);
        for (const auto& entry : w.value("missing").toArray()) {
            QStringList characters;
            for (const auto& c : entry.toObject().value("characters").toArray())
                characters << c.toString();
            out.push_back(_finding(window, "missing glyph", w,
                                   QStringLiteral("draws %1 as a box in \"%2\"")
                                       .arg(characters.join(", "), entry.toObject().value("text").toString())));
        }
    }
}

void _checkButtons(const Window& window, std::vector<LookFinding>& out)
{
    for (int id = 0; id < window.size(); ++id) {
        const QJsonObject w = window.widget(id);
        if (!w.contains("button"))
            continue;
        const QJsonObject button = w.value("button").toObject();
        if (button.value("icon").toBool() && !button.value("iconDrawn").toBool()) {
            out.push_back(_finding(window, "button", w,
                                   QStringLiteral("has an icon of size %1x%2 that draws nothing")
                                       .arg(button.value("iconWidth").toInt())
                                       .arg(button.value("iconHeight").toInt())));
        } else if (!button.value("icon").toBool() && !button.value("text").toBool() && !button.value("arrow").toBool()
                   && button.value("ownColours").toInt() <= 1) {
            out.push_back(_finding(window, "button", w, QStringLiteral("shows neither icon nor text")));
        }
    }
}

void _checkLightFills(const Window& window, const QJsonObject& facts, std::vector<LookFinding>& out)
{
    if (!facts.value("dark").toBool())
        return;
    const double area = double(facts.value("width").toInt()) * facts.value("height").toInt();
    for (int id = 0; id < window.size(); ++id) {
        const QJsonObject w = window.widget(id);
        const int light = w.value("lightPixels").toInt();
        if (light > LIGHT_FILL_SHARE * area)
            out.push_back(_finding(window, "light fill", w,
                                   QStringLiteral("paints %1 px (%2 % of the window) in the default light colours")
                                       .arg(light)
                                       .arg(100.0 * light / area, 0, 'f', 1)));
    }
}

}   // namespace

std::vector<LookFinding> lookFindings(const QJsonDocument& facts)
{
    std::vector<LookFinding> found;
    for (const auto& entry : facts.array()) {
        const Window window(entry.toObject());
        _checkClipped(window, found);
        _checkOverlap(window, found);
        _checkGlyphs(window, found);
        _checkButtons(window, found);
        _checkLightFills(window, entry.toObject(), found);
    }
    return found;
}


bool lookExcepted(const QString& page, const LookFinding& finding)
{
    for (const LookException& e : LOOK_EXCEPTIONS) {
        if ((QLatin1String(e.page) == QLatin1String("*") || page == QLatin1String(e.page))
            && _matches(e.rule, finding.rule) && _matches(e.object_name, finding.object_name)
            && _matches(e.class_name, finding.class_name))
            return true;
    }
    return false;
}
