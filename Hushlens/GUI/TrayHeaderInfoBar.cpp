#include "Hushlens/GUI/TrayHeaderInfoBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "Common/GUI/StyledSvgWidget.h"

TrayHeaderInfoBar::TrayHeaderInfoBar(const QString& info_text, const QString& cta_text, QWidget* parent)
    : QFrame(parent)
{
    auto* layout = new QHBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* info_label = new QLabel(info_text, this);
    _cta_button = new QPushButton(cta_text, this);
    connect(_cta_button, &QPushButton::clicked, this, &TrayHeaderInfoBar::clicked);
    _cta_button->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(new StyledSvgWidget(this));
    layout->addWidget(info_label);
    layout->addStretch();
    layout->addWidget(_cta_button);
    setLayout(layout);
}

void TrayHeaderInfoBar::setCTAButtonText(const QString& text)
{
    _cta_button->setText(text);
}
