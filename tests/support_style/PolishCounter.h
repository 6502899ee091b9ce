#pragma once
#include <map>

#include <QList>
#include <QProxyStyle>
#include <QStringList>
#include <QWidget>

namespace orvel_test {

// Counts how often each widget of the windows it is set on is polished. Under a style sheet a polished widget moved
// to another parent is polished again, so a count above one marks a build that moved a widget after showing it.
// Set it on a window before its children exist; it must outlive the window or be unset first.
class PolishCounter : public QProxyStyle
{
public:
    PolishCounter() : QProxyStyle(QStringLiteral("Fusion")) {}

    void polish(QWidget* widget) override
    {
        ++_counts[widget];
        QProxyStyle::polish(widget);
    }
    using QProxyStyle::polish;

    int count(const QWidget* widget) const
    {
        const auto found = _counts.find(widget);
        return found == _counts.end() ? 0 : found->second;
    }

    // "Class objectName" of the window and each widget below it that was polished more than once.
    QStringList polishedMoreThanOnce(const QWidget* window) const
    {
        QList<const QWidget*> widgets{window};
        for (const QWidget* child : window->findChildren<QWidget*>())
            widgets << child;
        QStringList out;
        for (const QWidget* widget : widgets) {
            if (count(widget) > 1)
                out << QString::fromLatin1(widget->metaObject()->className()) + " " + widget->objectName();
        }
        return out;
    }

private:
    std::map<const QWidget*, int> _counts;
};

}   // namespace orvel_test
