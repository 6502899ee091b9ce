#include "Common/GUI/ComposedCombo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSvgWidget>

#include "Common/GUI/CustomComboBox.h"

ClickableQSvgWidget::ClickableQSvgWidget(const QString& svg_path, QWidget* parent)
    : QWidget(parent)
{
    auto* icon = new QSvgWidget(svg_path, this);
    icon->setFixedSize(6, 8);
    auto* layout = new QHBoxLayout();
    layout->addStretch();
    layout->addWidget(icon);
    layout->addStretch();
    setLayout(layout);
}

void ClickableQSvgWidget::mousePressEvent(QMouseEvent* /*event*/)
{
    // Any button counts; a double click arrives as a further press and steps again.
    emit clicked();
}

ComposedCombo::ComposedCombo(QWidget* parent, const QStringList& list_choices)
    : QWidget(parent)
    , _combo_owner(std::make_unique<CustomComboBox>())
    , combo(_combo_owner.get())
    , label_choice(nullptr)
{
    setAttribute(Qt::WA_StyledBackground);
    combo->addItems(list_choices);
    connect(combo, &QComboBox::currentTextChanged, this, &ComposedCombo::_onComboCurrentTextChanged);

    auto* next_arrow = new ClickableQSvgWidget(":/Icons/icon_right_arrow.svg", this);
    next_arrow->setFocusPolicy(Qt::NoFocus);
    connect(next_arrow, &ClickableQSvgWidget::clicked, this, &ComposedCombo::_onNextChoice);
    auto* prior_arrow = new ClickableQSvgWidget(":/Icons/icon_left_arrow.svg", this);
    prior_arrow->setFocusPolicy(Qt::NoFocus);
    connect(prior_arrow, &ClickableQSvgWidget::clicked, this, &ComposedCombo::_onPriorChoice);

    // An empty list names no choice: the label starts empty.
    label_choice = new QLabel(combo->currentIndex() >= 0 ? combo->itemText(combo->currentIndex()) : QString(), this);
    label_choice->setAlignment(Qt::AlignCenter);

    auto* layout = new QHBoxLayout();
    layout->addWidget(prior_arrow);
    layout->addWidget(label_choice);
    layout->addWidget(next_arrow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setLayout(layout);
}

ComposedCombo::~ComposedCombo() = default;

void ComposedCombo::_onComboCurrentTextChanged(const QString& text)
{
    label_choice->setText(text);
}

void ComposedCombo::_onNextChoice()
{
    int index = combo->currentIndex() + 1;
    if (index >= combo->count())
        index = 0;
    combo->setCurrentIndex(index);
}

void ComposedCombo::_onPriorChoice()
{
    int index = combo->currentIndex() - 1;
    if (index < 0)
        index = combo->count() - 1;
    combo->setCurrentIndex(index);
}
