#pragma once
#include <QFrame>
#include <QList>
#include <QString>
#include <utility>

class QButtonGroup;

// One segment of the icon switch: its text and the object name through which the sheet gives its icon.
struct ConnectedIconsSwitchOption
{
    ConnectedIconsSwitchOption(QString label, QString button_object_name_for_stylesheet)
        : label(std::move(label)), button_object_name_for_stylesheet(std::move(button_object_name_for_stylesheet))
    {
    }

    bool operator==(const ConnectedIconsSwitchOption&) const = default;

    const QString label;
    const QString button_object_name_for_stylesheet;
};

// The icon form of the segmented switch: icon buttons edge to edge, exactly one selected; the selection
// changes only by clicks and is reported by position.
class ConnectedIconsSwitch : public QFrame
{
    Q_OBJECT

public:
    explicit ConnectedIconsSwitch(const QList<ConnectedIconsSwitchOption>& options, QWidget* parent = nullptr);

signals:
    void selectedChanged(int idx);

public slots:
    void idToggled(int id, bool checked);

private:
    QButtonGroup* _button_group;
};
