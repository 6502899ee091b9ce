#include "Hushlens/GUI/InGameCameraSettingsWidget_picker.h"

#include <QStringList>

#include "Hushlens/UIStrings.h"

namespace {

// The pane shows HTML-like text as rich text: a profile's own words (from a download, or a file in a folder) are
// marked up here so that they show as written, and a picture they name is not read.
QString _as_written(const QString& description)
{
    return QStringLiteral("<span style=\"white-space:pre-wrap\">") + description.toHtmlEscaped()
        + QStringLiteral("</span>");
}

}   // namespace

std::optional<InGameCameraProfileInfo> profileInfoFromItemData(const QVariant& data)
{
    if (!data.isValid() || data.metaType() != QMetaType::fromType<InGameCameraProfileInfo>())
        return std::nullopt;
    return *static_cast<const InGameCameraProfileInfo*>(data.constData());
}

ProfilesComboBoxView::ProfilesComboBoxView(QWidget* parent)
    : QListView(parent)
{
}

void ProfilesComboBoxView::leaveEvent(QEvent* event)
{
    emit toolTipNeedsUpdate(QString(), QString());
    QListView::leaveEvent(event);
}

ProfilesComboBoxWidget::ProfilesComboBoxWidget(const QString& tooltip_title, const QString& tooltip_description,
                                               QWidget* parent)
    : ToolTipCapableCustomComboBox(tooltip_title, tooltip_description, parent)
{
    _view = new ProfilesComboBoxView(this);
    // entered() fires on a mere move only with tracking on.
    _view->setMouseTracking(true);
    connect(_view, &QAbstractItemView::entered, this, &ProfilesComboBoxWidget::_onItemHovered);
    connect(_view, &ProfilesComboBoxView::toolTipNeedsUpdate, this, &ProfilesComboBoxWidget::toolTipNeedsUpdate);
    setView(_view);
}

void ProfilesComboBoxWidget::showPopup()
{
    emit requestProfileListRefresh();
    ToolTipCapableCustomComboBox::showPopup();
}

void ProfilesComboBoxWidget::enterEvent(QEnterEvent* event)
{
    if (!_view->isVisible()) {
        const std::optional<InGameCameraProfileInfo> info = profileInfoFromItemData(currentData(Qt::UserRole));
        if (info) {
            const QString description = _build_tooltip_description_for(
                *info, currentText(), tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_PROFILE_TOOLTIP_CLICK_TO_VIEW_SELECT_PROFILES()));
            emit toolTipNeedsUpdate(info->display_name(), _as_written(description));
            return;
        }
    }
    ToolTipCapableCustomComboBox::enterEvent(event);
}

void ProfilesComboBoxWidget::_onItemHovered(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const std::optional<InGameCameraProfileInfo> info = profileInfoFromItemData(index.data(Qt::UserRole));
    if (!info)
        return;
    emit toolTipNeedsUpdate(
        info->display_name(), _as_written(_build_tooltip_description_for(*info, itemText(index.row()))));
}

QString ProfilesComboBoxWidget::_build_tooltip_description_for(const InGameCameraProfileInfo& profile_info,
                                                               const QString& display_text,
                                                               const QString& suffix) const
{
    const InGameCameraProfileMetadata& metadata = profile_info.metadata();
    QStringList lines;
    const QString description = metadata.description().trimmed();
    if (!description.isEmpty())
        lines << description + QStringLiteral("\n");
    if (!metadata.author().isEmpty())
        lines << tr_global(UIStrings::PROFILE_EDIT_DIALOG_AUTHOR_LABEL()) + QStringLiteral(": ") + metadata.author();
    if (!metadata.games().isEmpty())
        lines << tr_global(UIStrings::PROFILE_TOOLTIP_COMPOSITION_GAME_TAGS()) + QStringLiteral(" ")
                     + metadata.games().join(QStringLiteral(", "));
    if (!metadata.genres().isEmpty())
        lines << tr_global(UIStrings::PROFILE_TOOLTIP_COMPOSITION_GENRES_TAGS()) + QStringLiteral(" ")
                     + metadata.genres().join(QStringLiteral(", "));
    const QString read_only = UIStrings::PROFILE_READ_ONLY_UTF_ICON();
    const QString subscribed = UIStrings::PROFILE_SUBSCRIBED_UTF_ICON();
    const QString published = UIStrings::PROFILE_PUBLISH_UTF_ICON();
    if (display_text.contains(read_only)) {
        QString icons = read_only;
        QString status = tr_global(UIStrings::PROFILE_TOOLTIP_COMPOSITION_READ_ONLY_PROFILE());
        if (display_text.contains(subscribed)) {
            icons += subscribed;
            status += QStringLiteral(" ") + tr_global(UIStrings::PROFILE_TOOLTIP_COMPOSITION_SUBSCRIBED_TO_STEAM_WORKSHOP());
        }
        lines << icons + QStringLiteral(" ") + status;
    }
    if (display_text.contains(published))
        lines << published + QStringLiteral(" ")
                     + tr_global(UIStrings::PROFILE_TOOLTIP_COMPOSITION_OWNED_SHARED_ON_STEAM_WORKSHOP());
    return lines.join(QStringLiteral("\n")) + suffix;
}
