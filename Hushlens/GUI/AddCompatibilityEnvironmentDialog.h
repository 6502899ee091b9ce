#pragma once
#include <optional>
#include <set>
#include <string>

#include <QDialog>
#include <QString>
#include <QStringList>

#include "Hushlens/GUI/APIDefinitions.h"

class BoxShadowPushButton;
class ConnectedSwitch;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace wine_and_proton_manager {
struct WinePathValidationResult;
}

// The small modal form that adds a custom Wine environment (no record given) or edits a listed one (its record
// given; the location is then fixed). Every edit re-validates the prefix, the runner and the known locations, and
// the confirm button is enabled only while nothing is reported. It changes nothing outside itself: the opener reads
// the accessors after an accepted run. Runner discovery runs while it is built and may throw; the dialog is then
// not built. GUI thread only.
class AddCompatibilityEnvironmentDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AddCompatibilityEnvironmentDialog(QWidget* parent = nullptr,
                                               const std::optional<GameInstallScopeConfig>& install_scope = std::nullopt,
                                               bool allow_remove = false,
                                               const QStringList& known_prefix_paths = QStringList());

    QString location() const;      // trimmed
    QString displayName() const;   // trimmed; empty without a name row
    QString runner() const;        // trimmed; empty for the placeholder
    NPClientInterfaceMode npclientMode() const;
    bool removeRequested() const { return _remove_requested; }

    // The choosers change nothing when the user cancels them.
    void _browseLocation();
    void _browseRunner();
    void _selectRunnerPath(const QString& runner_path);
    void _requestRemove();

    QLineEdit* _location_edit = nullptr;
    QLineEdit* _name_edit = nullptr;
    QComboBox* _runner_combo = nullptr;
    ConnectedSwitch* _mode_switch = nullptr;
    QLabel* _validation_label = nullptr;
    BoxShadowPushButton* _save_button = nullptr;
    QPushButton* _cancel_button = nullptr;
    QPushButton* _remove_button = nullptr;   // only when removal is allowed
    QWidget* _name_row = nullptr;            // only in add mode or for a custom Wine environment
    QPushButton* _location_browse_button = nullptr;
    QPushButton* _runner_browse_button = nullptr;

private:
    QFrame* _buildPathPicker(QLineEdit* line_edit, QPushButton*& browse_button, bool edit_mode);
    QFrame* _buildRunnerPicker();
    QFrame* _buildPicker(QWidget* field, QPushButton*& browse_button, std::optional<int> spacing = std::nullopt);
    void _populateRunnerOptions(const QString& selected_runner_path);
    void _widenRunnerComboToPlaceholder();
    void _keepRowTitlesWhole(QFrame* main_frame);
    void _onRunnerSelectionChanged(int index);
    void _syncValidationState();
    void _setValidationError(const QString& error_message, std::optional<bool> save_enabled = std::nullopt);
    static QString _validationErrorText(const wine_and_proton_manager::WinePathValidationResult& validation_result);
    // The chosen runner's path as it names the file: an item's own bytes where its text could not hold them.
    std::string _chosenRunnerPath() const;

    bool _edit_mode = false;
    bool _remove_requested = false;
    std::set<std::string> _known_prefix_paths;
};
