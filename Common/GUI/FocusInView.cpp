#include "Common/GUI/FocusInView.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QScrollArea>
#include <QVariant>

namespace {

constexpr const char* FOLLOWS_FOCUS = "orvelKeepsFocusInView";

bool _moves_the_focus(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::MouseFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        return false;
    default:
        return true;
    }
}

// One filter for the whole application: a focus event goes to the focused control only, never to its parents, and a
// content gains controls long after its area was made.
class FocusInViewFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn || !watched->isWidgetType())
            return false;
        if (!_moves_the_focus(static_cast<QFocusEvent*>(event)->reason()))
            return false;
        auto* focused = static_cast<QWidget*>(watched);
        // Innermost first: an outer area then brings the inner one's view of the control into its own.
        for (QWidget* ancestor = focused->parentWidget(); ancestor != nullptr && !ancestor->isWindow();
             ancestor = ancestor->parentWidget()) {
            auto* area = qobject_cast<QScrollArea*>(ancestor);
            if (area != nullptr && area->property(FOLLOWS_FOCUS).toBool() && area->widget() != nullptr
                && area->widget()->isAncestorOf(focused))
                area->ensureWidgetVisible(focused);
        }
        return false;
    }
};

}   // namespace

void keepFocusInView(QScrollArea* area)
{
    static QPointer<FocusInViewFilter> filter;
    if (filter == nullptr && qApp != nullptr) {
        filter = new FocusInViewFilter(qApp);
        qApp->installEventFilter(filter);
    }
    area->setProperty(FOLLOWS_FOCUS, true);
}
