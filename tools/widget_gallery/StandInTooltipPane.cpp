#include "StandInTooltipPane.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "Common/GUI/ToolTipCapableWidget.h"

StandInTooltipPane::StandInTooltipPane(QWidget* parent) : QFrame(parent)
{
    auto* layout = new QVBoxLayout(this);
    _title = new QLabel(this);
    _stack = new QStackedWidget(this);
    _description = new QLabel(this);
    _description->setWordWrap(true);
    _description->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    _stack->addWidget(_description);
    layout->addWidget(_title);
    layout->addWidget(_stack, 1);
    setFixedWidth(320);
}

void StandInTooltipPane::addContent(CustomTooltipWidget* content)
{
    _stack->addWidget(content);
    _contents << content;
}

void StandInTooltipPane::showTexts(const QString& title, const QString& description)
{
    _title->setText(title);
    for (CustomTooltipWidget* content : _contents) {
        if (content->uniqueIdentifier() == description) {
            _title->setVisible(!content->hideDefaultTitle());
            _stack->setCurrentWidget(content);
            return;
        }
    }
    _title->setVisible(true);
    _description->setText(description);
    _stack->setCurrentWidget(_description);
}
