#pragma once
#include <QFrame>
#include <QString>
#include <functional>
#include <optional>

#include "Common/GUI/ToolTipCapableWidget.h"

class ElidedTextLabelWidget;
class PushButtonWithTooltip;

// A row's place in a visual block, read by the style sheet through the row's rowType property.
enum class RowBoxType : int { STANDALONE = 0, TOP = 1, MIDDLE = 2, BOTTOM = 3, GROUP_MAIN = 4, GROUP_SUB = 5 };

constexpr int toInt(RowBoxType type)
{
    return static_cast<int>(type);
}

std::optional<RowBoxType> fromInt(int value);   // empty outside 0-5

// One settings row: [left widget] title [secondary text] stretch [info icon] [content widget].
// The row owns the widgets handed to it; the info icon's tooltip window stays its creator's.
// Callers enable it through this type or setWidgetEnabled, so the title and content follow.
class RowBoxWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int rowType READ rowType WRITE setRowType)

public:
    // secondary_text_label: nullopt creates no label, "" an empty one. The info icon exists when a
    // callback or a tooltip window is given; the callback runs on every click.
    explicit RowBoxWidget(const QString& text_label, QWidget* widget = nullptr,
                          const std::optional<QString>& secondary_text_label = std::nullopt,
                          std::function<void()> icon_clicked_callback = {},
                          QWidget* icon_tooltip_custom_widget = nullptr, QWidget* left_widget = nullptr,
                          QWidget* parent = nullptr);

    void setEnabled(bool enabled);
    void setTitleText(const QString& title_text);
    int rowType() const { return toInt(_row_type); }
    // A value outside the enumeration is logged and ignored: nothing stored, no re-polish.
    void setRowType(int row_type);

    PushButtonWithTooltip* iconWithTooltip() const { return _icon_with_tooltip; }
    ElidedTextLabelWidget* titleLabel() const { return _title_label; }   // an owner may rename it for the sheet

signals:
    void hovered(bool inside);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    ElidedTextLabelWidget* _title_label = nullptr;
    QWidget* _content_widget = nullptr;
    PushButtonWithTooltip* _icon_with_tooltip = nullptr;
    RowBoxType _row_type = RowBoxType::STANDALONE;
};

// A row that reports its tooltip texts while the pointer is over it; it never has an info icon.
class ToolTipCapableRowBoxWidget : public ToolTipCapable<RowBoxWidget>
{
    Q_OBJECT
    ORVEL_TOOLTIP_SIGNAL

public:
    explicit ToolTipCapableRowBoxWidget(const QString& text_label, QWidget* widget = nullptr,
                                        const std::optional<QString>& secondary_text_label = std::nullopt,
                                        QWidget* left_widget = nullptr, const QString& tooltip_title = QString(),
                                        const QString& tooltip_description = QString(), QWidget* parent = nullptr);

protected:
    // hovered first, then the texts.
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
