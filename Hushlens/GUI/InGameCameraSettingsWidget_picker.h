#pragma once
#include <optional>

#include <QListView>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include "Common/GUI/ToolTipCapableWidget.h"
#include "Hushlens/GUI/APIDefinitions.h"

Q_DECLARE_METATYPE(InGameCameraProfileInfo)

// The record an item holds under Qt::UserRole; none for a value of another type or no value.
std::optional<InGameCameraProfileInfo> profileInfoFromItemData(const QVariant& data);

// The open list of the profile picker; leaving it clears the settings window's tooltip pane.
class ProfilesComboBoxView : public QListView
{
    Q_OBJECT

public:
    explicit ProfilesComboBoxView(QWidget* parent = nullptr);

signals:
    void toolTipNeedsUpdate(const QString& title, const QString& description);

protected:
    void leaveEvent(QEvent* event) override;
};

// The immersive camera profile picker: items are the profiles' display texts (name behind the attribute icons)
// with the InGameCameraProfileInfo under Qt::UserRole. It describes the hovered profile in the tooltip pane and
// asks for a fresh list each time it opens. The wheel changes nothing. GUI thread only.
class ProfilesComboBoxWidget : public ToolTipCapableCustomComboBox
{
    Q_OBJECT

public:
    ProfilesComboBoxWidget(const QString& tooltip_title, const QString& tooltip_description, QWidget* parent);

    void showPopup() override;

    // Plain text: the trimmed description, author, games, genres and the status lines read from the icons of
    // `display_text`, one per line, then `suffix` unchanged.
    QString _build_tooltip_description_for(const InGameCameraProfileInfo& profile_info, const QString& display_text,
                                           const QString& suffix = QString()) const;

    ProfilesComboBoxView* profilesView() const { return _view; }

signals:
    void requestProfileListRefresh();

protected:
    void enterEvent(QEnterEvent* event) override;

private:
    void _onItemHovered(const QModelIndex& index);

    ProfilesComboBoxView* _view = nullptr;
};
