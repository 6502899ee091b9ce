#include "Common/GUI/WizardProgressBar.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int LINE_WIDTH = 2;
constexpr double RING_INSET = 2.0;

}   // namespace

WizardStepCircle::WizardStepCircle(bool has_previous, bool has_next, const QColor& active_color,
                                   const QColor& inactive_color, QWidget* parent)
    : QWidget(parent)
    , _has_previous(has_previous)
    , _has_next(has_next)
    , _active_color(active_color)
    , _inactive_color(inactive_color)
{
}

void WizardStepCircle::setAsCurrent(bool current)
{
    if (current == _is_current)
        return;
    _is_current = current;
    update();
}

void WizardStepCircle::setNextStepIsEnabled(bool enabled)
{
    _next_step_is_enabled = enabled;
}

void WizardStepCircle::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    const int w = width();
    const int h = height();
    const QColor fill = _is_current ? _active_color : _inactive_color;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPen active_pen(_active_color, LINE_WIDTH, Qt::SolidLine);
    const QPen inactive_pen(_inactive_color, LINE_WIDTH, Qt::SolidLine);
    painter.setBrush(Qt::NoBrush);

    if (_has_previous) {
        painter.setPen(isEnabled() ? active_pen : inactive_pen);
        painter.drawLine(QPoint(0, h / 2), QPoint(w / 2, h / 2));
    }
    if (_has_next) {
        painter.setPen(_next_step_is_enabled ? active_pen : inactive_pen);
        painter.drawLine(QPoint(w / 2, h / 2), QPoint(w, h / 2));
    }

    // The disc covers the inner ends of both halves.
    const double r = std::min(w, h) / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(fill, Qt::SolidPattern));
    painter.drawEllipse(QRectF(w / 2.0 - r, h / 2.0 - r, 2 * r, 2 * r));

    painter.setPen(active_pen);
    painter.setBrush(Qt::NoBrush);
    if (isEnabled() && !_is_current)
        painter.drawEllipse(QRectF(w / 2.0 - r + RING_INSET, h / 2.0 - r + RING_INSET, 2 * r - 2 * RING_INSET,
                                   2 * r - 2 * RING_INSET));
    painter.end();
}

WizardStepButton::WizardStepButton(const QString& title, bool has_previous, bool has_next, const QColor& active_color,
                                   const QColor& inactive_color, QWidget* parent)
    : QPushButton(title, parent)
{
    setCheckable(true);
    setAutoExclusive(false);
    // Not a push button's Minimum: in a narrow row the step closes up below its title's width.
    setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
    _circle = new WizardStepCircle(has_previous, has_next, active_color, inactive_color, this);
    auto* layout = new QVBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_circle);
    layout->addStretch();
    setLayout(layout);
    connect(this, &QPushButton::toggled, this, &WizardStepButton::_onToggled);
}

void WizardStepButton::setNextStepIsEnabled(bool enabled)
{
    _circle->setNextStepIsEnabled(enabled);
}

QString WizardStepButton::shownTitle() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    return fontMetrics().elidedText(text(), Qt::ElideRight, std::max(contents.width(), 0));
}

QSize WizardStepButton::minimumSizeHint() const
{
    // The disc stays whole; the title gives way.
    return QSize(_circle->minimumHeight(), QPushButton::minimumSizeHint().height());
}

void WizardStepButton::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = shownTitle();
    painter.drawControl(QStyle::CE_PushButton, option);
}

void WizardStepButton::_onToggled(bool checked)
{
    _circle->setAsCurrent(checked);
}

WizardProgressBar::WizardProgressBar(const std::vector<WizardProgressStepDesc>& steps, const QColor& active_color,
                                     const QColor& inactive_color, QWidget* parent)
    : QFrame(parent)
    , _button_group(new QButtonGroup(this))
{
    _button_group->setExclusive(true);
    connect(_button_group, &QButtonGroup::idToggled, this, &WizardProgressBar::_onIdToggled);

    auto* layout = new QHBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const std::size_t n = steps.size();
    for (std::size_t idx = 0; idx < n; ++idx) {
        auto* button = new WizardStepButton(steps[idx].title, idx > 0, idx + 1 < n, active_color, inactive_color, this);
        // Operated by mouse only.
        button->setFocusPolicy(Qt::NoFocus);
        _button_group->addButton(button, steps[idx].uid);
        _steps_buttons_uids_in_order.push_back(steps[idx].uid);
        layout->addWidget(button);
    }
    setLayout(layout);
    reset();
}

WizardStepButton* WizardProgressBar::stepButton(int uid) const
{
    return qobject_cast<WizardStepButton*>(_button_group->button(uid));
}

QSize WizardProgressBar::sizeHint() const
{
    QSize hint = QFrame::sizeHint();
    if (maximumWidth() < QWIDGETSIZE_MAX)
        hint.setWidth(std::max(hint.width(), maximumWidth()));
    return hint;
}

int WizardProgressBar::currentStep() const
{
    return _steps_buttons_uids_in_order.empty() ? -1 : _button_group->checkedId();
}

void WizardProgressBar::reset()
{
    if (_steps_buttons_uids_in_order.empty())
        return;
    const int first_uid = _steps_buttons_uids_in_order.front();
    const bool was_blocked = blockSignals(true);
    stepButton(first_uid)->setChecked(true);
    for (const int uid : _steps_buttons_uids_in_order) {
        WizardStepButton* button = stepButton(uid);
        button->setEnabled(uid == first_uid);
        button->setNextStepIsEnabled(false);
    }
    blockSignals(was_blocked);
    update();
}

void WizardProgressBar::setCurrentStep(int uid)
{
    WizardStepButton* button = stepButton(uid);
    if (button == nullptr)
        return;
    const bool was_blocked = blockSignals(true);
    button->setChecked(true);
    button->setEnabled(true);
    update();
    blockSignals(was_blocked);
}

void WizardProgressBar::_onIdToggled(int uid, bool checked)
{
    if (!checked)
        return;
    for (std::size_t idx = 1; idx < _steps_buttons_uids_in_order.size(); ++idx) {
        if (_steps_buttons_uids_in_order[idx] == uid) {
            stepButton(_steps_buttons_uids_in_order[idx - 1])->setNextStepIsEnabled(true);
            break;
        }
    }
    emit currentStepChanged(uid);
}
