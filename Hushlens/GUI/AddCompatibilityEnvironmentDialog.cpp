#include "Hushlens/GUI/AddCompatibilityEnvironmentDialog.h"

#include <algorithm>

#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include "Common/GUI/BoxShadowPushButton.h"
#include "Common/GUI/ConnectedSwitch.h"
#include "Common/GUI/ElidedTextLabelWidget.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/TranslucentWindowShape.h"
#include "Common/Utils/PyText.h"
#include "Common/Utils/PyTextFormat.h"
#include "Hushlens/Backend/wine_and_proton_manager.h"
#include "Hushlens/GUI/CompatibilityEnvironmentWidget.h"
#include "Hushlens/UIStrings.h"

namespace wap = wine_and_proton_manager;

namespace {

// A runner item whose path is not UTF-8 keeps its bytes here; its text data is only what is shown.
constexpr int RUNNER_PATH_BYTES_ROLE = Qt::UserRole + 1;

}   // namespace

AddCompatibilityEnvironmentDialog::AddCompatibilityEnvironmentDialog(
    QWidget* parent, const std::optional<GameInstallScopeConfig>& install_scope, bool allow_remove,
    const QStringList& known_prefix_paths)
    : QDialog(parent)
    , _edit_mode(install_scope.has_value())
{
    for (const QString& known : known_prefix_paths) {
        if (!known.isEmpty())
            _known_prefix_paths.insert(wap::normalized_wine_path(known.toStdString()));
    }
    setWindowFlags(Qt::FramelessWindowHint | Qt::Dialog);
    setAttribute(Qt::WA_TranslucentBackground);
    // Unblended, the rounded corners show black: cut to what it paints.
    new TranslucentWindowShape(this);
    setModal(true);

    auto* title_label = new QLabel(tr_global(UIStrings::SYSTEM_GAME_CONNECTION_ENVIRONMENT_DIALOG_TITLE()), this);
    title_label->setObjectName("TitleLabel");

    // Filled by the chooser or the prefill only.
    _location_edit = new QLineEdit(this);
    _location_edit->setReadOnly(true);
    connect(_location_edit, &QLineEdit::textChanged, this, &AddCompatibilityEnvironmentDialog::_syncValidationState);
    if (_edit_mode)
        _location_edit->setText(install_scope->prefix_or_bottle_path());

    const bool has_name_row = !_edit_mode || install_scope->source() == GameInstallScopeSource::CUSTOM_WINE;
    _name_edit = new QLineEdit(this);
    _name_edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(_name_edit, &QLineEdit::textChanged, this, &AddCompatibilityEnvironmentDialog::_syncValidationState);
    if (_edit_mode && install_scope->source() == GameInstallScopeSource::CUSTOM_WINE)
        _name_edit->setText(install_scope->user_facing_label());

    _runner_combo = new QComboBox(this);
    connect(_runner_combo, &QComboBox::currentIndexChanged, this,
            &AddCompatibilityEnvironmentDialog::_onRunnerSelectionChanged);

    _mode_switch = new ConnectedSwitch(translatedNpclientModeLabels(), this);
    const NPClientInterfaceMode mode =
        _edit_mode ? install_scope->npclient_interface_mode() : NPClientInterfaceMode::OPTIMIZED;
    if (const auto found = NPCLIENT_MODE_TO_INDEX().find(mode); found != NPCLIENT_MODE_TO_INDEX().end())
        _mode_switch->select(found->second);

    _validation_label = new QLabel(this);
    _validation_label->setObjectName("ErrorLabel");
    _validation_label->setWordWrap(true);
    _validation_label->setAlignment(Qt::AlignRight);
    _validation_label->hide();
    _save_button = new BoxShadowPushButton(
        tr_global(_edit_mode ? UIStrings::SYSTEM_GAME_CONNECTION_ENVIRONMENT_SAVE()
                             : UIStrings::SYSTEM_GAME_CONNECTION_ENVIRONMENT_ADD()),
        this);

    auto* location_row = new RowBoxWidget(tr_global(UIStrings::SYSTEM_GAME_CONNECTION_ENVIRONMENT_LOCATION()),
                                          _buildPathPicker(_location_edit, _location_browse_button, _edit_mode));
    location_row->setRowType(toInt(RowBoxType::TOP));
    RowBoxWidget* name_row = nullptr;
    if (has_name_row) {
        name_row = new RowBoxWidget(tr_global(UIStrings::SYSTEM_GAME_CONNECTION_ENVIRONMENT_NAME()), _name_edit);
        name_row->setRowType(toInt(RowBoxType::MIDDLE));
        _name_row = name_row;
    } else {
        _name_edit->hide();
    }
    auto* runner_row =
        new RowBoxWidget(tr_global(UIStrings::SYSTEM_GAME_CONNECTION_ENVIRONMENT_RUNNER()), _buildRunnerPicker());
    runner_row->setRowType(toInt(RowBoxType::MIDDLE));
    auto* mode_row = new RowBoxWidget(tr_global(UIStrings::SYSTEM_GAME_CONNECTION_INTERFACE_MODE()), _mode_switch);
    mode_row->setRowType(toInt(RowBoxType::BOTTOM));

    _cancel_button = new QPushButton(tr_global(UIStrings::SYSTEM_GAME_CONNECTION_ENVIRONMENT_CANCEL()), this);
    connect(_cancel_button, &QPushButton::clicked, this, &QDialog::reject);
    connect(_save_button, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(0, 0, 0, 0);
    if (allow_remove) {
        _remove_button = new QPushButton(tr_global(UIStrings::SYSTEM_GAME_CONNECTION_ENVIRONMENT_REMOVE()), this);
        connect(_remove_button, &QPushButton::clicked, this, &AddCompatibilityEnvironmentDialog::_requestRemove);
        buttons->addWidget(_remove_button);
    }
    buttons->addStretch();
    buttons->addWidget(_cancel_button);
    buttons->addWidget(_save_button);

    auto* main_frame = new QFrame(this);
    main_frame->setObjectName("MainFrame");
    auto* frame_layout = new QVBoxLayout();
    frame_layout->setContentsMargins(0, 0, 0, 0);
    frame_layout->addWidget(title_label, 0, Qt::AlignCenter);
    if (name_row != nullptr)
        frame_layout->addWidget(name_row);
    frame_layout->addWidget(location_row);
    frame_layout->addWidget(runner_row);
    frame_layout->addWidget(mode_row);
    frame_layout->addWidget(_validation_label);
    frame_layout->addLayout(buttons);
    main_frame->setLayout(frame_layout);

    auto* outer = new QVBoxLayout();
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(main_frame);
    setLayout(outer);

    _populateRunnerOptions(_edit_mode ? install_scope->runner_path() : QString());
    _syncValidationState();
    ensurePolished();   // the sheet's fonts and widths, which the runner choice is measured with
    _widenRunnerComboToPlaceholder();
    _keepRowTitlesWhole(main_frame);
    adjustSize();
}

// A row title elides to the room the sheet's widths leave it; a long translation widens the dialog instead. The
// sheet's minimum on the frame would outweigh its rows' own.
void AddCompatibilityEnvironmentDialog::_keepRowTitlesWhole(QFrame* main_frame)
{
    for (RowBoxWidget* row : main_frame->findChildren<RowBoxWidget*>()) {
        ElidedTextLabelWidget* title = row->titleLabel();
        const QMargins frame = title->contentsMargins();
        constexpr int GAP_TO_FIELD_PX = 8;
        title->setMinimumWidth(title->fontMetrics().horizontalAdvance(title->text()) + frame.left() + frame.right()
                               + GAP_TO_FIELD_PX);
        // Not shown yet, the title tells its row nothing: the frame's minimum below comes from what it cached.
        row->layout()->invalidate();
    }
    main_frame->layout()->invalidate();
    main_frame->setMinimumWidth(std::max(main_frame->minimumWidth(), main_frame->layout()->totalMinimumSize().width()));
}

// The sheet fixes the runner choice's width; a translated placeholder may need more room than its field has.
// Discovered runners and stored paths stay elided as before.
void AddCompatibilityEnvironmentDialog::_widenRunnerComboToPlaceholder()
{
    QStyleOptionComboBox option;
    option.initFrom(_runner_combo);
    option.rect = QRect(QPoint(0, 0), QSize(_runner_combo->minimumWidth(), _runner_combo->sizeHint().height()));
    option.currentText = _runner_combo->itemText(0);
    const QRect field = _runner_combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, _runner_combo);
    // The field keeps a pixel free on each side of the text.
    const int needed = _runner_combo->fontMetrics().horizontalAdvance(option.currentText) + 2;
    if (needed > field.width())
        _runner_combo->setFixedWidth(option.rect.width() + needed - field.width());
}

