#include "Common/GUI/RowBoxWidget.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>

#include "Common/GUI/ElidedTextLabelWidget.h"
#include "Common/GUI/PushButtonWithTooltip.h"
#include "Common/GUI/Repolish.h"
#include "Common/Utils/OS/Logger.h"

std::optional<RowBoxType> fromInt(int value)
{
    if (value < toInt(RowBoxType::STANDALONE) || value > toInt(RowBoxType::GROUP_SUB))
        return std::nullopt;
    return static_cast<RowBoxType>(value);
}

RowBoxWidget::RowBoxWidget(const QString& text_label, QWidget* widget,
                           const std::optional<QString>& secondary_text_label,
                           std::function<void()> icon_clicked_callback, QWidget* icon_tooltip_custom_widget,
                           QWidget* left_widget, QWidget* parent)
    : QFrame(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    _title_label = new ElidedTextLabelWidget(text_label, this);
    _title_label->setObjectName("TitleLable");   // spelled so: the sheet's row rules select this name

    _content_widget = widget;
    if (widget != nullptr)
        widget->setParent(this);

    auto* layout = new QHBoxLayout();
    if (left_widget != nullptr) {
        left_widget->setParent(this);
        layout->addWidget(left_widget);
    }
    layout->addWidget(_title_label, 1);
    if (secondary_text_label.has_value()) {
        auto* secondary = new QLabel(*secondary_text_label, this);
        secondary->setAlignment(Qt::AlignTop);
        secondary->setObjectName("secondaryTextLabel");
        layout->addWidget(secondary);
    }
    layout->addStretch();
    if (icon_tooltip_custom_widget != nullptr || icon_clicked_callback) {
        _icon_with_tooltip = new PushButtonWithTooltip(QString(), this);
        _icon_with_tooltip->setIcon(QIcon());
        if (icon_tooltip_custom_widget != nullptr)
            _icon_with_tooltip->setToolTipWidget(icon_tooltip_custom_widget);
        if (icon_clicked_callback)
            connect(_icon_with_tooltip, &QPushButton::clicked, this,
                    [callback = std::move(icon_clicked_callback)] { callback(); });
        layout->addWidget(_icon_with_tooltip);
    }
    if (widget != nullptr)
        layout->addWidget(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setLayout(layout);
}

void RowBoxWidget::setEnabled(bool enabled)
{
    QFrame::setEnabled(enabled);
    _title_label->setEnabled(enabled);
    if (_content_widget != nullptr)
        _content_widget->setEnabled(enabled);
}

void RowBoxWidget::setTitleText(const QString& title_text)
{
    _title_label->setText(title_text);
}

void RowBoxWidget::setRowType(int row_type)
{
    const std::optional<RowBoxType> type = fromInt(row_type);
    if (!type.has_value()) {
        Logger::logw("RowBoxWidget.setRowType - not a row type, ignored:", row_type);
        return;
    }
    _row_type = *type;
    repolish(this);
}

void RowBoxWidget::enterEvent(QEnterEvent*)
{
    emit hovered(true);
}

void RowBoxWidget::leaveEvent(QEvent*)
{
    emit hovered(false);
}

ToolTipCapableRowBoxWidget::ToolTipCapableRowBoxWidget(const QString& text_label, QWidget* widget,
                                                       const std::optional<QString>& secondary_text_label,
                                                       QWidget* left_widget, const QString& tooltip_title,
                                                       const QString& tooltip_description, QWidget* parent)
    : ToolTipCapable(tooltip_title, tooltip_description, text_label, widget, secondary_text_label,
                     std::function<void()>(), nullptr, left_widget, parent)
{
}

void ToolTipCapableRowBoxWidget::enterEvent(QEnterEvent*)
{
    emit hovered(true);
    emit toolTipNeedsUpdate(_title_text, _description_text);
}

void ToolTipCapableRowBoxWidget::leaveEvent(QEvent*)
{
    emit hovered(false);
    emit toolTipNeedsUpdate(QString(), QString());
}
