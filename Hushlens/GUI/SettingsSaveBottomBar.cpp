#include "Hushlens/GUI/SettingsSaveBottomBar.h"

#include <QHBoxLayout>

#include "Common/GUI/BoxShadowPushButton.h"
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

    auto* row = new QHBoxLayout();
    row->addStretch();
    row->addWidget(_discard_button);
    row->addWidget(_save_button);
    row->setAlignment(Qt::AlignCenter);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    setLayout(row);
}

void SettingsSaveBottomBar::setModificationsState(bool unsaved_modifications)
{
    _discard_button->setEnabled(unsaved_modifications);
    _save_button->setEnabled(unsaved_modifications);
}
