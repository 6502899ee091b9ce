#include "Common/GUI/ToolTipCapableWidget.h"

ToolTipSource::ToolTipSource(const QString& tooltip_title, const QString& tooltip_description)
    : _title_text(tooltip_title), _description_text(tooltip_description)
{
}

void ToolTipSource::setTooltipTitleText(const QString& title)
{
    _title_text = title;
}

void ToolTipSource::setTooltipDescriptionText(const QString& description)
{
    _description_text = description;
}

ToolTipCapablePushButton::ToolTipCapablePushButton(const QString& text, const QString& tooltip_title,
                                                   const QString& tooltip_description, QWidget* parent)
    : ToolTipCapable(tooltip_title, tooltip_description, text, parent)
{
}

ToolTipCapableSvgWidget::ToolTipCapableSvgWidget(const QString& file, const QString& tooltip_title,
                                                 const QString& tooltip_description, QWidget* parent)
    : ToolTipCapable(tooltip_title, tooltip_description, parent)
{
    load(file);
}

ToolTipCapableCustomComboBox::ToolTipCapableCustomComboBox(const QString& tooltip_title,
                                                           const QString& tooltip_description, QWidget* parent)
    : ToolTipCapable(tooltip_title, tooltip_description, parent)
{
}

ToolTipCapableQLineEdit::ToolTipCapableQLineEdit(const QString& tooltip_title, const QString& tooltip_description,
                                                 QWidget* parent)
    : ToolTipCapable(tooltip_title, tooltip_description, parent)
{
}

ToolTipCapableQToolButton::ToolTipCapableQToolButton(const QString& tooltip_title,
                                                     const QString& tooltip_description, QWidget* parent)
    : ToolTipCapable(tooltip_title, tooltip_description, parent)
{
}

ToolTipCapableQFrame::ToolTipCapableQFrame(const QString& tooltip_title, const QString& tooltip_description,
                                           QWidget* parent)
    : ToolTipCapable(tooltip_title, tooltip_description, parent)
{
}

CustomTooltipWidget::CustomTooltipWidget(const QString& unique_identifier, QWidget* parent)
    : QFrame(parent), _unique_identifier(unique_identifier)
{
}
