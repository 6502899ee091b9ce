#include "Hushlens/GUI/SettingsTabHeader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSvgWidget>

#include "Hushlens/UIStrings.h"

SettingsTabSectionHeader::SettingsTabSectionHeader(const QString& tab_name, QWidget* parent, bool add_beta_label,
                                                   bool add_powered_by_logo, bool add_icon_widget)
    : QFrame(parent)
{
    setAttribute(Qt::WA_StyledBackground, true);
    auto* title = new QLabel(tab_name, this);
    title->setObjectName("SettingsTabSectionHeaderTittle");

    // Installed last, so every child is in place before the header lays them out.
    auto* layout = new QHBoxLayout();
    layout->setAlignment(Qt::AlignVCenter);
    layout->addWidget(title);
    if (add_beta_label) {
        auto* beta = new QLabel(tr_global(UIStrings::BETA()), this);
        beta->setAlignment(Qt::AlignTop);
        beta->setIndent(0);
        beta->setObjectName("BetaLabelOnSectionHeader");
        layout->addWidget(beta);
    }
    if (add_icon_widget) {
        auto* icon = new QSvgWidget(this);
        icon->setObjectName("TitleIcon");
        layout->addWidget(icon);
    }
    layout->addStretch();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (add_powered_by_logo) {
        auto* powered_by = new QLabel(tr_global(UIStrings::POWERED_BY()), this);
        powered_by->setObjectName("SettingsTabPoweredBy");
        auto* logo = new QSvgWidget(":/Icons/icon_corvane.svg", this);
        logo->setFixedSize(POWERED_BY_LOGO_WIDTH, POWERED_BY_LOGO_HEIGHT);
        layout->addWidget(powered_by);
        layout->addWidget(logo);
    }
    setLayout(layout);
}
