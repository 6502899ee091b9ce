#pragma once
#include <QCoreApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QLayout>
#include <QString>
#include <QStringList>

#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/SettingsTooltipTab.h"

namespace orvel_test {

// Moves the pointer onto each widget of a shown settings window in turn, as a user would, and names every help the
// tooltip column cannot hold whole, as "title (needed of room px)"; `helps` counts the helps met.
inline QStringList help_cut_in_column(SettingsDialog& dialog, int& helps)
{
    SettingsTooltipTab* column = dialog._tooltip_section;
    const auto needed = [column] { return column->layout()->totalHeightForWidth(column->width()); };
    helps = 0;
    QStringList cut;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        column->setToolTipInfo(QString(), QString());
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(widget, &enter);
        const QString title = column->_title_label->text();
        if (!title.isEmpty()) {
            ++helps;
            if (needed() > column->height())
                cut << QString("%1 (%2 of %3 px)").arg(title).arg(needed()).arg(column->height());
        }
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &leave);
    }
    return cut;
}

}   // namespace orvel_test
