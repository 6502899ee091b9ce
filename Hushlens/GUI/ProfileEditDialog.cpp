#include "Hushlens/GUI/ProfileEditDialog.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSvgWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "Common/GUI/ElidedNameMessage.h"
#include "Common/GUI/StyledTextEdit.h"
#include "Common/GUI/TranslucentWindowShape.h"
#include "Hushlens/GUI/DialogPlacement.h"
#include "Hushlens/GUI/TagsSetWidget.h"
#include "Hushlens/UIStrings.h"

namespace {

QString _filled(QString text, const QStringList& values)
{
    for (const QString& value : values) {
        const qsizetype at = text.indexOf(QStringLiteral("{}"));
        if (at < 0)
            break;
        text.replace(at, 2, value);
    }
    return text;
}

// Counted in code points, as the limits are.
qsizetype _length(const QString& text)
{
    return static_cast<qsizetype>(text.toUcs4().size());
}

const QString FORBIDDEN_NAME_CHARACTERS = QStringLiteral("/\\<>:*\"|?.");

}   // namespace

ProfileEditDialog::ProfileEditDialog(ProfileEditAction action, const QStringList& existing_profile_names,
                                     const QStringList& available_game_tags, const QStringList& available_genre_tags,
                                     const std::optional<InGameCameraProfileId>& current_profile_id,
                                     const std::optional<QString>& current_profile_name,
                                     const std::optional<InGameCameraProfileMetadata>& current_profile_metadata,
                                     QWidget* parent)
    : QDialog(parent)
    , _action(action)
    , _existing_names(existing_profile_names)
    , _original_name(current_profile_name)
    , _source_profile_id(current_profile_id)
    , _current_metadata(current_profile_metadata.value_or(InGameCameraProfileMetadata(QString())))
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::Dialog);
    setAttribute(Qt::WA_TranslucentBackground, true);
    // Unblended, the rounded corners show black: cut to what it paints.
    new TranslucentWindowShape(this);
    setModal(true);

    auto* content_layout = new QVBoxLayout();
    auto* title_label = new QLabel(_titleForAction(action), this);
    title_label->setObjectName(QStringLiteral("TitleLabel"));
    content_layout->addWidget(title_label, 0, Qt::AlignCenter);
    // A Workshop title or a name from a file can be longer than a line and have no space to wrap at: cut, so the
    // message's end stays in view.
    const auto quoting_name = [&current_profile_name](QLabel* label, const QString& message) {
        auto* shown = new ElidedNameMessage(label, ElidedNameMessage::Lines::Wrapped);
        shown->setMessage(message, QStringLiteral("{}"), current_profile_name.value_or(QString()));
    };

    if (action == ProfileEditAction::DELETE) {
        auto* confirm_label = new QLabel(this);
        confirm_label->setTextFormat(Qt::PlainText);   // holds the profile's name, as written
        confirm_label->setWordWrap(true);
        quoting_name(confirm_label, tr_global(UIStrings::PROFILE_EDIT_DIALOG_DELETE_CONFIRMATION()));
        content_layout->addWidget(confirm_label);
    } else {
        auto* form_layout = new QFormLayout();
        auto label = [this](const QString& text) {
            auto* row_label = new QLabel(text, this);
            row_label->setObjectName(QStringLiteral("LineEditLabel"));
            return row_label;
        };
        _name_edit = new QLineEdit(this);
        _name_edit->setText(_defaultNameForAction(action, current_profile_name));
        _name_edit->selectAll();
        connect(_name_edit, &QLineEdit::textChanged, this, &ProfileEditDialog::_updateValidity);
        form_layout->addRow(label(tr_global(UIStrings::PROFILE_EDIT_DIALOG_NAME_LABEL())), _name_edit);
        _author_edit = new QLineEdit(this);
        _author_edit->setText(_current_metadata.author());
        connect(_author_edit, &QLineEdit::textChanged, this, &ProfileEditDialog::_updateValidity);
        form_layout->addRow(label(tr_global(UIStrings::PROFILE_EDIT_DIALOG_AUTHOR_LABEL())), _author_edit);
        _description_edit = new StyledTextEdit(this);
        _description_edit->setPlainText(_current_metadata.description());
        connect(_description_edit, &QTextEdit::textChanged, this, &ProfileEditDialog::_updateValidity);
        form_layout->addRow(label(tr_global(UIStrings::PROFILE_EDIT_DIALOG_DESCRIPTION_LABEL())), _description_edit);
        _games_tags_widget = new TagsSetWidget(_current_metadata.games(), available_game_tags, true, this);
        connect(_games_tags_widget, &TagsSetWidget::tags_changed, this, &QWidget::adjustSize);
        form_layout->addRow(label(tr_global(QStringLiteral("Games"))), _games_tags_widget);
        _genres_tags_widget = new TagsSetWidget(_current_metadata.genres(), available_genre_tags, true, this);
        connect(_genres_tags_widget, &TagsSetWidget::tags_changed, this, &QWidget::adjustSize);
        form_layout->addRow(label(tr_global(QStringLiteral("Genres"))), _genres_tags_widget);
        content_layout->addLayout(form_layout);
        _error_label = new QLabel(QString(), this);
        _error_label->setObjectName(QStringLiteral("ErrorLabel"));
        _error_label->setWordWrap(true);
        QPalette palette = _error_label->palette();
        palette.setColor(QPalette::WindowText, QColor(QStringLiteral("yellow")));
        _error_label->setPalette(palette);
        _error_label->hide();
        content_layout->addWidget(_error_label);
    }
    content_layout->setContentsMargins(0, 0, 0, 0);

    _left_button = new QPushButton(tr_global(UIStrings::PROFILE_EDIT_DIALOG_CANCEL_BUTTON()), this);
    _right_button = new QPushButton(_primaryButtonTextForAction(action), this);
    connect(_left_button, &QPushButton::clicked, this, &ProfileEditDialog::_onCancelClicked);
    connect(_right_button, &QPushButton::clicked, this, &ProfileEditDialog::_onSubmitClicked);
    auto* buttons_layout = new QHBoxLayout();
    buttons_layout->addStretch();
    buttons_layout->addWidget(_left_button);
    buttons_layout->addWidget(_right_button);
    buttons_layout->setContentsMargins(0, 0, 0, 0);

    QFrame* info_box_frame = nullptr;
    if (action != ProfileEditAction::EDIT) {
        info_box_frame = new QFrame(this);
        auto* info_label = new QLabel(_infoTextForAction(action, current_profile_name), info_box_frame);
        info_label->setObjectName(QStringLiteral("InfoLabel"));
        info_label->setTextFormat(Qt::PlainText);
        info_label->setWordWrap(true);
        if (action == ProfileEditAction::DUPLICATE)
            quoting_name(info_label, tr_global(UIStrings::PROFILE_EDIT_DIALOG_DUPLICATE_INFO_TEXT()));
        info_box_frame->setObjectName(QStringLiteral("InfoBoxFrame"));
        auto* info_layout = new QHBoxLayout();
        info_layout->addWidget(new QSvgWidget(this));
        info_layout->addWidget(info_label);
        info_layout->setContentsMargins(0, 0, 0, 0);
        info_layout->setSpacing(0);
        info_box_frame->setLayout(info_layout);
    }

    auto* main_frame_layout = new QVBoxLayout();
    main_frame_layout->addLayout(content_layout);
    if (info_box_frame != nullptr)
        main_frame_layout->addWidget(info_box_frame);
    main_frame_layout->addLayout(buttons_layout);
    main_frame_layout->setContentsMargins(0, 0, 0, 0);
    auto* main_frame = new QFrame(this);
    main_frame->setObjectName(QStringLiteral("MainFrame"));
    main_frame->setLayout(main_frame_layout);

    auto* transparent_layout = new QVBoxLayout();
    transparent_layout->addWidget(main_frame);
    transparent_layout->setContentsMargins(0, 0, 0, 0);
    transparent_layout->setSpacing(0);
    setLayout(transparent_layout);
    adjustSize();
    _updateValidity();
}

