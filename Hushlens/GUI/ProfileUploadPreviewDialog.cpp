#include "Hushlens/GUI/ProfileUploadPreviewDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSvgWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "Common/GUI/ContentSizedScrollArea.h"
#include "Common/GUI/ElidedTextLabelWidget.h"
#include "Common/GUI/EnterKey.h"
#include "Common/GUI/StyledTextEdit.h"
#include "Common/GUI/TranslucentWindowShape.h"
#include "Hushlens/GUI/DialogPlacement.h"
#include "Hushlens/GUI/SettingsConstants.h"
#include "Hushlens/GUI/TagsSetWidget.h"
#include "Hushlens/UIStrings.h"

namespace {

QStringList _text_list(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        list << QString::fromStdString(text);
    return list;
}

// Translated first, then filled, so a translation may move the number.
QString _tr_with_id(const QString& text, std::int64_t id)
{
    return tr_global(text).replace(QStringLiteral("{}"), QString::number(id));
}

QLabel* _label(const QString& text, const char* object_name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(object_name));
    return label;
}

// The profile's own words, as written; a long one is cut to its box, whole in its tooltip.
QLabel* _value_label(const QString& text, const char* object_name, QWidget* parent)
{
    auto* label = new ElidedTextLabelWidget(text, parent);
    label->setObjectName(QString::fromLatin1(object_name));
    return label;
}

// The sheet has no text transform; the font carries the capitals.
QLabel* _section_label(const QString& text, QWidget* parent)
{
    QLabel* label = _label(text, "SectionLabel", parent);
    QFont font = label->font();
    font.setCapitalization(QFont::AllUppercase);
    label->setFont(font);
    return label;
}

QHBoxLayout* _row()
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    return row;
}

bool _accepted_thumbnail_extension(const QString& path)
{
    // completeSuffix would take "tar.gz"; the extension starts at the last dot, a leading dot starts none.
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    qsizetype first_non_dot = 0;
    while (first_non_dot < name.size() && name[first_non_dot] == QLatin1Char('.'))
        ++first_non_dot;
    if (dot < first_non_dot)
        return false;
    const QString extension = name.mid(dot).toLower();
    return extension == ".jpg" || extension == ".jpeg" || extension == ".png" || extension == ".gif";
}

}   // namespace

