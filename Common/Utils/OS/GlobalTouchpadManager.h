#pragma once
#include <QByteArray>
#include <QWidget>

// Number of fingers on the touchpad for the pointer jumps. Only Windows tracks touchpad contacts; here the widget
// is inert, never shown, and always reports none, so the touchpad trigger of pointer warping never fires. GUI
// thread only.
class GlobalTouchpadManager : public QWidget
{
    Q_OBJECT

public:
    explicit GlobalTouchpadManager(QWidget* parent = nullptr);

    int contactCount() const;
    // Native-event entry of the same form as the main window's filters forward to; consumes nothing here.
    bool handler(const QByteArray& event_type, void* message);
};
