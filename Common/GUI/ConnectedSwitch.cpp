#include "Common/GUI/ConnectedSwitch.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>

ConnectedSwitch::ConnectedSwitch(const QStringList& labels, QWidget* parent)
    : QFrame(parent)
{
    auto* layout = new QHBoxLayout();
    _button_group = new QButtonGroup(this);
    _button_group->setExclusive(true);
    const qsizetype count = labels.size();
    for (qsizetype idx = 0; idx < count; ++idx) {
        auto* button = new QPushButton(labels[idx], this);
        button->setToolTip(labels[idx]);
        button->setCheckable(true);
        _button_group->addButton(button, static_cast<int>(idx));
        layout->addWidget(button);
        button->setFocusPolicy(Qt::NoFocus);
        button->setChecked(idx == 0);
        // The sheet rounds only the outer corners, told apart by these names.
        if (count == 1)
            button->setObjectName("ConnectedButtonStandalone");
        else if (idx == 0)
            button->setObjectName("ConnectedButtonLeft");
        else if (idx == count - 1)
            button->setObjectName("ConnectedButtonRight");
    }
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Connected after the first segment was checked: building the switch emits nothing.
    connect(_button_group, &QButtonGroup::idToggled, this, &ConnectedSwitch::idToggled);
    connect(_button_group, &QButtonGroup::idClicked, this, &ConnectedSwitch::segmentPressed);
    setLayout(layout);
}

void ConnectedSwitch::select(int idx)
{
    const QList<QAbstractButton*> buttons = _button_group->buttons();
    if (idx < 0 || idx >= buttons.size())
        return;
    buttons[idx]->setChecked(true);
}

int ConnectedSwitch::selectedId() const
{
    return _button_group->checkedId();
}

void ConnectedSwitch::idToggled(int id, bool checked)
{
    if (checked)
        emit selectedChanged(id);
}
