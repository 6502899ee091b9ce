#pragma once
#include <optional>

#include <QDialog>
#include <QStringList>

#include "Hushlens/GUI/APIDefinitions.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class StyledTextEdit;
class TagsSetWidget;

inline constexpr int PROFILE_MINIMUM_LENGTH = 3;
inline constexpr int PROFILE_MAXIMUM_LENGTH = 50;
inline constexpr int DESCRIPTION_MAX_CHARS = 600;
inline constexpr int DESCRIPTION_MAX_LINE_BREAKS = 10;

// The modal dialog that adds, duplicates, edits or deletes one immersive camera profile. It changes nothing itself:
// it checks the form and reports one ProfileEditResult through submitted, or cancelled, then closes. A local
// profile's id is its trimmed name. GUI thread only.
class ProfileEditDialog : public QDialog
{
    Q_OBJECT

public:
    ProfileEditDialog(ProfileEditAction action, const QStringList& existing_profile_names,
                      const QStringList& available_game_tags, const QStringList& available_genre_tags,
                      const std::optional<InGameCameraProfileId>& current_profile_id = std::nullopt,
                      const std::optional<QString>& current_profile_name = std::nullopt,
                      const std::optional<InGameCameraProfileMetadata>& current_profile_metadata = std::nullopt,
                      QWidget* parent = nullptr);

    ProfileEditAction action() const { return _action; }

    QString _titleForAction(ProfileEditAction action) const;
    QString _infoTextForAction(ProfileEditAction action, const std::optional<QString>& current_profile_name) const;
    QString _primaryButtonTextForAction(ProfileEditAction action) const;
    QString _defaultNameForAction(ProfileEditAction action, const std::optional<QString>& current) const;
    QString _resolveNameConflict(const QString& base) const;
    void _updateValidity();
    void _onCancelClicked();
    void _onSubmitClicked();
    void _finalizeInitialGeometry();
    void _centerOverTopLevelWindow();

    QPushButton* _left_button = nullptr;
    QPushButton* _right_button = nullptr;
    QLineEdit* _name_edit = nullptr;
    QLineEdit* _author_edit = nullptr;
    StyledTextEdit* _description_edit = nullptr;
    TagsSetWidget* _games_tags_widget = nullptr;
    TagsSetWidget* _genres_tags_widget = nullptr;
    QLabel* _error_label = nullptr;

signals:
    void submitted(ProfileEditResult result);
    void cancelled();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ProfileEditAction _action;
    QStringList _existing_names;
    std::optional<QString> _original_name;
    std::optional<InGameCameraProfileId> _source_profile_id;
    InGameCameraProfileMetadata _current_metadata;
};
