#include "Hushlens/GUI/SettingsTabInnerWidget.h"

#include <stdexcept>

#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/animated_toggle.h"
#include "Hushlens/GUI/TrackerActivationToggle.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"

namespace {

QColor _inactive_toggle_color()
{
    const QColor fallback("#505050");
    if (!Info::has_colors())
        return fallback;
    try {
        return QColor(Info::Colors().AnimatedToggleInactiveColor());
    } catch (const std::out_of_range&) {
        return fallback;   // the switch colours already warned about an incomplete table
    }
}

}   // namespace

SettingsTabInnerWidget::SettingsTabInnerWidget(QString tab_name, QString tab_tooltip_title,
                                               QString tab_tooltip_description, QWidget* parent)
    : QWidget(parent)
    , _tab_name(std::move(tab_name))
    , _tab_tooltip_title(std::move(tab_tooltip_title))
    , _tab_tooltip_description(std::move(tab_tooltip_description))
{
    setAttribute(Qt::WA_StyledBackground, true);
}

void SettingsTabInnerWidget::initialize()
{
    if (_initialized)
        return;
    _initialized = true;
    _tab_title_side_widget = _createTabTitleSideWidget();
    _tab_title_widget = new ToolTipCapableRowBoxWidget(_tab_name, _tab_title_side_widget, std::nullopt, nullptr,
                                                       _tab_tooltip_title, _tab_tooltip_description, nullptr);
    connect(_tab_title_widget, &ToolTipCapableRowBoxWidget::toolTipNeedsUpdate, this,
            &SettingsTabInnerWidget::toolTipNeedsUpdate);
    _tab_title_widget->setObjectName("SettingsTabTitleWidget");
}

QVBoxLayout* SettingsTabInnerWidget::_createPageLayoutWithTitleRow()
{
    // A widget takes one layout: a second, made for a page that has its own already, would belong to nobody.
    if (auto* existing = qobject_cast<QVBoxLayout*>(this->layout()))
        return existing;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_tab_title_widget);
    return layout;
}

void SettingsTabInnerWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    const QWidget* viewport = parentWidget();
    const auto* scroll_area = viewport != nullptr ? qobject_cast<const QScrollArea*>(viewport->parentWidget()) : nullptr;
    if (scroll_area != nullptr && scroll_area->widget() == this && !scroll_area->widgetResizable())
        adjustSize();
}

QWidget* SettingsTabInnerWidget::_createTabTitleSideWidget()
{
    return nullptr;
}

std::pair<ToolTipCapableRowBoxWidget*, LabeledAnimatedToggle*>
SettingsTabInnerWidget::_buildToggleRowBox(const QString& feature_name, std::function<void(bool)> slot,
                                           const QString& tooltip_title, const QString& tooltip_description,
                                           const QString& enabled_text_no_tr, const QString& disabled_text_no_tr)
{
    const TrackerActivationToggle::Colors colors = TrackerActivationToggle::tableColors();
    auto* toggle = new LabeledAnimatedToggle(
        this, true, colors.bar, colors.checked, colors.handle, colors.gradient_checked, colors.gradient,
        _inactive_toggle_color(), tr_global(enabled_text_no_tr.isNull() ? UIStrings::ON() : enabled_text_no_tr),
        tr_global(disabled_text_no_tr.isNull() ? UIStrings::OFF() : disabled_text_no_tr));
    if (slot)
        connect(toggle, &LabeledAnimatedToggle::stateToggled, this, std::move(slot));
    connect(toggle, &LabeledAnimatedToggle::stateToggled, this, &SettingsTabInnerWidget::settingsModified);
    auto* row = new ToolTipCapableRowBoxWidget(feature_name, toggle, std::nullopt, nullptr, tooltip_title,
                                               tooltip_description, nullptr);
    connect(row, &ToolTipCapableRowBoxWidget::toolTipNeedsUpdate, this, &SettingsTabInnerWidget::toolTipNeedsUpdate);
    return {row, toggle};
}

void SettingsTabInnerWidget::_scrollToWidget(QWidget* widget)
{
    if (widget == nullptr)
        return;
    QWidget* ancestor = widget->parentWidget();
    while (ancestor != nullptr && qobject_cast<QScrollArea*>(ancestor) == nullptr)
        ancestor = ancestor->parentWidget();
    auto* scroll_area = qobject_cast<QScrollArea*>(ancestor);
    if (scroll_area == nullptr)
        return;
    QScrollBar* bar = scroll_area->verticalScrollBar();
    const int start = bar->value();
    const int end = widget->pos().y();
    if (start == end)
        return;
    if (_scroll_animation && _scroll_animation->state() == QAbstractAnimation::Running)
        _scroll_animation->stop();
    _scroll_animation = new QPropertyAnimation(bar, "value", this);
    _scroll_animation->setDuration(AUTO_SCROLL_DURATION_MS);
    _scroll_animation->setStartValue(start);
    _scroll_animation->setEndValue(end);
    _scroll_animation->setEasingCurve(QEasingCurve::InOutQuad);
    // The page lives for the whole run: each scroll's animation goes once it ends or the next one stops it.
    _scroll_animation->start(QAbstractAnimation::DeleteWhenStopped);
}
