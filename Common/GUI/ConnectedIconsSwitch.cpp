#include "Common/GUI/ConnectedIconsSwitch.h"

#include <QButtonGroup>
#include <QHBoxLayout>

#include "Common/GUI/IconPushButton.h"

ConnectedIconsSwitch::ConnectedIconsSwitch(const QList<ConnectedIconsSwitchOption>& options, QWidget* parent)
    : QFrame(parent)
{
    auto* layout = new QHBoxLayout();
    _button_group = new QButtonGroup(this);
    _button_group->setExclusive(true);
    for (qsizetype idx = 0; idx < options.size(); ++idx) {
        auto* button = new IconPushButton(options[idx].label, this);
        button->setCheckable(true);
        button->setObjectName(options[idx].button_object_name_for_stylesheet);
        _button_group->addButton(button, static_cast<int>(idx));
        layout->addWidget(button);
        button->setFocusPolicy(Qt::NoFocus);
        button->setChecked(idx == 0);
    }
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    connect(_button_group, &QButtonGroup::idToggled, this, &ConnectedIconsSwitch::idToggled);
    setLayout(layout);
}

void ConnectedIconsSwitch::idToggled(int id, bool checked)
{
    if (checked)
        emit selectedChanged(id);
}
