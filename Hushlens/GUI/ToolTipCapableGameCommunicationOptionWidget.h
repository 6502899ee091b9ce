#pragma once
#include <QString>

#include "Hushlens/GUI/LabeledRadioOptionGroupWidget.h"

// One output-method row of the game connections page that announces its own hover texts: its title and
// description while the pointer is over it, two empty texts when the pointer leaves. GUI thread only.
class ToolTipCapableGameCommunicationOptionWidget : public LabeledRadioOptionWidget
{
    Q_OBJECT

public:
    ToolTipCapableGameCommunicationOptionWidget(const QString& option_name, const QString& option_info,
                                                const QString& tooltip_title, const QString& tooltip_description,
                                                QWidget* parent = nullptr);

signals:
    void toolTipNeedsUpdate(const QString& title, const QString& description);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const QString _tooltip_title;
    const QString _tooltip_description;
};
