#pragma once
#include <QObject>

#include "Common/GUI/animated_toggle.h"

// The one broadcaster of tracker switch changes, shared by every TrackerActivationToggle. No parent, no state; it
// outlives every toggle.
class ActivationSynchronizer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void activationStateChanged(bool state);
};

// The tracker's on/off switch, shown in several windows at once. Every instance follows one process-wide
// synchroniser, so a change in any of them moves all the others and is broadcast exactly once. It only shows and
// reports the state; it starts and stops nothing. GUI thread only.
class TrackerActivationToggle : public LabeledAnimatedToggle
{
    Q_OBJECT

public:
    // moc cannot serve a nested class; the synchroniser keeps its nested name through this alias.
    using ActivationSynchronizer = ::ActivationSynchronizer;

    // Starts off and reads "Off", whatever the other instances show.
    explicit TrackerActivationToggle(QWidget* parent = nullptr);

    // The shared synchroniser, created on the first call on the GUI thread and never deleted while the
    // application runs.
    static ActivationSynchronizer* activationSynchronizer();

    // Owners connect here as to a signal of the instance:
    //   connect(toggle->activationStateChanged(), &TrackerActivationToggle::ActivationSynchronizer::activationStateChanged, ...)
    // The connection is to the shared signal: it hears every instance, once per change, and outlives this one.
    ActivationSynchronizer* activationStateChanged() const { return activationSynchronizer(); }

    void toggleTracker();
    // Broadcasts only when `checked` differs from the current state.
    void setTrackerChecked(bool checked);
    bool isTrackerChecked() const;

private slots:
    void _onActivationSynchronizerChanged(bool state);

public:
    // The switch colours of the application's colour table, read at each call; the switch's own defaults, with one
    // warning, while no table is loaded. The tray's feature switches share them.
    struct Colors {
        QColor bar;
        QColor checked;
        QColor handle;
        QColor gradient_checked;
        QColor gradient;
    };
    static Colors tableColors();

private:
    TrackerActivationToggle(QWidget* parent, const Colors& colors);
};