QString ProfileEditDialog::_titleForAction(ProfileEditAction action) const
{
    switch (action) {
        case ProfileEditAction::ADD: return tr_global(UIStrings::PROFILE_EDIT_DIALOG_ADD_TITLE());
        case ProfileEditAction::DUPLICATE: return tr_global(UIStrings::PROFILE_EDIT_DIALOG_DUPLICATE_TITLE());
        case ProfileEditAction::EDIT: return tr_global(UIStrings::PROFILE_EDIT_DIALOG_EDIT_TITLE());
        default: return tr_global(UIStrings::PROFILE_EDIT_DIALOG_DELETE_TITLE());
    }
}

QString ProfileEditDialog::_infoTextForAction(ProfileEditAction action,
                                              const std::optional<QString>& current_profile_name) const
{
    switch (action) {
        case ProfileEditAction::ADD: return tr_global(UIStrings::PROFILE_EDIT_DIALOG_ADD_INFO_TEXT());
        case ProfileEditAction::DUPLICATE:
            return _filled(tr_global(UIStrings::PROFILE_EDIT_DIALOG_DUPLICATE_INFO_TEXT()),
                           {current_profile_name.value_or(QString())});
        default: return tr_global(UIStrings::PROFILE_EDIT_DIALOG_DELETE_INFO_TEXT());
    }
}

QString ProfileEditDialog::_primaryButtonTextForAction(ProfileEditAction action) const
{
    return action == ProfileEditAction::DELETE ? tr_global(UIStrings::PROFILE_EDIT_DIALOG_DELETE_BUTTON())
                                               : tr_global(UIStrings::PROFILE_EDIT_DIALOG_SAVE_BUTTON());
}

