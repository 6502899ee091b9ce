#pragma once
#include <map>

#include <QFrame>
#include <QString>
#include <QWidget>

class QButtonGroup;
class QRadioButton;
class QVBoxLayout;

// One option row: a radio button, then a name line above a one-line explanation. Only the radio button selects
// the option; a host finds the two labels by their object names ("LabeledRadioOptionName",
// "LabeledRadioOptionInfo"). GUI thread only.
class LabeledRadioOptionWidget : public QFrame
{
    Q_OBJECT

public:
    LabeledRadioOptionWidget(const QString& option_name, const QString& option_info, QWidget* parent = nullptr);

    QRadioButton* radio_button = nullptr;
};

// An exclusive vertical stack of option rows, each under an id of the host's choice; reports the chosen id. No
// option is selected until the first selection, and there is no way back to none. GUI thread only.
class LabeledRadioOptionGroupWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LabeledRadioOptionGroupWidget(QWidget* parent = nullptr);

    // A repeated id replaces the id's entry; both rows stay in the stack.
    void addOption(int option_id, LabeledRadioOptionWidget* option_widget);
    // An empty widget below the rows; its size comes from the style sheet rule for the name.
    void addBottomSpace(const QString& object_name);
    int selectedId() const;   // -1 while none is selected
    void setSelectedId(int option_id);   // an id never added is ignored
    // Throws std::out_of_range for an id never added.
    LabeledRadioOptionWidget* optionWidget(int option_id) const;

signals:
    void selectionChanged(int option_id);

private:
    void _onButtonToggled(int option_id, bool checked);

    QButtonGroup* _button_group = nullptr;
    std::map<int, LabeledRadioOptionWidget*> _option_widgets_by_id;
    QVBoxLayout* _layout = nullptr;
};
