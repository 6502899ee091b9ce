#include "Hushlens/GUI/ConfigurationRequiredWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>
#include <QVBoxLayout>

#include "Common/GUI/NextBackPushButton.h"
#include "Hushlens/UIStrings.h"

ConfigurationRequiredWidget::ConfigurationRequiredWidget(QWidget* parent)
    : QFrame(parent)
{
    _title = new QLabel(this);
    _title->setObjectName("TitleLabel");
    _description = new QLabel(this);
    _description->setObjectName("DescriptionLabel");
    _description->setIndent(0);
    _description->setWordWrap(true);
    _close_button = new QPushButton(this);
    connect(_close_button, &QPushButton::clicked, this, &QWidget::hide);
    _close_button->setObjectName("CloseButton");
    _space_widget_over_quick_setup_button = new QWidget(this);
    _space_widget_over_quick_setup_button->setObjectName("Spacing");
    _quick_setup_button = new NextBackPushButton(tr_global(UIStrings::QUICK_SETUP()), true, this);
    _quick_setup_button->setObjectName("QuickSetupButton");

    auto* header = new QHBoxLayout();
    header->addWidget(new QSvgWidget(":/Icons/icon_info.svg", this));
    header->addWidget(_title);
    header->addStretch();
    header->addWidget(_close_button);
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    auto* layout = new QVBoxLayout();
    layout->addLayout(header);
    layout->addWidget(_description);
    layout->addWidget(_space_widget_over_quick_setup_button);
    layout->addWidget(_quick_setup_button);
    layout->addStretch();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setLayout(layout);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Maximum);
}

void ConfigurationRequiredWidget::setMissingRequiredSetting(RequiredSetting missing_setting)
{
    switch (missing_setting) {
    case RequiredSetting::CALIBRATION:
        show();
        _title->setText(tr_global(UIStrings::CALIBRATION_REQUIRED_TITLE()));
        _description->setText(tr_global(UIStrings::CALIBRATION_REQUIRED_TEXT()));
        _space_widget_over_quick_setup_button->hide();
        _quick_setup_button->hide();
        return;
    case RequiredSetting::DEVICES:
        show();
        _title->setText(tr_global(UIStrings::CONFIGURATION_REQUIRED_TITLE()));
        _description->setText(tr_global(UIStrings::CONFIGURATION_REQUIRED_TEXT()));
        _space_widget_over_quick_setup_button->show();
        _quick_setup_button->show();
        return;
    case RequiredSetting::NONE:
        hide();
        return;
    }
}
