#include "Hushlens/GUI/HotkeyActionBoxWidget.h"

#include <algorithm>

#include <QHBoxLayout>

#include "Common/GUI/ElidedTextLabelWidget.h"
#include "Common/GUI/Repolish.h"

HotkeyActionBoxWidget::HotkeyActionBoxWidget(const QString& text_label, QWidget* widget, const QString& tooltip_title,
                                             const QString& tooltip_description, QWidget* parent)
    : ToolTipCapable<QFrame>(tooltip_title, tooltip_description, parent)
{
    _title_label = new ElidedTextLabelWidget(text_label, this);
    _title_label->setObjectName("TitleLabel");
    if (widget != nullptr)
        widget->setParent(this);
    auto* layout = new QHBoxLayout();
    layout->addWidget(_title_label);
    if (widget != nullptr)
        layout->addWidget(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setLayout(layout);
}

void HotkeyActionBoxWidget::setVisibleBindingCount(int count)
{
    const int stored = std::max(1, count);
    if (stored == _visible_binding_count)
        return;
    _visible_binding_count = stored;
    // The height rules test the property: they only apply after a fresh polish.
    repolish(this);
    if (QWidget* parent = parentWidget())
        parent->adjustSize();
}
