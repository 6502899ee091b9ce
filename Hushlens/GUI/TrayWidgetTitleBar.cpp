#include "Hushlens/GUI/TrayWidgetTitleBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "Common/GUI/StyledSvgWidget.h"

TrayWidgetTitleBar::TrayWidgetTitleBar(const QString& title_text, bool interactive, QWidget* parent)
    : QFrame(parent)
{
    _title_label = new QLabel(this);
    _title_label->setText(title_text);
    _title_label->setObjectName("TrayWidgetTitleText");

    _logo_icon = new StyledSvgWidget(this);

    _minimize_button = new QToolButton(this);
    connect(_minimize_button, &QToolButton::clicked, this, &TrayWidgetTitleBar::MinimizeButtonClicked);
    _minimize_button->setFocusPolicy(Qt::NoFocus);
    _minimize_button->setObjectName("MinimizeToolButton");
    if (!interactive)
        _minimize_button->hide();

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(_logo_icon);
    layout->addWidget(_title_label);
    layout->addStretch();
    layout->addWidget(_minimize_button);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void TrayWidgetTitleBar::setTitleText(const QString& title_text)
{
    _title_label->setText(title_text);
}
