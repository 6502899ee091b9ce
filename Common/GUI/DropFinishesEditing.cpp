#include "Common/GUI/DropFinishesEditing.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

class DropFinisher : public QObject
{
public:
    explicit DropFinisher(QLineEdit* field)
        : QObject(field)
        , _field(field)
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != _field || event->type() != QEvent::Drop)
            return false;
        const QString before = _field->text();
        // The field's own drop handling, unchanged; the filter only follows it up.
        static_cast<QObject*>(_field)->event(event);
        if (_field->text() != before && !_field->hasFocus()) {
            // The field's own leaving, so the text gets exactly the repair and the checks a typed one gets.
            QFocusEvent leave(QEvent::FocusOut, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(_field, &leave);
        }
        return true;
    }

private:
    QLineEdit* _field;
};

}   // namespace

void finishEditingOnDrop(QLineEdit* field)
{
    new DropFinisher(field);
}
