#pragma once
#include <vector>

#include <QFrame>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QMenu;
class QResizeEvent;
class QToolButton;
class QVBoxLayout;

inline constexpr int TAG_ROW_SPACING_PX = 6;
inline constexpr int TAG_PICKER_WIDTH_PX = 360;
inline constexpr int TAG_PICKER_HEIGHT_PX = 260;

// Which chips go into which row when chips of these widths flow left to right into rows `available` wide, `spacing`
// apart; a chip that makes a row exactly `available` wide stays in it, the first chip of a row never wraps.
std::vector<std::vector<int>> tagRowsForWidths(const std::vector<int>& widths, int available, int spacing);

// One tag chip, or the add chip. Its look comes from the style sheet by class name and the properties editable and
// addTag; the text never changes.
class TagWidget : public QFrame
{
    Q_OBJECT

public:
    explicit TagWidget(const QString& text, bool editable = false, bool is_add_tag = false, QWidget* parent = nullptr);

    QString text() const;
    bool is_editable() const { return _editable; }
    bool is_add_tag() const { return _is_add_tag; }
    void set_action_enabled(bool enabled);   // no button: nothing happens

    QLabel* _text_label = nullptr;
    QToolButton* _remove_button = nullptr;   // present exactly on an editable chip

signals:
    void remove_clicked();
    void add_clicked();

private:
    bool _editable = false;
    bool _is_add_tag = false;
};

// A set of tags as chips that wrap into rows like words. Editable: each chip can be removed and an add chip opens a
// searchable picker of the available tags not chosen yet. Read-only: plain chips. GUI thread only.
class TagsSetWidget : public QWidget
{
    Q_OBJECT

public:
    TagsSetWidget(const QStringList& tags, const QStringList& available_tags, bool editable = false,
                  QWidget* parent = nullptr);

    QStringList get_tags() const { return _tags; }
    bool isEditable() const { return _editable; }
    // Trimmed; refused when blank, already chosen, or (editable only) not one of the available tags.
    bool add_tag(const QString& tag);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The picker; each opening builds a new one.
    void _on_add_clicked();
    void _on_remove_requested(TagWidget* tag_widget);
    void _rebuild_tag_widgets();
    void _clear_rows();
    void _relayout_tags();
    void _flow_chips_into_rows();
    QStringList _candidate_tags() const;

    std::vector<TagWidget*> _tag_widgets;
    TagWidget* _add_tag_widget = nullptr;
    QPointer<QMenu> _picker_menu;   // the latest opening's popup

signals:
    void tags_changed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool _editable = false;
    QStringList _tags;
    QStringList _available_tags;
    QVBoxLayout* _main_layout = nullptr;
    QWidget* _rows_host = nullptr;
    QVBoxLayout* _rows_layout = nullptr;
    bool _relayout_running = false;
    bool _relayout_again = false;
};