QFrame* AddCompatibilityEnvironmentDialog::_buildPathPicker(QLineEdit* line_edit, QPushButton*& browse_button,
                                                            bool edit_mode)
{
    // The line edit's padding makes it 4px wider than the runner choice: a narrower gap keeps this picker as wide.
    QFrame* frame = _buildPicker(line_edit, browse_button, 2);
    browse_button->setEnabled(!edit_mode);
    connect(browse_button, &QPushButton::clicked, this, &AddCompatibilityEnvironmentDialog::_browseLocation);
    return frame;
}

QFrame* AddCompatibilityEnvironmentDialog::_buildRunnerPicker()
{
    QFrame* frame = _buildPicker(_runner_combo, _runner_browse_button);
    connect(_runner_browse_button, &QPushButton::clicked, this, &AddCompatibilityEnvironmentDialog::_browseRunner);
    return frame;
}

// A field at the right of a frame of at least the sheet's width, then its Browse button.
QFrame* AddCompatibilityEnvironmentDialog::_buildPicker(QWidget* field, QPushButton*& browse_button,
                                                        std::optional<int> spacing)
{
    auto* frame = new QFrame(this);
    frame->setObjectName("PathPickerFrame");
    frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    field->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    browse_button = new BoxShadowPushButton(tr_global(UIStrings::SYSTEM_GAME_CONNECTION_ENVIRONMENT_BROWSE()), frame);
    browse_button->setObjectName("CompatibilityEnvironmentBrowseButton");
    auto* layout = new QHBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    if (spacing)
        layout->setSpacing(*spacing);
    layout->addStretch();
    layout->addWidget(field);
    layout->addWidget(browse_button);
    frame->setLayout(layout);
    return frame;
}