QString ProfileEditDialog::_defaultNameForAction(ProfileEditAction action, const std::optional<QString>& current) const
{
    if (action == ProfileEditAction::ADD)
        return _resolveNameConflict(tr_global(UIStrings::PROFILE_NAME_CUSTOM_DEFAULT_NAME()));
    if (action == ProfileEditAction::DUPLICATE) {
        const QString base =
            (current.value_or(QString()) + QStringLiteral(" ") + tr_global(UIStrings::PROFILE_EDIT_DIALOG_COPY_SUFFIX()))
                .trimmed();
        return _resolveNameConflict(base);
    }
    return current.value_or(QString());
}

QString ProfileEditDialog::_resolveNameConflict(const QString& base) const
{
    if (!_existing_names.contains(base))
        return base;
    for (int index = 1;; ++index) {
        const QString candidate = base + QStringLiteral(" (") + QString::number(index) + QStringLiteral(")");
        if (!_existing_names.contains(candidate))
            return candidate;
    }
}

void ProfileEditDialog::_updateValidity()
{
    if (_action == ProfileEditAction::DELETE) {
        _right_button->setEnabled(true);
        return;
    }
    const QString name = _name_edit->text().trimmed();
    std::optional<QString> error_text;
    const qsizetype length = _length(name);
    if (length < PROFILE_MINIMUM_LENGTH || length > PROFILE_MAXIMUM_LENGTH) {
        error_text = _filled(tr_global(UIStrings::PROFILE_EDIT_DIALOG_INVALID_NAME_LENGTH()),
                             {QString::number(PROFILE_MINIMUM_LENGTH), QString::number(PROFILE_MAXIMUM_LENGTH)});
    } else if (std::any_of(name.begin(), name.end(), [](QChar c) { return FORBIDDEN_NAME_CHARACTERS.contains(c); })) {
        error_text = _filled(tr_global(UIStrings::PROFILE_EDIT_DIALOG_INVALID_NAME_BAD_CHARACTERS()),
                             {FORBIDDEN_NAME_CHARACTERS});
    } else if (_existing_names.contains(name)
               && !(_action == ProfileEditAction::EDIT && name == _original_name.value_or(QString()))) {
        error_text = tr_global(UIStrings::PROFILE_EDIT_DIALOG_NAME_EXISTS());
    } else {
        const QString description = _description_edit != nullptr ? _description_edit->toPlainText() : QString();
        if (_length(description.trimmed()) > DESCRIPTION_MAX_CHARS
            || description.count(QLatin1Char('\n')) > DESCRIPTION_MAX_LINE_BREAKS)
            error_text = tr_global(UIStrings::PROFILE_EDIT_DIALOG_DESCRIPTION_TOO_LONG());
    }
    const bool is_valid = !error_text.has_value();
    _right_button->setEnabled(is_valid);
    if (_error_label == nullptr)
        return;
    const bool previous_visible = !_error_label->isHidden();
    const QString previous_text = _error_label->text();
    _error_label->setVisible(!is_valid);
    _error_label->setText(error_text.value_or(QString()));
    if (previous_visible != !is_valid || previous_text != _error_label->text())
        adjustSize();
}

void ProfileEditDialog::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && _right_button->isEnabled()) {
        _onSubmitClicked();
        return;
    }
    // With the form refused the dialog's default would be Cancel, which drops what was typed.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        return;
    }
    if (key == Qt::Key_Escape) {
        _onCancelClicked();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ProfileEditDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, &ProfileEditDialog::_finalizeInitialGeometry);
}

void ProfileEditDialog::_finalizeInitialGeometry()
{
    if (!isVisible())
        return;
    for (TagsSetWidget* tags : {_games_tags_widget, _genres_tags_widget}) {
        if (tags != nullptr) {
            tags->updateGeometry();
            tags->adjustSize();
        }
    }
    adjustSize();
    _centerOverTopLevelWindow();
}

void ProfileEditDialog::_centerOverTopLevelWindow()
{
    centerOverParentWindowOrPrimaryScreen(this);
}

void ProfileEditDialog::_onCancelClicked()
{
    emit cancelled();
    close();
}

void ProfileEditDialog::_onSubmitClicked()
{
    std::optional<InGameCameraProfileId> destination;
    std::optional<InGameCameraProfileMetadata> metadata;
    if (_action != ProfileEditAction::DELETE) {
        const QString new_name = _name_edit != nullptr ? _name_edit->text().trimmed() : QString();
        if (!new_name.isEmpty())
            destination = InGameCameraProfileId(InGameCameraProfileSource::LOCAL, new_name.toStdString());
        metadata = InGameCameraProfileMetadata(
            _description_edit != nullptr ? _description_edit->toPlainText().trimmed() : QString(),
            _author_edit != nullptr ? _author_edit->text().trimmed() : QString(),
            _games_tags_widget != nullptr ? _games_tags_widget->get_tags() : QStringList(),
            _genres_tags_widget != nullptr ? _genres_tags_widget->get_tags() : QStringList());
    }
    emit submitted(ProfileEditResult(_action, _source_profile_id, destination, metadata));
    close();
}
