#include "Hushlens/GUI/SettingsSaveBottomBar.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVariant>

#include "Common/GUI/BoxShadowPushButton.h"
#include "Common/GUI/Repolish.h"
#include "Hushlens/UIStrings.h"

SettingsSaveBottomBar::SettingsSaveBottomBar(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground, true);
    _discard_button = new BoxShadowPushButton(tr_global(UIStrings::DISCARD_CHANGES_BUTTON_TEXT()), this);
    _save_button = new BoxShadowPushButton(tr_global(UIStrings::SAVE_BUTTON_TEXT()), this);
    connect(_discard_button, &QPushButton::clicked, this, &SettingsSaveBottomBar::discardChangesClicked);
    connect(_save_button, &QPushButton::clicked, this, &SettingsSaveBottomBar::saveClicked);
    _save_button->setObjectName("SettingsSaveBottomBarRightMostButton");

    _row = new QHBoxLayout();
    _row->addStretch();
    _row->addWidget(_discard_button);
    _row->addWidget(_save_button);
    _row->setAlignment(Qt::AlignCenter);
    _row->setContentsMargins(0, 0, 0, 0);
    _row->setSpacing(0);
    setLayout(_row);
}

namespace {

// The width the sheet gives a button, its margins included.
int _styledWidth(const QWidget* button)
{
    return std::clamp(button->sizeHint().width(), button->minimumWidth(), button->maximumWidth());
}

}   // namespace

int SettingsSaveBottomBar::_sideBySideWidth() const
{
    const QMargins margins = contentsMargins();
    return _styledWidth(_discard_button) + _styledWidth(_save_button) + margins.left() + margins.right();
}

QSize SettingsSaveBottomBar::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    return {std::max(_styledWidth(_discard_button), _styledWidth(_save_button)) + margins.left() + margins.right(),
            QWidget::minimumSizeHint().height()};
}

void SettingsSaveBottomBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const bool stack = width() < _sideBySideWidth();
    if (stack == property("stacked").toBool())
        return;
    setProperty("stacked", stack);
    _row->setDirection(stack ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    _row->setAlignment(stack ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
    for (QWidget* button : {static_cast<QWidget*>(_discard_button), static_cast<QWidget*>(_save_button)})
        _row->setAlignment(button, stack ? Qt::AlignRight : Qt::Alignment());
    repolish(this);
    repolish(_save_button);
}

void SettingsSaveBottomBar::setModificationsState(bool unsaved_modifications)
{
    _discard_button->setEnabled(unsaved_modifications);
    _save_button->setEnabled(unsaved_modifications);
}
