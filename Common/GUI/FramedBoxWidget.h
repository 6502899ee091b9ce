#pragma once
#include <QFrame>

#include "Common/GUI/ToolTipCapableWidget.h"

class QSvgWidget;

// A titled frame around one block of settings content: a header row of title, warning icon, stretch
// and an optional header widget, with the inner widget below. It owns the widgets handed to it.
class FramedBoxWidget : public QFrame
{
    Q_OBJECT

public:
    // A null inner widget gives a box without one (logged).
    FramedBoxWidget(const QString& title, QWidget* inner_widget, QWidget* header_widget = nullptr,
                    QWidget* parent = nullptr);

    void setConfigurationNeededFeedback(bool needed);

protected:
    QSvgWidget* _configuration_needed_icon = nullptr;
};

class ToolTipCapableFramedBoxWidget : public ToolTipCapable<FramedBoxWidget>
{
    Q_OBJECT
    ORVEL_TOOLTIP_SIGNAL

public:
    ToolTipCapableFramedBoxWidget(const QString& title, QWidget* inner_widget, QWidget* header_widget = nullptr,
                                  const QString& tooltip_title = QString(),
                                  const QString& tooltip_description = QString(), QWidget* parent = nullptr);
};
