#pragma once
#include <QEnterEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QSvgWidget>
#include <QToolButton>
#include <utility>

#include "Common/GUI/CustomComboBox.h"

// The tooltip vocabulary of the widget library. A tooltip-capable widget reports a title and a
// description on every enter and two empty strings on every leave through its own Qt signal
// toolTipNeedsUpdate(QString title, QString description); the settings window shows them in its pane.
// GUI thread only.
//
// A combined class is a concrete Q_OBJECT class over ToolTipCapable<QtBase> that declares the signal
// (ORVEL_TOOLTIP_SIGNAL does it) and so keeps its own meta-object class name for the style sheet.

// Holds the texts; not a QObject, so it can stand beside any Qt widget base.
class ToolTipSource
{
public:
    virtual ~ToolTipSource() = default;

    void setTooltipTitleText(const QString& title);               // emits nothing
    void setTooltipDescriptionText(const QString& description);   // emits nothing

    // The object that carries toolTipNeedsUpdate(QString,QString), for pages that hold mixed widgets.
    virtual QObject* toolTipNotifier() = 0;

protected:
    ToolTipSource(const QString& tooltip_title, const QString& tooltip_description);

    virtual void _emitToolTipNeedsUpdate(const QString& title, const QString& description) = 0;

    QString _title_text;
    QString _description_text;
};

template <class QtBase>
class ToolTipCapable : public QtBase, public ToolTipSource
{
public:
    // The Qt base is built first, from every argument but the two texts.
    template <class... QtArgs>
    ToolTipCapable(const QString& tooltip_title, const QString& tooltip_description, QtArgs&&... qt_args)
        : QtBase(std::forward<QtArgs>(qt_args)...), ToolTipSource(tooltip_title, tooltip_description)
    {
    }

    QObject* toolTipNotifier() override { return this; }

protected:
    // The base handlers are not called: these take their place.
    void enterEvent(QEnterEvent*) override { _emitToolTipNeedsUpdate(_title_text, _description_text); }
    void leaveEvent(QEvent*) override { _emitToolTipNeedsUpdate(QString(), QString()); }
};

// The signal and the hook of a combined class; moc sees the signal through Q_SIGNAL.
#define ORVEL_TOOLTIP_SIGNAL                                                                              \
public:                                                                                                   \
    Q_SIGNAL void toolTipNeedsUpdate(const QString& title, const QString& description);                   \
                                                                                                          \
protected:                                                                                                \
    void _emitToolTipNeedsUpdate(const QString& title, const QString& description) override              \
    {                                                                                                     \
        emit toolTipNeedsUpdate(title, description);                                                      \
    }                                                                                                     \
                                                                                                          \
private:

class ToolTipCapablePushButton : public ToolTipCapable<QPushButton>
{
    Q_OBJECT
    ORVEL_TOOLTIP_SIGNAL

public:
    ToolTipCapablePushButton(const QString& text, const QString& tooltip_title,
                             const QString& tooltip_description, QWidget* parent);
};

// Does not check the file: an unloadable picture leaves the widget empty, the texts still work.
class ToolTipCapableSvgWidget : public ToolTipCapable<QSvgWidget>
{
    Q_OBJECT
    ORVEL_TOOLTIP_SIGNAL

public:
    ToolTipCapableSvgWidget(const QString& file, const QString& tooltip_title,
                            const QString& tooltip_description, QWidget* parent);
};

// Leaves the mouse wheel to its parents, as CustomComboBox does.
class ToolTipCapableCustomComboBox : public ToolTipCapable<CustomComboBox>
{
    Q_OBJECT
    ORVEL_TOOLTIP_SIGNAL

public:
    ToolTipCapableCustomComboBox(const QString& tooltip_title, const QString& tooltip_description, QWidget* parent);
};

class ToolTipCapableQLineEdit : public ToolTipCapable<QLineEdit>
{
    Q_OBJECT
    ORVEL_TOOLTIP_SIGNAL

public:
    ToolTipCapableQLineEdit(const QString& tooltip_title, const QString& tooltip_description, QWidget* parent);
};

class ToolTipCapableQToolButton : public ToolTipCapable<QToolButton>
{
    Q_OBJECT
    ORVEL_TOOLTIP_SIGNAL

public:
    ToolTipCapableQToolButton(const QString& tooltip_title, const QString& tooltip_description, QWidget* parent);
};

class ToolTipCapableQFrame : public ToolTipCapable<QFrame>
{
    Q_OBJECT
    ORVEL_TOOLTIP_SIGNAL

public:
    ToolTipCapableQFrame(const QString& tooltip_title, const QString& tooltip_description, QWidget* parent);
};

// Base of rich tooltip contents: the pane shows the content whose identifier equals a widget's
// tooltip description in place of that text.
class CustomTooltipWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CustomTooltipWidget(const QString& unique_identifier, QWidget* parent = nullptr);

    bool hideDefaultTitle() const { return _hide_default_title; }
    QString uniqueIdentifier() const { return _unique_identifier; }

protected:
    bool _hide_default_title = false;   // a subclass that shows its own title sets it in its constructor

private:
    const QString _unique_identifier;
};
