#include "Common/GUI/InfoBoxWidget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>
#include <QVBoxLayout>

#include "Common/GUI/BoxShadowPushButton.h"

InfoBoxWidget::InfoBoxWidget(const QString& title_text, const QString& description_text, bool add_close_button,
                             const std::optional<QString>& checkbox_text, const std::optional<QString>& button_text,
                             QWidget* parent)
    : QFrame(parent)
{
    auto* icon = new QSvgWidget(this);   // the picture comes from the style sheet
    auto* title = new QLabel(title_text, this);
    title->setObjectName("TitleLabel");
    auto* description = new QLabel(description_text, this);
    description->setObjectName("DescriptionLabel");
    description->setWordWrap(true);

    auto* first_row = new QHBoxLayout();
    first_row->addSpacing(2);
    first_row->addWidget(icon);
    first_row->addWidget(title);
    first_row->addStretch();
    if (add_close_button) {
        const QIcon close_icon(":/Icons/icon_close_svg.svg");
        auto* close_button = new QPushButton(this);
        close_button->setIcon(close_icon);
        connect(close_button, &QPushButton::clicked, this, &InfoBoxWidget::closeClicked);
        first_row->addWidget(close_button);
    }
    first_row->setContentsMargins(0, 0, 0, 0);
    first_row->setSpacing(0);

    auto* layout = new QVBoxLayout();
    layout->addLayout(first_row);
    layout->addStretch();
    layout->addWidget(description);
    layout->addStretch();
    if (checkbox_text.has_value()) {
        _checkbox = new QCheckBox(*checkbox_text, this);
        layout->addWidget(_checkbox);
    }
    if (button_text.has_value()) {
        _button = new BoxShadowPushButton(*button_text, this);
        connect(_button, &QPushButton::clicked, this, &InfoBoxWidget::buttonClicked);
        _button->setObjectName("CTAButton");
        _button->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
        layout->addWidget(_button, 0, Qt::AlignHCenter);
    }
    layout->addStretch();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setLayout(layout);
}

bool InfoBoxWidget::dontShowAgainChecked() const
{
    return _checkbox != nullptr && _checkbox->isChecked();
}
