#pragma once
#include <QProxyStyle>
#include <QStringList>
#include <QWidget>

// A style that notes every polish and unpolish of the widgets it is set on, as "unpolish Name" / "polish Name".
class PolishRecorder : public QProxyStyle
{
public:
    PolishRecorder() : QProxyStyle(QStringLiteral("Fusion")) {}

    void watch(QWidget* widget)
    {
        widget->setStyle(this);
        log.clear();
    }

    void polish(QWidget* widget) override
    {
        log << QStringLiteral("polish ") + widget->objectName();
        QProxyStyle::polish(widget);
    }

    void unpolish(QWidget* widget) override
    {
        log << QStringLiteral("unpolish ") + widget->objectName();
        QProxyStyle::unpolish(widget);
    }

    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    QStringList log;
};
