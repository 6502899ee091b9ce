#pragma once
#include <map>
#include <vector>

#include <QString>
#include <QStringList>

#include "Common/GUI/DroppableRowBoxWidgetGroupWidget.h"
#include "Hushlens/GUI/APIDefinitions.h"

class BoxShadowPushButton;
class ConnectedSwitch;
class QLabel;
class QStackedWidget;
class QSvgWidget;
class RowBoxWidget;
class SpinnerWidget;
class ToolTipCapableQFrame;
class ToolTipCapableQToolButton;
class ToolTipCapableRowBoxWidget;
class ToolTipCapableSvgWidget;

// The three positions of every driver-mode switch. Positions and modes convert only through the two maps; a value
// outside them has no position and no mode.
const std::vector<QString>& NPCLIENT_MODE_LABELS();   // untranslated texts, in switch order
const std::map<int, NPClientInterfaceMode>& NPCLIENT_MODE_INDEX_TO_MODE();
const std::map<NPClientInterfaceMode, int>& NPCLIENT_MODE_TO_INDEX();
QStringList translatedNpclientModeLabels();

// One compatibility environment of the game interface list: name, driver mode, status mark and edit button on the
// main line; the mode switch, the install row and the warning box behind the drop-down. It shows its install-scope
// record and reports the user's requests with the record's stable id; a mode change shows the environment as
// being configured until the next record arrives. GUI thread only.
class CompatibilityEnvironmentWidget : public DroppableRowBoxWidgetGroupWidget
{
    Q_OBJECT

public:
    CompatibilityEnvironmentWidget(const QString& npclient_interface_tooltip_description,
                                   const GameInstallScopeConfig& install_scope, QWidget* parent = nullptr);

    // Takes the record whole (the list hands only records of this row's id); emits nothing.
    void updateInstallScope(const GameInstallScopeConfig& install_scope);
    // Case-insensitive substring of the label; an empty or blank filter matches.
    bool matchesFilter(const QString& text) const;

    const GameInstallScopeConfig& installScope() const { return _install_scope; }
    NPClientInterfaceMode mode() const { return _mode; }

    static QString _modeLabel(NPClientInterfaceMode mode);
    static QString _registrationWarningText(const GameInstallScopeConfig& install_scope);

signals:
    void modeChanged(const QString& install_scope_id, NPClientInterfaceMode mode);
    void installRequested(const QString& install_scope_id);
    void editRequested(const QString& install_scope_id);
    void toolTipNeedsUpdate(const QString& title, const QString& description);

public:
    // The widgets the readiness rules drive; built before the group base takes them in.
    struct Parts {
        QLabel* mode_label = nullptr;
        QStackedWidget* status_stack = nullptr;
        SpinnerWidget* configuring_indicator = nullptr;
        QSvgWidget* ready_icon = nullptr;
        ToolTipCapableSvgWidget* warning_icon = nullptr;
        ToolTipCapableQToolButton* edit_button = nullptr;
        RowBoxWidget* compact_row = nullptr;
        ConnectedSwitch* mode_switch = nullptr;
        ToolTipCapableRowBoxWidget* mode_row = nullptr;
        BoxShadowPushButton* install_button = nullptr;
        RowBoxWidget* registration_row = nullptr;
        QLabel* warning_message_label = nullptr;
        ToolTipCapableQFrame* warning_box = nullptr;
    };

    const Parts& parts() const { return _parts; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CompatibilityEnvironmentWidget(Parts parts, const GameInstallScopeConfig& install_scope, QWidget* parent);
    static Parts _buildParts(const QString& npclient_interface_tooltip_description,
                             const GameInstallScopeConfig& install_scope, QWidget* parent);
    static ToolTipCapableQFrame* _buildRegistrationWarningBox(const GameInstallScopeConfig& install_scope,
                                                              QWidget* parent, Parts& parts);

    void _onModeChanged(int index);
    void _syncStatusIcon();
    void _syncAttentionWidgets();
    void _syncWarningText();
    void _forwardToolTipUpdate(const QString& title, const QString& description);

    bool _isReady() const;
    bool _isConfiguring() const;
    bool _isConfiguringWithWarningDetails() const;
    bool _isMisconfigured() const;
    bool _isMissingRunner() const;
    bool _canEditRunner() const;

    GameInstallScopeConfig _install_scope;
    NPClientInterfaceMode _mode;
    Parts _parts;
};
