#pragma once
#include <QFrame>
#include <QStringList>

class QButtonGroup;

// A segmented switch: checkable text buttons edge to edge, exactly one selected, reported by position.
class ConnectedSwitch : public QFrame
{
    Q_OBJECT

public:
    explicit ConnectedSwitch(const QStringList& labels, QWidget* parent = nullptr);

    void select(int idx);   // emits selectedChanged when the selection changes; out of range does nothing
    int selectedId() const;   // -1 only for a switch without segments

signals:
    void selectedChanged(int idx);
    // Every press of a segment by the user, also of the one already selected.
    void segmentPressed(int idx);

public slots:
    void idToggled(int id, bool checked);

private:
    QButtonGroup* _button_group;
};
