#include "Hushlens/GUI/SettingsTooltipTab.h"

#include <QLabel>
#include <QVBoxLayout>

#include "Common/GUI/ToolTipCapableWidget.h"

SettingsTooltipTab::SettingsTooltipTab(QWidget* parent)
    : QFrame(parent)
{
    setObjectName("SettingsTab");
    setAttribute(Qt::WA_StyledBackground, true);
    _configuration_required_widget = new ConfigurationRequiredWidget(this);
    _configuration_required_widget->setMissingRequiredSetting(RequiredSetting::NONE);
    _title_label = new QLabel(QString(), this);
    _title_label->setObjectName("SettingsTitle");
    _title_label->setIndent(0);
    _title_label->setWordWrap(true);
    _note_label = new QLabel(QString(), this);
    _note_label->setWordWrap(true);
    _note_label->setObjectName("SettingsNote");
    _note_label->setIndent(0);
    _custom_tooltips_layout = new QVBoxLayout();
    _custom_tooltips_layout->setSpacing(0);
    _custom_tooltips_layout->setContentsMargins(0, 0, 0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(_configuration_required_widget);
    layout->addWidget(_title_label);
    layout->addWidget(_note_label);
    layout->addLayout(_custom_tooltips_layout);
    layout->addStretch();
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
}

void SettingsTooltipTab::setToolTipInfo(const QString& title, const QString& description_or_unique_identifier)
{
    _title_label->show();
    _title_label->setText(title);
    for (CustomTooltipWidget* tooltip : _custom_tooltips)
        tooltip->hide();
    for (CustomTooltipWidget* tooltip : _custom_tooltips) {
        if (tooltip->uniqueIdentifier() == description_or_unique_identifier) {
            tooltip->show();
            _title_label->setVisible(!tooltip->hideDefaultTitle());
            _note_label->hide();
            return;
        }
    }
    _note_label->setText(description_or_unique_identifier);
    _note_label->show();
}

void SettingsTooltipTab::registerCustomBottomTooltip(CustomTooltipWidget* tooltip)
{
    if (tooltip == nullptr)
        return;
    tooltip->setParent(this);
    tooltip->hide();
    _custom_tooltips.push_back(tooltip);
    _custom_tooltips_layout->addWidget(tooltip);
}

void SettingsTooltipTab::setMissingRequiredSetting(RequiredSetting missing_setting)
{
    _configuration_required_widget->setMissingRequiredSetting(missing_setting);
}
