#include "Hushlens/GUI/TagsSetWidget.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

std::vector<std::vector<int>> tagRowsForWidths(const std::vector<int>& widths, int available, int spacing)
{
    std::vector<std::vector<int>> rows(1);
    int row_width = 0;
    for (int i = 0; i < static_cast<int>(widths.size()); ++i) {
        const int w = widths[static_cast<std::size_t>(i)];
        const int projected = row_width == 0 ? w : row_width + spacing + w;
        if (row_width > 0 && projected > available) {
            rows.emplace_back();
            row_width = 0;
        }
        rows.back().push_back(i);
        row_width = row_width == 0 ? w : row_width + spacing + w;
    }
    return rows;
}

// ---- TagWidget ------------------------------------------------------------------------------------------------

TagWidget::TagWidget(const QString& text, bool editable, bool is_add_tag, QWidget* parent)
    : QFrame(parent)
    , _editable(editable)
    , _is_add_tag(is_add_tag)
{
    _text_label = new QLabel(text, this);
    _text_label->setTextFormat(Qt::PlainText);   // a profile's tags, as written
    setProperty("editable", _editable);
    setProperty("addTag", _is_add_tag);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_text_label, 0, Qt::AlignVCenter);
    if (_editable) {
        _remove_button = new QToolButton(this);
        connect(_remove_button, &QToolButton::clicked, this, [this] {
            if (_is_add_tag)
                emit add_clicked();
            else
                emit remove_clicked();
        });
        layout->addWidget(_remove_button);
    }
}

QString TagWidget::text() const
{
    return _text_label->text();
}

void TagWidget::set_action_enabled(bool enabled)
{
    if (_remove_button != nullptr)
        _remove_button->setEnabled(enabled);
}

// ---- TagsSetWidget --------------------------------------------------------------------------------------------

TagsSetWidget::TagsSetWidget(const QStringList& tags, const QStringList& available_tags, bool editable, QWidget* parent)
    : QWidget(parent)
    , _editable(editable)
    , _tags(tags)
    , _available_tags(available_tags)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _main_layout = new QVBoxLayout(this);
    _main_layout->setContentsMargins(0, 0, 0, 0);
    _main_layout->setSpacing(TAG_ROW_SPACING_PX);
    _rows_host = new QWidget(this);
    _rows_host->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _rows_layout = new QVBoxLayout(_rows_host);
    _rows_layout->setContentsMargins(0, 0, 0, 0);
    _rows_layout->setSpacing(TAG_ROW_SPACING_PX);
    _main_layout->addWidget(_rows_host);
    _rebuild_tag_widgets();
    _relayout_tags();
}

bool TagsSetWidget::add_tag(const QString& tag)
{
    const QString trimmed = tag.trimmed();
    if (trimmed.isEmpty() || _tags.contains(trimmed))
        return false;
    if (_editable && !_available_tags.contains(trimmed))
        return false;
    _tags.append(trimmed);
    _rebuild_tag_widgets();
    _relayout_tags();
    emit tags_changed();
    return true;
}

QSize TagsSetWidget::sizeHint() const
{
    return _main_layout->sizeHint();
}

QSize TagsSetWidget::minimumSizeHint() const
{
    return _main_layout->minimumSize();
}

void TagsSetWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A resize that the relayout itself causes (a window fitting its new size hint) must not tear down the rows
    // it is still filling; the rows are flowed again for the new width once it is done.
    if (_relayout_running)
        _relayout_again = true;
    else
        _relayout_tags();
}

void TagsSetWidget::_on_remove_requested(TagWidget* tag_widget)
{
    const auto it = std::find(_tag_widgets.begin(), _tag_widgets.end(), tag_widget);
    if (it == _tag_widgets.end())
        return;   // a chip of an earlier build
    _tags.removeAt(static_cast<qsizetype>(it - _tag_widgets.begin()));
    _rebuild_tag_widgets();
    _relayout_tags();
    emit tags_changed();
}

void TagsSetWidget::_rebuild_tag_widgets()
{
    // Deferred: a removal arrives from inside the clicked chip's own button signal.
    for (TagWidget* chip : _tag_widgets)
        chip->deleteLater();
    if (_add_tag_widget != nullptr)
        _add_tag_widget->deleteLater();
    _tag_widgets.clear();
    _add_tag_widget = nullptr;
    for (const QString& tag : _tags) {
        auto* chip = new TagWidget(tag, _editable, false, this);
        connect(chip, &TagWidget::remove_clicked, this, [this, chip] { _on_remove_requested(chip); });
        _tag_widgets.push_back(chip);
    }
    if (_editable) {
        _add_tag_widget = new TagWidget(QString(), true, true, this);
        connect(_add_tag_widget, &TagWidget::add_clicked, this, &TagsSetWidget::_on_add_clicked);
        _add_tag_widget->set_action_enabled(!_available_tags.isEmpty());
    }
}

void TagsSetWidget::_clear_rows()
{
    while (QLayoutItem* item = _rows_layout->takeAt(0)) {
        if (QLayout* row = item->layout()) {
            // The chips stay children of the rows host; only the layout items go.
            while (QLayoutItem* row_item = row->takeAt(0))
                delete row_item;
        }
        delete item;
    }
    _rows_layout->invalidate();
}