ProfileUploadPreviewDialog::ProfileUploadPreviewDialog(const InGameCameraProfileInfo& profile_info, bool is_update,
                                                       QWidget* parent)
    : QDialog(parent)
    , _file_chooser([](QWidget* owner, const QString& caption, const QString& filter) {
        return QFileDialog::getOpenFileName(owner, caption, QString(), filter);
    })
    , _confirmed(false)
    , _is_update(is_update)
    , _edit_before_publish_requested(false)
    , _upload_in_progress(false)
    , _profile_info(profile_info)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::Dialog);
    setAttribute(Qt::WA_TranslucentBackground, true);
    // Unblended, the rounded corners show black: cut to what it paints.
    new TranslucentWindowShape(this);
    setModal(true);

    auto* content_layout = new QVBoxLayout();
    content_layout->setContentsMargins(0, 0, 0, 0);
    content_layout->setSpacing(0);

    const QString title
        = _is_update && _profile_info.steam_workshop_info()
              ? _tr_with_id(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_TITLE_UPDATE(),
                            _profile_info.steam_workshop_info()->published_file_id())
              : tr_global(_is_update ? UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_TITLE_UPDATE()
                                     : UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_TITLE_PUBLISH());
    content_layout->addWidget(_label(title, "TitleLabel", this), 0, Qt::AlignCenter);

    // Profile details, read-only.
    auto* details_frame = new QFrame(this);
    details_frame->setObjectName("ProfileDetailsFrame");
    auto* details_layout = new QVBoxLayout(details_frame);
    details_layout->setContentsMargins(0, 0, 0, 0);
    details_layout->setSpacing(4);
    details_layout->addWidget(
        _section_label(tr_global(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_SECTION_PROFILE_DETAILS()), this));

    QHBoxLayout* name_row = _row();
    name_row->addWidget(_label(tr_global(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_LABEL_TITLE()), "TitleAndAuthorLabel", this));
    name_row->addWidget(_value_label(_profile_info.display_name(), "TitleValue", this), 1);
    details_layout->addLayout(name_row);

    QHBoxLayout* author_row = _row();
    author_row->addWidget(_label(tr_global(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_LABEL_AUTHOR()), "AuthorLabel", this));
    auto* author_info_icon = new QSvgWidget(QStringLiteral(":/Icons/icon_info.svg"), this);
    author_info_icon->setFixedSize(14, 14);
    author_info_icon->setObjectName("AuthorInfoIcon");
    author_info_icon->setToolTip(tr_global(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_AUTHOR_INFO_TOOLTIP()));
    author_row->addWidget(author_info_icon);
    author_row->addWidget(_value_label(_profile_info.metadata().author(), "AuthorValue", this), 1);
    details_layout->addLayout(author_row);

    QHBoxLayout* description_row = _row();
    description_row->addWidget(
        _label(tr_global(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_LABEL_DESCRIPTION()), "TitleAndAuthorLabel", this), 0,
        Qt::AlignTop);
    auto* description_edit = new StyledTextEdit(this);
    description_edit->setObjectName("DescriptionEdit");
    description_edit->setPlainText(_profile_info.metadata().description());
    description_edit->setReadOnly(true);
    description_row->addWidget(description_edit, 1);
    details_layout->addLayout(description_row);

    const SettingsConstantsTable& constants = SettingsConstants::live();
    const auto tag_row = [&](const QString& label_text, const QStringList& tags, const std::vector<std::string>& available) {
        QHBoxLayout* row = _row();
        row->addWidget(_label(tr_global(label_text), "TitleAndAuthorLabel", this), 0, Qt::AlignTop);
        row->addWidget(new TagsSetWidget(tags, _text_list(available), false, this), 1, Qt::AlignVCenter);
        details_layout->addLayout(row);
    };
    tag_row(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_LABEL_GAMES(), _profile_info.metadata().games(),
            constants.ORVEL_SUPPORTED_GAME_TAGS());
    tag_row(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_LABEL_GENRES(), _profile_info.metadata().genres(),
            constants.ORVEL_SUPPORTED_GENRE_TAGS());

    _edit_button = new QPushButton(tr_global(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_BUTTON_EDIT_FIRST()), this);
    _edit_button->setObjectName("EditProfileButton");
    connect(_edit_button, &QPushButton::clicked, this, &ProfileUploadPreviewDialog::_on_edit_before_publish_clicked);
    details_layout->addWidget(_edit_button, 0, Qt::AlignRight);
    content_layout->addWidget(details_frame);

    // Publication options.
    auto* options_frame = new QFrame(this);
    options_frame->setObjectName("PublicationOptionsFrame");
    auto* options_layout = new QVBoxLayout(options_frame);
    options_layout->setContentsMargins(0, 0, 0, 0);
    options_layout->setSpacing(4);
    options_layout->addWidget(
        _section_label(tr_global(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_SECTION_PUBLICATION_OPTIONS()), this));

    QHBoxLayout* thumbnail_row = _row();
    thumbnail_row->addWidget(
        _label(tr_global(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_LABEL_THUMBNAIL()), "TitleAndAuthorLabel", this));
    _thumbnail_path_edit = new QLineEdit(this);
    _thumbnail_path_edit->setObjectName("ThumbnailPathEdit");
    _thumbnail_path_edit->setReadOnly(true);
    _thumbnail_path_edit->setPlaceholderText(
        tr_global(_is_update ? UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_THUMBNAIL_PLACEHOLDER_KEEP_CURRENT()
                             : UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_THUMBNAIL_PLACEHOLDER_DEFAULT()));
    thumbnail_row->addWidget(_thumbnail_path_edit, 1);
    _thumbnail_browse_button = new QPushButton(tr_global(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_THUMBNAIL_BROWSE()), this);
    _thumbnail_browse_button->setObjectName("ThumbnailButton");
    _thumbnail_browse_button->setFocusPolicy(Qt::NoFocus);
    connect(_thumbnail_browse_button, &QPushButton::clicked, this, &ProfileUploadPreviewDialog::_on_browse_thumbnail);
    thumbnail_row->addWidget(_thumbnail_browse_button);
    _thumbnail_clear_button = new QPushButton(tr_global(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_THUMBNAIL_CLEAR()), this);
    _thumbnail_clear_button->setObjectName("ThumbnailButton");
    _thumbnail_clear_button->setFocusPolicy(Qt::NoFocus);
    _thumbnail_clear_button->setEnabled(false);
    connect(_thumbnail_clear_button, &QPushButton::clicked, this, &ProfileUploadPreviewDialog::_on_clear_thumbnail);
    thumbnail_row->addWidget(_thumbnail_clear_button);
    options_layout->addLayout(thumbnail_row);

    QHBoxLayout* change_note_row = _row();
    change_note_row->addWidget(
        _label(tr_global(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_LABEL_CHANGE_NOTE()), "TitleAndAuthorLabel", this), 0,
        Qt::AlignTop);
    _change_note_edit = new StyledTextEdit(this);
    _change_note_edit->setObjectName("ChangeNoteEdit");
    _change_note_edit->setPlaceholderText(tr_global(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_CHANGE_NOTE_PLACEHOLDER()));
    change_note_row->addWidget(_change_note_edit, 1);
    options_layout->addLayout(change_note_row);
    content_layout->addWidget(options_frame);

    _upload_status_label = new QLabel(QString(), this);
    _upload_status_label->setObjectName("UploadStatusLabel");
    _upload_status_label->setWordWrap(true);
    _upload_status_label->setAlignment(Qt::AlignRight);
    content_layout->addWidget(_upload_status_label);

    QHBoxLayout* buttons_layout = _row();
    _cancel_button = new QPushButton(tr_global(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_BUTTON_CANCEL()), this);
    connect(_cancel_button, &QPushButton::clicked, this, &ProfileUploadPreviewDialog::_on_cancel_clicked);
    buttons_layout->addWidget(_cancel_button);
    buttons_layout->addStretch();
    _confirm_button = new QPushButton(tr_global(_is_update ? UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_BUTTON_UPDATE()
                                                           : UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_BUTTON_PUBLISH()),
                                      this);
    _confirm_connection
        = connect(_confirm_button, &QPushButton::clicked, this, &ProfileUploadPreviewDialog::_on_confirm_clicked);
    buttons_layout->addWidget(_confirm_button);
    content_layout->addLayout(buttons_layout);

    auto* information_frame = new QFrame(this);
    information_frame->setObjectName("ProfileUploadPreviewInfoBlock");
    auto* information_layout = new QHBoxLayout(information_frame);
    auto* info_block_icon = new QSvgWidget(QStringLiteral(":/Icons/icon_info.svg"), information_frame);
    info_block_icon->setFixedSize(14, 14);
    information_layout->addWidget(info_block_icon, 0, Qt::AlignVCenter);
    auto* information_label = new QLabel(tr_global(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_INFO()), information_frame);
    information_label->setObjectName("InfoLabel");
    information_label->setTextFormat(Qt::RichText);
    information_label->setWordWrap(true);
    information_layout->addWidget(information_label, 1);
    content_layout->addWidget(information_frame);

    auto* main_frame = new QFrame(this);
    main_frame->setObjectName("MainFrame");
    main_frame->setLayout(content_layout);
    auto* scroll_area = new ContentSizedScrollArea(main_frame, this);
    main_frame->setAutoFillBackground(false);   // the sheet rounds its corners; a fill would square them
    auto* root_layout = new QVBoxLayout();
    root_layout->setContentsMargins(0, 0, 0, 0);
    root_layout->setSpacing(0);
    root_layout->addWidget(scroll_area);
    setLayout(root_layout);

    _update_confirm_state();
    adjustSize();
}