QString AddCompatibilityEnvironmentDialog::location() const
{
    return _location_edit->text().trimmed();
}

QString AddCompatibilityEnvironmentDialog::displayName() const
{
    return _name_row == nullptr ? QString() : _name_edit->text().trimmed();
}

QString AddCompatibilityEnvironmentDialog::runner() const
{
    return _runner_combo->currentData().toString().trimmed();
}

NPClientInterfaceMode AddCompatibilityEnvironmentDialog::npclientMode() const
{
    const auto found = NPCLIENT_MODE_INDEX_TO_MODE().find(_mode_switch->selectedId());
    return found == NPCLIENT_MODE_INDEX_TO_MODE().end() ? NPClientInterfaceMode::OPTIMIZED : found->second;
}

std::string AddCompatibilityEnvironmentDialog::_chosenRunnerPath() const
{
    const QVariant bytes = _runner_combo->currentData(RUNNER_PATH_BYTES_ROLE);
    return bytes.isValid() ? bytes.toByteArray().toStdString() : runner().toStdString();
}

void AddCompatibilityEnvironmentDialog::_populateRunnerOptions(const QString& selected_runner_path)
{
    // No pass sees a half-built list; the blocker also lets go when discovery throws.
    QSignalBlocker blocker(_runner_combo);
    _runner_combo->clear();
    _runner_combo->addItem(tr_global(UIStrings::SYSTEM_GAME_CONNECTION_ENVIRONMENT_NO_RUNNER_SELECTED()), QString());
    for (const wap::WineRunnerCandidate& candidate : wap::discover_known_wine_runners()) {
        _runner_combo->addItem(QString::fromStdString(candidate.label), QString::fromStdString(candidate.path));
        if (!py_text::is_valid_utf8(candidate.path))
            _runner_combo->setItemData(_runner_combo->count() - 1, QByteArray::fromStdString(candidate.path),
                                       RUNNER_PATH_BYTES_ROLE);
    }
    blocker.unblock();
    if (!selected_runner_path.isEmpty())
        _selectRunnerPath(selected_runner_path);
}