void TagsSetWidget::_relayout_tags()
{
    _relayout_running = true;
    // Twice at most: a second pass changes no width that a third would answer.
    for (int pass = 0; pass < 2; ++pass) {
        _relayout_again = false;
        _flow_chips_into_rows();
        if (!_relayout_again)
            break;
    }
    _relayout_running = false;
}

void TagsSetWidget::_flow_chips_into_rows()
{
    _clear_rows();
    std::vector<TagWidget*> chips = _tag_widgets;
    if (_add_tag_widget != nullptr)
        chips.push_back(_add_tag_widget);
    if (chips.empty()) {
        _rows_host->updateGeometry();
        _main_layout->invalidate();
        updateGeometry();
        return;
    }
    std::vector<int> widths;
    for (TagWidget* chip : chips)
        widths.push_back(chip->sizeHint().width());
    const int measured = std::max({_rows_host->contentsRect().width(), contentsRect().width(), 0});
    int available = measured;
    if (measured <= 1) {
        // Not given a real width yet: the natural width of the whole set, so everything stands in one row.
        int natural = 0;
        for (int w : widths)
            natural = natural > 0 ? natural + TAG_ROW_SPACING_PX + w : w;
        available = std::max(natural, 1);
    }
    for (const std::vector<int>& row_chips : tagRowsForWidths(widths, available, TAG_ROW_SPACING_PX)) {
        auto* row = new QHBoxLayout();
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(TAG_ROW_SPACING_PX);
        _rows_layout->addLayout(row);
        for (int index : row_chips) {
            TagWidget* chip = chips[static_cast<std::size_t>(index)];
            row->addWidget(chip, 0, Qt::AlignLeft);
            chip->show();
        }
        row->addStretch();
    }
    // The rows host is a widget of its own: its new height reaches the outer layout only through it.
    _rows_host->updateGeometry();
    _main_layout->invalidate();
    updateGeometry();
}

QStringList TagsSetWidget::_candidate_tags() const
{
    QStringList offered;
    for (const QString& tag : _available_tags)
        if (!_tags.contains(tag))
            offered << tag;
    return offered;
}

// ---- the tag picker -------------------------------------------------------------------------------------------

namespace {

void _select_first_visible(QListWidget* list)
{
    for (int i = 0; i < list->count(); ++i) {
        if (!list->item(i)->isHidden()) {
            list->setCurrentItem(list->item(i));
            return;
        }
    }
    list->setCurrentItem(nullptr);
}

void _apply_filter(QListWidget* list, const QString& filter_text)
{
    const QString filter = filter_text.trimmed().toLower();
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        item->setHidden(!filter.isEmpty() && !item->text().toLower().contains(filter));
    }
    _select_first_visible(list);
}

}   // namespace

void TagsSetWidget::_on_add_clicked()
{
    if (_add_tag_widget == nullptr)
        return;
    const QStringList offered = _candidate_tags();
    if (offered.isEmpty())
        return;
    auto* menu = new QMenu(this);
    menu->setObjectName("TagPickerMenu");
    auto* container = new QWidget(menu);
    container->setObjectName("TagPickerContainer");
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    auto* search_edit = new QLineEdit(container);
    search_edit->setObjectName("TagPickerSearchEdit");
    search_edit->setPlaceholderText("Type to search. Select 'Other' if missing.");
    auto* tags_list = new QListWidget(container);
    tags_list->setObjectName("TagPickerList");
    tags_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    tags_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tags_list->setSelectionMode(QAbstractItemView::SingleSelection);
    tags_list->setUniformItemSizes(true);
    tags_list->addItems(offered);
    layout->addWidget(search_edit);
    layout->addWidget(tags_list, 1);
    container->setFixedSize(TAG_PICKER_WIDTH_PX, TAG_PICKER_HEIGHT_PX);

    QPointer<QMenu> guarded(menu);
    const auto pick = [this, guarded](QListWidgetItem* item) {
        if (item != nullptr && add_tag(item->text()) && guarded)
            guarded->close();
    };
    connect(search_edit, &QLineEdit::textChanged, tags_list,
            [tags_list](const QString& text) { _apply_filter(tags_list, text); });
    connect(search_edit, &QLineEdit::returnPressed, tags_list, [tags_list, pick] {
        QListWidgetItem* current = tags_list->currentItem();
        if (current == nullptr || current->isHidden())
            return;
        pick(current);
    });
    connect(tags_list, &QListWidget::itemClicked, this, pick);
    connect(tags_list, &QListWidget::itemActivated, this, pick);
    connect(tags_list, &QListWidget::itemDoubleClicked, this, pick);
    // Freed once closed; the next opening builds its own.
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);

    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(container);
    menu->addAction(action);
    _select_first_visible(tags_list);
    _picker_menu = menu;
    menu->popup(_add_tag_widget->mapToGlobal(_add_tag_widget->rect().bottomLeft()));
    search_edit->setFocus();
}
