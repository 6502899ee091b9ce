#include "Common/GUI/DroppableRowBoxWidgetGroupWidget.h"

#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/SetWidgetEnabled.h"

DroppableRowBoxWidgetGroupWidget::DroppableRowBoxWidgetGroupWidget(RowBoxWidget* main_widget,
                                                                   const QList<QWidget*>& sub_widgets,
                                                                   QAbstractButton* custom_dropdown_button,
                                                                   QWidget* parent)
    : QFrame(parent)
{
    if (custom_dropdown_button == nullptr) {
        auto* button = new QPushButton(this);
        button->setObjectName("DropdownButton");
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        _dropdown_button = button;
    } else {
        _dropdown_button = custom_dropdown_button;
    }
    connect(_dropdown_button, &QAbstractButton::toggled, this, &DroppableRowBoxWidgetGroupWidget::_onDropToggled,
            Qt::QueuedConnection);
    main_widget->layout()->addWidget(_dropdown_button);

    _spacer_widget = new QWidget(this);
    _spacer_widget->setObjectName("SpacerWidget");
    _spacer_widget->setProperty("lookOverlay", true);   // the open sub widgets lie over it

    main_widget->setParent(this);
    main_widget->setRowType(toInt(RowBoxType::STANDALONE));
    _main_widget = main_widget;
    for (QWidget* sub_widget : sub_widgets)
        addSubWidget(sub_widget);

    auto* layout = new QVBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_main_widget);
    layout->addWidget(_spacer_widget);
    setLayout(layout);

    animation = new QPropertyAnimation(this, "DropHeight", this);
    animation->setDuration(300);
    animation->setEasingCurve(QEasingCurve::InOutCubic);
}

void DroppableRowBoxWidgetGroupWidget::addSubWidget(QWidget* sub_widget, std::optional<int> position)
{
    sub_widget->setParent(this);
    sub_widget->setVisible(false);
    sub_widget->setProperty("rowType", toInt(RowBoxType::GROUP_SUB));
    const SubWidget entry{sub_widget, true};
    if (position.has_value() && *position < _sub_widgets.size())
        _sub_widgets.insert(std::max(0, *position), entry);
    else
        _sub_widgets.append(entry);

    for (qsizetype i = 0; i < _sub_widgets.size(); ++i)
        _sub_widgets[i].widget->stackUnder(i == 0 ? static_cast<QWidget*>(_main_widget) : _sub_widgets[i - 1].widget.data());
    if (!_sub_widgets.isEmpty())
        _spacer_widget->stackUnder(_sub_widgets.last().widget);
}

int DroppableRowBoxWidgetGroupWidget::dropHeight() const
{
    return _spacer_widget->height();
}

void DroppableRowBoxWidgetGroupWidget::setDropHeight(int height)
{
    _spacer_widget->setFixedHeight(height);
    if (QWidget* parent = parentWidget())
        parent->adjustSize();
}

void DroppableRowBoxWidgetGroupWidget::setEnabled(bool enabled)
{
    QFrame::setEnabled(enabled);
    _main_widget->setEnabled(enabled);
    setSubwidgetsEnabled(enabled);
}

void DroppableRowBoxWidgetGroupWidget::setSubwidgetsEnabled(bool enabled)
{
    for (const SubWidget& sub : _sub_widgets)
        if (sub.widget != nullptr)
            setWidgetEnabled(sub.widget, enabled);
}

void DroppableRowBoxWidgetGroupWidget::setDropChecked(bool checked)
{
    _dropdown_button->setChecked(checked);
}

bool DroppableRowBoxWidgetGroupWidget::dropChecked() const
{
    return _dropdown_button->isChecked();
}

void DroppableRowBoxWidgetGroupWidget::setSubwidgetVisible(QWidget* sub_widget, bool visible)
{
    auto it = std::find_if(_sub_widgets.begin(), _sub_widgets.end(),
                           [sub_widget](const SubWidget& sub) { return sub.widget == sub_widget; });
    if (sub_widget == nullptr || it == _sub_widgets.end() || it->drop_visible == visible)
        return;
    it->drop_visible = visible;
    const bool any_visible =
        std::any_of(_sub_widgets.begin(), _sub_widgets.end(), [](const SubWidget& sub) { return sub.drop_visible; });
    _dropdown_button->setVisible(any_visible);
    _onDropToggled(_dropdown_button->isChecked());
}

void DroppableRowBoxWidgetGroupWidget::showEvent(QShowEvent* event)
{
    _adjustParentSizeOnShow();
    _onDropToggled(_dropdown_button->isChecked());
    QFrame::showEvent(event);
}

// Showing a group lays out its parent already; a resizable scroll area then sizes that content itself. Resized to
// its hint here, the content would only be sized back at once: each row of a long list shown laid out every row
// of it twice more.
void DroppableRowBoxWidgetGroupWidget::_adjustParentSizeOnShow()
{
    QWidget* parent = parentWidget();
    if (parent == nullptr)
        return;
    const QWidget* viewport = parent->parentWidget();
    const auto* scroll_area = viewport != nullptr ? qobject_cast<const QScrollArea*>(viewport->parentWidget()) : nullptr;
    if (scroll_area != nullptr && scroll_area->widget() == parent && scroll_area->widgetResizable())
        return;
    parent->adjustSize();
}

void DroppableRowBoxWidgetGroupWidget::_onDropToggled(bool show_sub_widgets)
{
    animation->stop();
    animation->setStartValue(dropHeight());
    if (show_sub_widgets) {
        _main_widget->setRowType(toInt(RowBoxType::GROUP_MAIN));
        int top = _main_widget->height();
        for (const SubWidget& sub : _sub_widgets) {
            if (sub.widget == nullptr)
                continue;
            sub.widget->setGeometry(0, top, width(), sub.widget->height());
            if (sub.drop_visible)
                top += sub.widget->height();
        }
        animation->setEndValue(top - _main_widget->height());
    } else {
        _main_widget->setRowType(toInt(RowBoxType::STANDALONE));
        animation->setEndValue(0);
    }
    for (const SubWidget& sub : _sub_widgets)
        if (sub.widget != nullptr)
            sub.widget->setVisible(show_sub_widgets && sub.drop_visible);
    // A closed group that shows stays at its height: its frames would only re-lay out the parent, every row of it.
    if (animation->endValue() != animation->startValue())
        animation->start();
}
