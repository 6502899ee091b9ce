#include "Common/GUI/SimpleInfoBoxWidget.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSvgWidget>

#include "Common/GUI/BoxShadowPushButton.h"

SimpleInfoBoxWidget::SimpleInfoBoxWidget(const QString& info_text, bool add_close_button, bool auto_hide_on_close,
                                         const std::optional<QString>& button_text, QWidget* parent,
                                         Qt::TextFormat text_format, bool open_external_links)
    : QFrame(parent), _auto_hide_on_close(auto_hide_on_close)
{
    auto* icon = new QSvgWidget(this);   // the picture comes from the style sheet

    _info_label = new QLabel(info_text, this);
    _info_label->setObjectName("InfoLabel");
    _info_label->setWordWrap(true);
    _info_label->setTextFormat(text_format);
    _info_label->setOpenExternalLinks(open_external_links);
    connect(_info_label, &QLabel::linkActivated, this, &SimpleInfoBoxWidget::linkActivated);

    auto* layout = new QHBoxLayout();
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addWidget(_info_label);
    if (button_text.has_value()) {
        _button = new BoxShadowPushButton(*button_text, this);
        _button->setObjectName("CTAButton");
        connect(_button, &QPushButton::clicked, this, &SimpleInfoBoxWidget::buttonClicked);
        layout->addWidget(_button, 0, Qt::AlignTop);
    }
    if (add_close_button) {
        const QIcon close_icon(":/Icons/icon_close_white_svg.svg");
        auto* close_button = new QPushButton(this);
        close_button->setIcon(close_icon);
        connect(close_button, &QPushButton::clicked, this, &SimpleInfoBoxWidget::_collapseOnHeight);
        layout->addWidget(close_button, 0, Qt::AlignTop);
    }
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setLayout(layout);
    _is_closing = false;
}

void SimpleInfoBoxWidget::setInfoText(const QString& info_text)
{
    _info_label->setText(info_text);
}

void SimpleInfoBoxWidget::_collapseOnHeight()
{
    if (!_auto_hide_on_close) {
        emit closed();
        return;
    }
    if (_is_closing)
        return;
    _is_closing = true;

    const int h = height();
    setMinimumHeight(0);
    setMaximumHeight(h);
    auto* animation = new QPropertyAnimation(this, "maximumHeight", this);
    animation->setDuration(HIDE_ANIMATION_DURATION_MS);
    animation->setEasingCurve(QEasingCurve::InOutCubic);
    connect(animation, &QPropertyAnimation::finished, this, &SimpleInfoBoxWidget::_onCollapseFinished);
    // Without a parent the collapse runs without re-fitting anything.
    if (QWidget* parent = parentWidget())
        connect(animation, &QPropertyAnimation::valueChanged, parent, [parent] { parent->adjustSize(); });
    animation->setStartValue(h);
    animation->setEndValue(0);
    animation->start();
}

void SimpleInfoBoxWidget::_onCollapseFinished()
{
    hide();
    emit closed();
}
