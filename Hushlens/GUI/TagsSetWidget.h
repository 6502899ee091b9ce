#pragma once
#include <QFrame>
#include <QStringList>

// The tag editor of the profile dialogs: the chosen tags as chips, and in an editable set an add chip that offers
// the remaining tags. For now it keeps the tags it is given and shows no chips.
class TagsSetWidget : public QFrame
{
    Q_OBJECT

public:
    TagsSetWidget(const QStringList& tags, const QStringList& available_tags, bool editable, QWidget* parent = nullptr);

    QStringList get_tags() const { return _tags; }
    bool isEditable() const { return _editable; }

signals:
    void tags_changed();

private:
    QStringList _tags;
    QStringList _available_tags;
    bool _editable = false;
};
