#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include "Hushlens/GUI/APIDefinitions.h"

class BoxShadowPushButton;
class CompatibilityEnvironmentWidget;
class ConnectedSwitch;
class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class RowBoxWidget;
class SimpleInfoBoxWidget;
class ToolTipCapableQFrame;
class ToolTipCapableQToolButton;
class ToolTipCapableRowBoxWidget;

// The panel that installs the game interface: the host system's mode switch and install row (shown on Windows
// only) and the list of compatibility environments with search, refresh and add. It shows install-scope records
// and raises requests; it changes no record itself, the outcome comes back as new records. Rows follow the records
// incrementally by stable id: a new row enters at the top, a known row is updated in place. GUI thread only.
class GameConnectionSetupWidget : public QWidget
{
    Q_OBJECT

public:
    explicit GameConnectionSetupWidget(QWidget* parent = nullptr);

    void setGameConnectionMethodsRefreshInProgress(bool refresh_in_progress);
    // Replaces every stored record; the last record of a repeated id keeps the id's first place.
    void updateGameConnectionMethods(const std::vector<GameInstallScopeConfig>& install_scopes);
    void updateGameConnectionMethodScope(const GameInstallScopeConfig& install_scope);
    std::optional<GameInstallScopeConfig> installScope(const QString& install_scope_id) const;
    std::vector<GameInstallScopeConfig> installScopes() const;   // in stored order
    bool refreshInProgress() const { return _compatibility_environments_refresh_in_progress; }
    NPClientInterfaceMode windowsNPClientInterfaceMode() const;
    void setWindowsNPClientInterfaceMode(NPClientInterfaceMode mode);   // emits nothing

    static std::optional<GameInstallScopeConfig> _windowsInstallScope(
        const std::vector<GameInstallScopeConfig>& install_scopes);
    // The host part is in use only on Windows; empty restores the running system.
    static void setSystemNameForTesting(const std::string& system_name);

signals:
    void installScopesRefreshRequested();
    void installScopeModeChanged(const QString& install_scope_id, NPClientInterfaceMode mode);
    void installScopeInstallRequested(const QString& install_scope_id);
    void installScopeRunnerChanged(const QString& install_scope_id, const QString& display_name, const QString& runner,
                                   NPClientInterfaceMode mode);
    void installScopeRemoveRequested(const QString& install_scope_id);
    // The mode is an NPClientInterfaceMode.
    void compatibilityEnvironmentAddRequested(const QString& location, const QString& display_name,
                                              const QString& runner, const QVariant& mode);
    void toolTipNeedsUpdate(const QString& title, const QString& description);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

public:
    // Internal steps, reachable for tests.
    void _onSystemScopeNPClientModeChanged(int index);
    void _onSystemScopeInstallRequested();
    void _syncCompatibilityEnvironmentRows(const std::vector<GameInstallScopeConfig>& install_scopes);
    void _filterCompatibilityEnvironments(const QString& text);
    void _setCompatibilityEnvironmentRowsVisible(bool visible);
    void _syncCompatibilityEnvironmentEmptyState(bool empty);
    void _syncCompatibilityEnvironmentRefreshOverlay();
    void _refreshLayoutGeometry();
    bool _compatibilityEnvironmentGroupShouldShowContent() const;
    void _openAddCompatibilityEnvironmentDialog();
    void _openEditCompatibilityEnvironmentDialog(const QString& install_scope_id);
    QStringList _knownCompatibilityEnvironmentPrefixPaths(const QString& excluding_install_scope_id = QString()) const;
    CompatibilityEnvironmentWidget* _rowOf(const QString& install_scope_id) const;
    // Runs a dialog modally; tests replace it to answer without a nested loop.
    std::function<int(QDialog&)> _run_dialog;

    std::vector<std::pair<QString, GameInstallScopeConfig>> _install_scopes_by_id;
    QHash<QString, size_t> _install_scope_place_by_id;   // index into _install_scopes_by_id
    std::vector<std::pair<QString, CompatibilityEnvironmentWidget*>> _compatibility_environment_widgets_by_id;
    QHash<QString, CompatibilityEnvironmentWidget*> _compatibility_environment_widget_of_id;
    // What the last pass over every row filtered with; a single record then filters its own row only.
    struct RowFilterPass {
        QString text;
        bool group_visible = false;
        int visible_rows = 0;
    };
    std::optional<RowFilterPass> _last_row_filter_pass;
    bool _compatibility_environments_refresh_in_progress = false;
    QString _npclient_interface_tooltip_description;

    ConnectedSwitch* _npclient_mode_switch = nullptr;
    ToolTipCapableRowBoxWidget* _npclient_interface_row_widget = nullptr;
    BoxShadowPushButton* _npclient_install_button = nullptr;
    RowBoxWidget* _npclient_registration_row_widget = nullptr;
    SimpleInfoBoxWidget* _npclient_registration_warning_box = nullptr;
    ToolTipCapableQFrame* _compatibility_environment_group_widget = nullptr;
    QWidget* _compatibility_environments_controls_widget = nullptr;
    QLineEdit* _compatibility_environments_search = nullptr;
    ToolTipCapableQToolButton* _compatibility_environments_refresh_button = nullptr;
    ToolTipCapableQToolButton* _compatibility_environments_add_button = nullptr;
    QFrame* _compatibility_environment_header_widget = nullptr;
    QScrollArea* _compatibility_environment_scroll_area = nullptr;
    QWidget* _compatibility_environment_scroll_content = nullptr;
    QVBoxLayout* _compatibility_environment_scroll_layout = nullptr;
    RowBoxWidget* _compatibility_environment_refresh_row_widget = nullptr;
    RowBoxWidget* _compatibility_environment_empty_row_widget = nullptr;
    QLabel* _compatibility_environment_refresh_overlay_label = nullptr;

private:
    void _storeInstallScope(const GameInstallScopeConfig& install_scope);
    CompatibilityEnvironmentWidget* _addCompatibilityEnvironmentRow(const GameInstallScopeConfig& install_scope);
    void _syncCompatibilityEnvironmentRow(const GameInstallScopeConfig& install_scope);
    void _filterCompatibilityEnvironmentRow(CompatibilityEnvironmentWidget* row, bool was_visible);
    void _syncWindowsHostPart(const std::vector<GameInstallScopeConfig>& install_scopes);
    void _deferCompatibilityEnvironmentListLayout();
    void _resumeCompatibilityEnvironmentListLayout();

    bool _compatibility_environment_list_layout_deferred = false;
};
