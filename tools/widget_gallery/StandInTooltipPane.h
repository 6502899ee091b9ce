#pragma once
#include <QFrame>
#include <QList>

class CustomTooltipWidget;
class QLabel;
class QStackedWidget;

// Stands in for the settings window's tooltip pane: shows the last texts, or the rich content whose
// identifier is the description (hiding the title when the content asks).
class StandInTooltipPane : public QFrame
{
    Q_OBJECT

public:
    explicit StandInTooltipPane(QWidget* parent);

    void addContent(CustomTooltipWidget* content);

public slots:
    void showTexts(const QString& title, const QString& description);

private:
    QLabel* _title = nullptr;
    QStackedWidget* _stack = nullptr;
    QLabel* _description = nullptr;
    QList<CustomTooltipWidget*> _contents;
};
