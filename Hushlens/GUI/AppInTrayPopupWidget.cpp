#include "Hushlens/GUI/AppInTrayPopupWidget.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Hushlens/GUI/TrayMenu.h"
#include "Hushlens/UIStrings.h"

AppInTrayPopupWidget::AppInTrayPopupWidget(QSystemTrayIcon* tray_icon, QWidget* parent)
    : TrayWidget(tray_icon, parent)
{
    auto* main_frame = new QFrame(this);
    main_frame->setObjectName("AppInTrayPopupMainFrame");
    auto* outer_layout = new QVBoxLayout(this);
    outer_layout->setContentsMargins(0, 0, 0, 0);
    outer_layout->addWidget(main_frame);
    auto* layout = new QVBoxLayout(main_frame);
    _title_bar = new TrayWidgetTitleBar(tr_global(UIStrings::APP_NAME()), false, main_frame);
    layout->addWidget(_title_bar);
    _text_label = new QLabel(tr_global(UIStrings::ORVEL_IN_TRAY_POPUP_INFO_TEXT()), main_frame);
    _text_label->setWordWrap(true);
    layout->addWidget(_text_label);
    _dont_show_again_checkbox = new QCheckBox(tr_global(UIStrings::ORVEL_IN_TRAY_POPUP_CHECKBOX_TEXT()), main_frame);
    layout->addWidget(_dont_show_again_checkbox);
    _close_button = new QPushButton(main_frame);
    _close_button->setObjectName("AppInTrayPopupCloseButton");
    layout->addWidget(_close_button);
    connect(_close_button, &QPushButton::clicked, this,
            [this] { emit closeClicked(_dont_show_again_checkbox->isChecked()); });
}
