#include "Hushlens/GUI/ConfigurationRequiredWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>
#include <QVBoxLayout>

#include "Hushlens/UIStrings.h"

ConfigurationRequiredWidget::ConfigurationRequiredWidget(QWidget* parent)
    : QFrame(parent)
{
    auto* icon = new QSvgWidget(":/Icons/icon_info", this);
    icon->setObjectName("ConfigurationRequiredIcon");
    icon->setFixedSize(16, 16);
    _title_label = new QLabel(this);
    _title_label->setObjectName("TitleLabel");
    _close_button = new QPushButton(this);
    _close_button->setObjectName("CloseButton");
    _close_button->setFocusPolicy(Qt::NoFocus);
    connect(_close_button, &QPushButton::clicked, this, &QWidget::hide);
    _description_label = new QLabel(this);
    _description_label->setObjectName("DescriptionLabel");
    _description_label->setWordWrap(true);
    _spacing = new QWidget(this);
    _spacing->setObjectName("Spacing");
    _quick_setup_button = new QPushButton(tr_global(UIStrings::QUICK_SETUP()), this);
    _quick_setup_button->setObjectName("QuickSetupButton");

    auto* title_row = new QHBoxLayout();
    title_row->setContentsMargins(0, 0, 0, 0);
    title_row->setSpacing(8);
    title_row->addWidget(icon);
    title_row->addWidget(_title_label, 1);
    title_row->addWidget(_close_button);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(title_row);
    layout->addWidget(_description_label);
    layout->addWidget(_spacing);
    layout->addWidget(_quick_setup_button);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Maximum);
}

void ConfigurationRequiredWidget::setMissingRequiredSetting(RequiredSetting missing_setting)
{
    switch (missing_setting) {
    case RequiredSetting::CALIBRATION:
        _title_label->setText(tr_global(UIStrings::CALIBRATION_REQUIRED_TITLE()));
        _description_label->setText(tr_global(UIStrings::CALIBRATION_REQUIRED_TEXT()));
        _spacing->hide();
        _quick_setup_button->hide();
        show();
        return;
    case RequiredSetting::DEVICES:
        _title_label->setText(tr_global(UIStrings::CONFIGURATION_REQUIRED_TITLE()));
        _description_label->setText(tr_global(UIStrings::CONFIGURATION_REQUIRED_TEXT()));
        _spacing->show();
        _quick_setup_button->show();
        show();
        return;
    case RequiredSetting::NONE:
        hide();
        return;
    }
}