void AddCompatibilityEnvironmentDialog::_selectRunnerPath(const QString& runner_path)
{
    for (int index = 0; index < _runner_combo->count(); ++index) {
        if (_runner_combo->itemData(index).toString() == runner_path) {
            _runner_combo->setCurrentIndex(index);
            _syncValidationState();
            return;
        }
    }
    // Before the last entry, right after the placeholder when at most one runner is listed.
    const int position = std::max(1, _runner_combo->count() - 1);
    _runner_combo->insertItem(position, runner_path, runner_path);
    _runner_combo->setCurrentIndex(position);
    _syncValidationState();
}

void AddCompatibilityEnvironmentDialog::_onRunnerSelectionChanged(int)
{
    _syncValidationState();
}

void AddCompatibilityEnvironmentDialog::_syncValidationState()
{
    if (_validation_label == nullptr || _save_button == nullptr)
        return;
    const QString chosen_location = location();
    if (chosen_location.isEmpty()) {
        _setValidationError(QString(), false);
        return;
    }
    if (_known_prefix_paths.count(wap::normalized_wine_path(chosen_location.toStdString())) > 0) {
        _setValidationError(tr_global(UIStrings::SYSTEM_GAME_CONNECTION_ENVIRONMENT_ALREADY_KNOWN()));
        return;
    }
    const wap::WinePathValidationResult prefix = wap::validate_wine_prefix_path(chosen_location.toStdString());
    if (!prefix.valid) {
        _setValidationError(_validationErrorText(prefix));
        return;
    }
    const std::string chosen_runner = _chosenRunnerPath();
    if (!chosen_runner.empty()) {
        // Checked by its bytes, then for what the stores can hold: a runner they cannot keep is refused with why.
        wap::WinePathValidationResult checked = wap::validate_wine_runner_path(chosen_runner);
        if (checked.valid)
            checked = wap::_validate_runner_path_can_be_stored(chosen_runner);
        _setValidationError(checked.valid ? QString() : _validationErrorText(checked));
        return;
    }
    // An added environment may go without a runner; a listed one needs one to be configured.
    if (_edit_mode) {
        _setValidationError(tr_global(UIStrings::SYSTEM_GAME_CONNECTION_ENVIRONMENT_MISSING_RUNNER()));
        return;
    }
    _setValidationError(QString());
}

void AddCompatibilityEnvironmentDialog::_setValidationError(const QString& error_message,
                                                            std::optional<bool> save_enabled)
{
    _validation_label->setText(error_message);
    _validation_label->setVisible(!error_message.isEmpty());
    // Sized once while built, the dialog would cut a wrapped message shown later to the room of one line.
    if (isVisible())
        _validation_label->setMinimumHeight(
            error_message.isEmpty() ? 0 : _validation_label->heightForWidth(_validation_label->width()));
    _save_button->setEnabled(save_enabled.value_or(error_message.isEmpty()));
}

QString AddCompatibilityEnvironmentDialog::_validationErrorText(const wap::WinePathValidationResult& validation_result)
{
    if (validation_result.error_ui_string.empty())
        return QString();
    return py_text::qformat(tr_global(QString::fromStdString(validation_result.error_ui_string)),
                            validation_result.error_args);
}

void AddCompatibilityEnvironmentDialog::_requestRemove()
{
    _remove_requested = true;
    accept();
}

void AddCompatibilityEnvironmentDialog::_browseLocation()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr_global(UIStrings::SYSTEM_GAME_CONNECTION_ENVIRONMENT_LOCATION()), _location_edit->text());
    if (folder.isEmpty())
        return;
    _location_edit->setText(folder);
    _syncValidationState();
}

void AddCompatibilityEnvironmentDialog::_browseRunner()
{
    const QString current = runner();
    const QString file = QFileDialog::getOpenFileName(
        this, tr_global(UIStrings::SYSTEM_GAME_CONNECTION_ENVIRONMENT_RUNNER()),
        current.isEmpty() ? _location_edit->text() : current);
    if (file.isEmpty())
        return;
    _selectRunnerPath(file);
}
