#include "Hushlens/GUI/TrackerActivationToggle.h"

#include <QColor>
#include <QCoreApplication>
#include <QThread>
#include <stdexcept>
#include <utility>

#include "Common/Utils/OS/Logger.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"

TrackerActivationToggle::Colors TrackerActivationToggle::tableColors()
{
    const Colors defaults{QColor("#808080"), QColor("#DD0333"), QColor(Qt::white), QColor("#82021F"),
                          QColor("#4D4D4D")};
    static bool warned = false;
    if (!Info::has_colors()) {
        if (!std::exchange(warned, true))
            Logger::logw("TrackerActivationToggle: no colour table loaded; the switch keeps its default colours");
        return defaults;
    }
    try {
        const ColorTable& table = Info::Colors();
        return Colors{QColor(table.AnimatedToggleBarColor()), QColor(table.AnimatedToggleCheckedColor()),
                      QColor(table.AnimatedToggleHandleColor()), QColor(table.AnimatedToggleGradientCheckedColor()),
                      QColor(table.AnimatedToggleGradientColor())};
    } catch (const std::out_of_range& error) {
        if (!std::exchange(warned, true))
            Logger::logw(QString("TrackerActivationToggle: colour table incomplete (%1); default colours kept")
                             .arg(QString::fromUtf8(error.what())));
        return defaults;
    }
}

TrackerActivationToggle::ActivationSynchronizer* TrackerActivationToggle::activationSynchronizer()
{
    // Deliberately never deleted: owners' connections to it must outlive every toggle, and it must not be torn
    // down with static objects after the application object is gone.
    static ActivationSynchronizer* const synchronizer = [] {
        Q_ASSERT(QCoreApplication::instance() == nullptr
                 || QThread::currentThread() == QCoreApplication::instance()->thread());
        return new ActivationSynchronizer();
    }();
    return synchronizer;
}

TrackerActivationToggle::TrackerActivationToggle(QWidget* parent)
    : TrackerActivationToggle(parent, tableColors())
{
}

// The inactive colour is not the table's: the base's default applies.
TrackerActivationToggle::TrackerActivationToggle(QWidget* parent, const Colors& colors)
    : LabeledAnimatedToggle(parent, true, colors.bar, colors.checked, colors.handle, colors.gradient_checked,
                            colors.gradient, QColor("#505050"), tr_global(UIStrings::ON()),
                            tr_global(UIStrings::OFF()))
{
    ActivationSynchronizer* synchronizer = activationSynchronizer();
    connect(this, &LabeledAnimatedToggle::stateToggled, synchronizer,
            &ActivationSynchronizer::activationStateChanged, Qt::DirectConnection);
    connect(synchronizer, &ActivationSynchronizer::activationStateChanged, this,
            &TrackerActivationToggle::_onActivationSynchronizerChanged, Qt::DirectConnection);
}

void TrackerActivationToggle::toggleTracker()
{
    setChecked(!isChecked());
}

void TrackerActivationToggle::setTrackerChecked(bool checked)
{
    setChecked(checked);
}

bool TrackerActivationToggle::isTrackerChecked() const
{
    return isChecked();
}

void TrackerActivationToggle::_onActivationSynchronizerChanged(bool state)
{
    // The block stops a follower from feeding the synchroniser again; the owner's own block is kept.
    const bool was_blocked = blockSignals(true);
    setChecked(state);
    blockSignals(was_blocked);
}