QString ProfileUploadPreviewDialog::get_change_note() const
{
    return _change_note_edit->toPlainText().trimmed();
}

void ProfileUploadPreviewDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, &ProfileUploadPreviewDialog::_finalize_initial_geometry);
}

void ProfileUploadPreviewDialog::keyPressEvent(QKeyEvent* event)
{
    // An Enter that no button took comes from the read-only fields, which hold the focus at the start: it must not
    // press the first button, which closes the preview and drops the change note. A focused button takes its own.
    if (isEnterKeyPress(event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ProfileUploadPreviewDialog::_finalize_initial_geometry()
{
    if (!isVisible())
        return;
    adjustSize();
    // The wrapped labels make adjustSize pick the height for the width, which leaves the text boxes below
    // their styled height; never smaller than the hint, so no row is drawn over another.
    if (height() < sizeHint().height())
        resize(width(), sizeHint().height());
    centerOverParentWindowOrPrimaryScreen(this);
}

void ProfileUploadPreviewDialog::_update_confirm_state()
{
    const bool has_game = !_profile_info.metadata().games().isEmpty();
    const bool has_genre = !_profile_info.metadata().genres().isEmpty();
    if (!has_game)
        _upload_status_label->setText(tr_global(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_REASON_NEED_GAME_TAG()));
    else if (!has_genre)
        _upload_status_label->setText(tr_global(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_REASON_NEED_GENRE_TAG()));
    else
        _upload_status_label->clear();
    _confirm_button->setEnabled(has_game && has_genre);
}

void ProfileUploadPreviewDialog::_on_browse_thumbnail()
{
    const QString path = _file_chooser ? _file_chooser(this, tr_global(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_LABEL_THUMBNAIL()),
                                                       tr_global(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_THUMBNAIL_FILE_FILTER()))
                                       : QString();
    if (path.isEmpty())
        return;
    if (!_accepted_thumbnail_extension(path)) {
        _upload_status_label->setText(tr_global(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_THUMBNAIL_ERROR()));
        return;
    }
    const QFileInfo file(path);
    if (!file.exists())
        return;   // gone meanwhile: the earlier choice stays
    if (file.size() > PROFILE_THUMBNAIL_MAX_BYTES) {
        _upload_status_label->setText(tr_global(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_THUMBNAIL_ERROR()));
        return;
    }
    _preview_image_path = path;
    _thumbnail_path_edit->setText(file.fileName());
    _thumbnail_clear_button->setEnabled(true);
    _upload_status_label->clear();
}

void ProfileUploadPreviewDialog::_on_clear_thumbnail()
{
    _preview_image_path.clear();
    _thumbnail_path_edit->clear();
    _thumbnail_clear_button->setEnabled(false);
}

void ProfileUploadPreviewDialog::_on_confirm_clicked()
{
    _confirmed = true;
    _set_upload_in_progress(true);
    emit confirmed_for_upload();
}

void ProfileUploadPreviewDialog::_on_cancel_clicked()
{
    close();
}

void ProfileUploadPreviewDialog::_on_edit_before_publish_clicked()
{
    _edit_before_publish_requested = true;
    close();
}

void ProfileUploadPreviewDialog::_set_upload_in_progress(bool in_progress)
{
    _upload_in_progress = in_progress;
    for (QPushButton* button : {_cancel_button, _confirm_button, _edit_button, _thumbnail_browse_button})
        button->setEnabled(!in_progress);
    _thumbnail_clear_button->setEnabled(!in_progress && !_preview_image_path.isEmpty());
    _change_note_edit->setReadOnly(in_progress);
    if (in_progress)
        _upload_status_label->setText(tr_global(_is_update ? UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_STATUS_UPLOADING()
                                                           : UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_STATUS_PREPARING()));
}

void ProfileUploadPreviewDialog::_switch_confirm_button_to_close()
{
    if (_confirm_connection)
        disconnect(_confirm_connection);
    _confirm_button->setText(tr_global(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_BUTTON_CLOSE()));
    _confirm_connection = connect(_confirm_button, &QPushButton::clicked, this, &QWidget::close);
    _confirm_button->setEnabled(true);
}

void ProfileUploadPreviewDialog::set_upload_status(ProfileUploadStatus status, std::optional<std::int64_t> published_file_id)
{
    switch (status) {
    case ProfileUploadStatus::CREATED:
        _upload_status_label->setText(tr_global(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_STATUS_CREATING()));
        return;
    case ProfileUploadStatus::PREPARING:
        _upload_status_label->setText(tr_global(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_STATUS_PREPARING()));
        return;
    case ProfileUploadStatus::UPLOADING:
        _upload_status_label->setText(tr_global(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_STATUS_UPLOADING()));
        return;
    case ProfileUploadStatus::UPDATED: {
        // Only the flag: the controls the confirm locked stay locked, Close is the one way on.
        _upload_in_progress = false;
        _switch_confirm_button_to_close();
        std::optional<std::int64_t> id = published_file_id;
        if (!id && _is_update && _profile_info.steam_workshop_info())
            id = _profile_info.steam_workshop_info()->published_file_id();
        _upload_status_label->setText(id ? _tr_with_id(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_STATUS_SUCCESS_WITH_ID(), *id)
                                         : tr_global(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_STATUS_SUCCESS()));
        return;
    }
    case ProfileUploadStatus::FAILED_TO_CREATE:
        _set_upload_in_progress(false);
        _upload_status_label->setText(tr_global(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_STATUS_FAILED_CREATE()));
        return;
    case ProfileUploadStatus::FAILED_TO_UPDATE:
        _set_upload_in_progress(false);
        _upload_status_label->setText(tr_global(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_STATUS_FAILED_UPDATE()));
        return;
    case ProfileUploadStatus::FAILED_TO_PREPARE_UPLOAD_FOLDER:
        _set_upload_in_progress(false);
        _upload_status_label->setText(tr_global(UIStrings::PROFILE_UPLOAD_PREVIEW_DIALOG_STATUS_FAILED_PREPARE()));
        return;
    }
}
