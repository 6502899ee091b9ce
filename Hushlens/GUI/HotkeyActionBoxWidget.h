#pragma once
#include <QFrame>
#include <QString>

#include "Common/GUI/ToolTipCapableWidget.h"

class ElidedTextLabelWidget;

// The row of one hotkey action on the hotkeys page: the action's name at the left, its editor at the right. Its
// height follows the number of bindings the editor shows: the style sheet reads `visibleHotkeysCount` (48, 96 or
// 144 px inside the settings window). Hovering it reports the action's help texts. GUI thread only.
class HotkeyActionBoxWidget : public ToolTipCapable<QFrame>
{
    Q_OBJECT
    ORVEL_TOOLTIP_SIGNAL
    Q_PROPERTY(int visibleHotkeysCount READ visibleHotkeysCount WRITE setVisibleBindingCount)

public:
    explicit HotkeyActionBoxWidget(const QString& text_label, QWidget* widget = nullptr,
                                   const QString& tooltip_title = QString(),
                                   const QString& tooltip_description = QString(), QWidget* parent = nullptr);

    int visibleHotkeysCount() const { return _visible_binding_count; }

    ElidedTextLabelWidget* _title_label = nullptr;   // object name "TitleLabel"

public slots:
    // 0 or less counts as 1; a change re-polishes the row and resizes its parent.
    void setVisibleBindingCount(int count);

private:
    int _visible_binding_count = 1;
};
