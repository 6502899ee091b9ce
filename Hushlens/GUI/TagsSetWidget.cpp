#include "Hushlens/GUI/TagsSetWidget.h"

TagsSetWidget::TagsSetWidget(const QStringList& tags, const QStringList& available_tags, bool editable,
                             QWidget* parent)
    : QFrame(parent)
    , _tags(tags)
    , _available_tags(available_tags)
    , _editable(editable)
{
}
