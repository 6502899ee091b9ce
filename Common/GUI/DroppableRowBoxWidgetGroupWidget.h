#pragma once
#include <QFrame>
#include <QList>
#include <QPointer>
#include <optional>

class QAbstractButton;
class QPropertyAnimation;
class RowBoxWidget;

// A main settings row with sub widgets that unfold beneath it: a drop-down button at the row's right
// end opens and closes the group, and the group's height animates through DropHeight. Sub widgets sit
// in no layout; the re-layout places them from their current geometry. Callers take sub widgets in and
// out with setSubwidgetVisible, never setVisible. Enabled through this type or setWidgetEnabled.
class DroppableRowBoxWidgetGroupWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int DropHeight READ dropHeight WRITE setDropHeight)

public:
    DroppableRowBoxWidgetGroupWidget(RowBoxWidget* main_widget, const QList<QWidget*>& sub_widgets,
                                     QAbstractButton* custom_dropdown_button = nullptr, QWidget* parent = nullptr);

    void addSubWidget(QWidget* sub_widget, std::optional<int> position = std::nullopt);
    int dropHeight() const;
    void setDropHeight(int height);
    void setEnabled(bool enabled);
    void setSubwidgetsEnabled(bool enabled);
    void setDropChecked(bool checked);
    bool dropChecked() const;
    void setSubwidgetVisible(QWidget* sub_widget, bool visible);

    QPropertyAnimation* animation = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void _onDropToggled(bool show_sub_widgets);

private:
    void _adjustParentSizeOnShow();

    struct SubWidget {
        QPointer<QWidget> widget;
        bool drop_visible = true;
    };

    QAbstractButton* _dropdown_button = nullptr;
    QWidget* _spacer_widget = nullptr;
    RowBoxWidget* _main_widget = nullptr;
    QList<SubWidget> _sub_widgets;
};
