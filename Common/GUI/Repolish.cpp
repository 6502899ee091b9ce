#include "Common/GUI/Repolish.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* POLISH_LEFT_TO_FIRST_SHOW = "orvelPolishLeftToFirstShow";

}   // namespace

void repolish(QWidget* widget)
{
    // A widget not polished yet is polished with its properties of that time when it is first shown; polishing it
    // now would be thrown away then.
    if (widget == nullptr || !widget->testAttribute(Qt::WA_WState_Polished))
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

void leave_polish_to_first_show(QWidget* root)
{
    if (root == nullptr)
        return;
    root->setProperty(POLISH_LEFT_TO_FIRST_SHOW, true);
    QCoreApplication::removePostedEvents(root, QEvent::PolishRequest);
    for (QWidget* child : root->findChildren<QWidget*>())
        QCoreApplication::removePostedEvents(child, QEvent::PolishRequest);
}

bool polish_left_to_first_show(const QWidget* widget)
{
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (widget->property(POLISH_LEFT_TO_FIRST_SHOW).toBool())
            return true;
    }
    return false;
}
