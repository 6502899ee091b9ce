#include "Hushlens/GUI/FeatureEnabledNotificationWidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "Hushlens/GUI/AppIcon.h"
#include "Hushlens/GUI/ToastParts.h"
#include "Hushlens/UIStrings.h"

namespace {

constexpr char ENABLED_LABEL_NAME[] = "EnabledLabel";
constexpr char DISABLED_LABEL_NAME[] = "DisabledLabel";

QFrame* _make_central_frame(const QString& feature_name, const QString& shortcut_text, bool enabled, QWidget* parent)
{
    auto* central = new QFrame(parent);
    central->setObjectName("CentralWidget");

    QFrame* logo_frame = toast_parts::makeLogoFrame(central);

    auto* text_frame = new QFrame(central);
    text_frame->setObjectName("TextFrame");
    auto* text_layout = toast_parts::tight(new QHBoxLayout(text_frame));
    auto* lines = toast_parts::tight(new QVBoxLayout());
    auto* title = new QLabel(feature_name, text_frame);
    title->setObjectName("TitleLabel");
    title->setIndent(0);
    lines->addWidget(title);
    if (!shortcut_text.isEmpty()) {
        auto* shortcut = new QLabel(shortcut_text, text_frame);
        shortcut->setObjectName("ShortcutLabel");
        shortcut->setTextFormat(Qt::PlainText);   // a game client names itself here
        lines->addWidget(shortcut);
    }
    text_layout->addLayout(lines);
    auto* state = new QLabel(enabled ? tr_global(UIStrings::ON()) : tr_global(UIStrings::OFF()), text_frame);
    state->setAlignment(Qt::AlignCenter);
    state->setObjectName(enabled ? ENABLED_LABEL_NAME : DISABLED_LABEL_NAME);
    text_layout->addWidget(state);

    auto* central_layout = toast_parts::tight(new QHBoxLayout(central));
    central_layout->addWidget(logo_frame);
    central_layout->addWidget(text_frame);
    return central;
}

}   // namespace

FeatureEnabledNotificationWidget::FeatureEnabledNotificationWidget(const QString& feature_name,
    const std::optional<QString>& shortcut_text, QScreen* screen, bool enabled, int duration_in_ms,
    int fade_in_duration_in_ms, QWidget* parent)
    : ShadowedInfoWindow(_make_central_frame(feature_name, shortcut_text.value_or(QString()), enabled, parent), parent)
{
    setWindowIcon(get_app_window_icon());

    auto* close_timer = new QTimer(this);
    // Hidden before the owner hears of it, so the owner's removal finds nothing left on screen.
    connect(close_timer, &QTimer::timeout, this, &QWidget::hide);
    connect(close_timer, &QTimer::timeout, this, &FeatureEnabledNotificationWidget::timeout);
    close_timer->setSingleShot(true);
    close_timer->start(duration_in_ms);

    toast_parts::startFadeIn(this, fade_in_duration_in_ms);

    show();
    // After show(): the width read here is the laid-out one.
    _positionAtTopRight(screen);
}

void FeatureEnabledNotificationWidget::_positionAtTopRight(QScreen* screen)
{
    toast_parts::placeAtTopRight(this, screen);
}

QString FeatureEnabledNotificationWidget::featureName() const
{
    const auto* title = findChild<QLabel*>("TitleLabel");
    return title != nullptr ? title->text() : QString();
}

QString FeatureEnabledNotificationWidget::shortcutText() const
{
    const auto* shortcut = findChild<QLabel*>("ShortcutLabel");
    return shortcut != nullptr ? shortcut->text() : QString();
}

bool FeatureEnabledNotificationWidget::isFeatureEnabled() const
{
    return findChild<QLabel*>(ENABLED_LABEL_NAME) != nullptr;
}

int FeatureEnabledNotificationWidget::durationInMs() const
{
    const auto* close_timer = findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    return close_timer != nullptr ? close_timer->interval() : 0;
}
