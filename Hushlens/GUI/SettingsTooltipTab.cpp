#include "Hushlens/GUI/SettingsTooltipTab.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QVariant>

#include "Common/GUI/Repolish.h"
#include "Common/GUI/ToolTipCapableWidget.h"

namespace {

constexpr const char* HELP_FIT_PROPERTY = "helpFit";
// Tried in this order; the first with which the help fits the column is kept, the last when none does.
constexpr const char* HELP_FITS[] = {"", "raised", "compact", "wide"};

}   // namespace

SettingsTooltipTab::SettingsTooltipTab(QWidget* parent)
    : QFrame(parent)
{
    setObjectName("SettingsTab");
    setAttribute(Qt::WA_StyledBackground, true);
    _configuration_required_widget = new ConfigurationRequiredWidget(this);
    _configuration_required_widget->setMissingRequiredSetting(RequiredSetting::NONE);
    _title_label = new QLabel(QString(), this);
    _title_label->setObjectName("SettingsTitle");
    _title_label->setTextFormat(Qt::PlainText);   // a hovered profile's name, among the settings' own titles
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
    bool custom = false;
    for (CustomTooltipWidget* tooltip : _custom_tooltips) {
        if (tooltip->uniqueIdentifier() == description_or_unique_identifier) {
            tooltip->show();
            _title_label->setVisible(!tooltip->hideDefaultTitle());
            _note_label->hide();
            custom = true;
            break;
        }
    }
    if (!custom) {
        _note_label->setText(description_or_unique_identifier);
        _note_label->show();
    }
    _fitHelpToRoom();
}

QSize SettingsTooltipTab::sizeHint() const
{
    return {std::max(QFrame::sizeHint().width(), maximumWidth()), QFrame::sizeHint().height()};
}

QString SettingsTooltipTab::helpFit() const
{
    return property(HELP_FIT_PROPERTY).toString();
}

int SettingsTooltipTab::_neededHeight() const
{
    const int needed = layout()->totalHeightForWidth(width());
    return needed >= 0 ? needed : layout()->totalMinimumSize().height();
}

void SettingsTooltipTab::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (event->size().height() != event->oldSize().height())
        _fitHelpToRoom();
}

void SettingsTooltipTab::_fitHelpToRoom()
{
    // Before the window lays the column out there is no room to measure; its first resize fits the help.
    if (_fitting || height() <= 0)
        return;
    _fitting = true;
    for (const char* fit : HELP_FITS) {
        _setHelpFit(fit);
        if (_neededHeight() <= height())
            break;
    }
    _fitting = false;
}

void SettingsTooltipTab::_setHelpFit(const char* fit)
{
    if (helpFit() == QLatin1String(fit))
        return;
    setProperty(HELP_FIT_PROPERTY, QString::fromLatin1(fit));
    // The padding is the column's; the type sizes are its labels', custom tooltips' included.
    repolish(this);
    // A frame takes its padding again only when told its style changed.
    QEvent style_change(QEvent::StyleChange);
    QCoreApplication::sendEvent(this, &style_change);
    for (QLabel* label : findChildren<QLabel*>())
        repolish(label);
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
