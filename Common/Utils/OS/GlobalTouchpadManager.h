#pragma once
#include <QByteArray>
#include <QObject>

// Number of fingers on the touchpad for the pointer jumps. Only Windows tracks touchpad contacts; here the object
// is inert and always reports none. GUI thread only.
class GlobalTouchpadManager : public QObject
{
    Q_OBJECT

public:
    explicit GlobalTouchpadManager(QObject* parent = nullptr);

    int contactCount() const;
    // Native-event entry of the same form as the main window's filters forward to; consumes nothing here.
    bool handler(const QByteArray& event_type, void* message);
};
