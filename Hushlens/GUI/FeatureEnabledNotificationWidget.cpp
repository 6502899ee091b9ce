#include "Hushlens/GUI/FeatureEnabledNotificationWidget.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "Hushlens/UIStrings.h"

namespace {

QFrame* make_central_frame(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName("CentralWidget");
    return frame;
}

}   // namespace

FeatureEnabledNotificationWidget::FeatureEnabledNotificationWidget(const QString& feature_name,
                                                                   const QString& shortcut_text, QScreen*,
                                                                   bool enabled, int duration_in_ms, int,
                                                                   QWidget* parent)
    : ShadowedInfoWindow(make_central_frame(parent), parent)
    , _enabled(enabled)
    , _duration_in_ms(duration_in_ms)
{
    auto* frame = findChild<QFrame*>("CentralWidget");
    auto* layout = new QVBoxLayout(frame);
    _title_label = new QLabel(feature_name, frame);
    _title_label->setObjectName("TitleLabel");
    _shortcut_label = new QLabel(shortcut_text, frame);
    _shortcut_label->setObjectName("ShortcutLabel");
    _state_label = new QLabel(enabled ? tr_global(UIStrings::ON()) : tr_global(UIStrings::OFF()), frame);
    _state_label->setObjectName("StateLabel");
    layout->addWidget(_title_label);
    layout->addWidget(_shortcut_label);
    layout->addWidget(_state_label);

    _duration_timer = new QTimer(this);
    _duration_timer->setSingleShot(true);
    connect(_duration_timer, &QTimer::timeout, this, [this] {
        hide();
        emit timeout();
    });
    _duration_timer->start(duration_in_ms);
    show();
}

QString FeatureEnabledNotificationWidget::featureName() const
{
    return _title_label->text();
}

QString FeatureEnabledNotificationWidget::shortcutText() const
{
    return _shortcut_label->text();
}
