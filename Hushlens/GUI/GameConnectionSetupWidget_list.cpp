// The panel's environment list: rows by stable id, the search filter, the empty and refresh states, the overlay and
// the add and edit dialogs.
#include "Hushlens/GUI/GameConnectionSetupWidget.h"

#include <algorithm>
#include <exception>
#include <memory>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/ToolTipCapableWidget.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/GUI/AddCompatibilityEnvironmentDialog.h"
#include "Hushlens/GUI/CompatibilityEnvironmentWidget.h"

namespace {

// Runner discovery runs while the dialog is built; when it throws the dialog does not open.
template <class Build>
std::unique_ptr<AddCompatibilityEnvironmentDialog> _dialogOrNone(const char* opener, Build build)
{
    try {
        return build();
    } catch (const std::exception& error) {
        Logger::logw(QString("GameConnectionSetupWidget.") + opener + ": the dialog could not be built:", error.what());
    } catch (...) {
        Logger::logw(QString("GameConnectionSetupWidget.") + opener + ": the dialog could not be built");
    }
    return nullptr;
}

}   // namespace

CompatibilityEnvironmentWidget* GameConnectionSetupWidget::_rowOf(const QString& install_scope_id) const
{
    return _compatibility_environment_widget_of_id.value(install_scope_id, nullptr);
}

void GameConnectionSetupWidget::_syncCompatibilityEnvironmentRows(const std::vector<GameInstallScopeConfig>& install_scopes)
{
    QSet<QString> desired;
    for (const GameInstallScopeConfig& install_scope : install_scopes) {
        if (install_scope.source() != GameInstallScopeSource::WINDOWS)
            desired.insert(install_scope.stable_id());
    }
    // Released through the event loop: the row may be the sender of the signal that led here.
    auto vanished = std::stable_partition(_compatibility_environment_widgets_by_id.begin(),
                                          _compatibility_environment_widgets_by_id.end(),
                                          [&](const auto& entry) { return desired.contains(entry.first); });
    for (auto it = vanished; it != _compatibility_environment_widgets_by_id.end(); ++it) {
        _compatibility_environment_widget_of_id.remove(it->first);
        _compatibility_environment_scroll_layout->removeWidget(it->second);
        it->second->hide();
        it->second->deleteLater();
    }
    _compatibility_environment_widgets_by_id.erase(vanished, _compatibility_environment_widgets_by_id.end());

    for (const GameInstallScopeConfig& install_scope : install_scopes) {
        if (install_scope.source() == GameInstallScopeSource::WINDOWS)
            continue;
        if (CompatibilityEnvironmentWidget* row = _rowOf(install_scope.stable_id()))
            row->updateInstallScope(install_scope);
        else
            _addCompatibilityEnvironmentRow(install_scope);
    }
    _filterCompatibilityEnvironments(_compatibility_environments_search->text());
}

// A record that is not the host's: only its own row changes, or enters on top when new.
void GameConnectionSetupWidget::_syncCompatibilityEnvironmentRow(const GameInstallScopeConfig& install_scope)
{
    CompatibilityEnvironmentWidget* row = _rowOf(install_scope.stable_id());
    const bool was_visible = row != nullptr && !row->isHidden();
    if (row != nullptr)
        row->updateInstallScope(install_scope);
    else
        row = _addCompatibilityEnvironmentRow(install_scope);
    _filterCompatibilityEnvironmentRow(row, was_visible);
}

CompatibilityEnvironmentWidget* GameConnectionSetupWidget::_addCompatibilityEnvironmentRow(
    const GameInstallScopeConfig& install_scope)
{
    // Built in a window of its own and moved in whole by the layout: the row reparents its parts while it is
    // built, and each widget that leaves a window walks that window's entire focus chain, every other row's too.
    auto* row = new CompatibilityEnvironmentWidget(_npclient_interface_tooltip_description, install_scope, nullptr);
    connect(row, &CompatibilityEnvironmentWidget::modeChanged, this,
            &GameConnectionSetupWidget::installScopeModeChanged);
    connect(row, &CompatibilityEnvironmentWidget::installRequested, this,
            &GameConnectionSetupWidget::installScopeInstallRequested);
    connect(row, &CompatibilityEnvironmentWidget::editRequested, this,
            &GameConnectionSetupWidget::_openEditCompatibilityEnvironmentDialog);
    connect(row, &CompatibilityEnvironmentWidget::toolTipNeedsUpdate, this,
            &GameConnectionSetupWidget::toolTipNeedsUpdate);
    _compatibility_environment_widgets_by_id.emplace_back(install_scope.stable_id(), row);
    _compatibility_environment_widget_of_id.insert(install_scope.stable_id(), row);
    // The newest row goes on top; nothing sorts the list.
    _compatibility_environment_scroll_layout->insertWidget(0, row);
    return row;
}

// A row shown into the list on screen lays out every row at once: a burst of records is laid out once, on the next
// turn of the event loop, before the list is painted again.
void GameConnectionSetupWidget::_deferCompatibilityEnvironmentListLayout()
{
    if (_compatibility_environment_list_layout_deferred)
        return;
    _compatibility_environment_list_layout_deferred = true;
    _compatibility_environment_scroll_layout->setEnabled(false);
    QMetaObject::invokeMethod(this, &GameConnectionSetupWidget::_resumeCompatibilityEnvironmentListLayout,
                              Qt::QueuedConnection);
}

void GameConnectionSetupWidget::_resumeCompatibilityEnvironmentListLayout()
{
    if (!_compatibility_environment_list_layout_deferred)
        return;
    _compatibility_environment_list_layout_deferred = false;
    _compatibility_environment_scroll_layout->setEnabled(true);
    _compatibility_environment_scroll_layout->invalidate();
    _compatibility_environment_scroll_layout->activate();
    _refreshLayoutGeometry();
}

void GameConnectionSetupWidget::_filterCompatibilityEnvironments(const QString& text)
{
    const bool group_visible = _compatibilityEnvironmentGroupShouldShowContent();
    int visible_count = 0;
    for (const auto& [row_id, row] : _compatibility_environment_widgets_by_id) {
        const bool visible = group_visible && row->matchesFilter(text);
        row->setVisible(visible);
        if (visible)
            ++visible_count;
    }
    _last_row_filter_pass = RowFilterPass{text, group_visible, visible_count};
    _syncCompatibilityEnvironmentEmptyState(visible_count == 0);
    _refreshLayoutGeometry();
}

// Every other row still shows what the last pass gave it, unless the filter or the group changed since.
void GameConnectionSetupWidget::_filterCompatibilityEnvironmentRow(CompatibilityEnvironmentWidget* row,
                                                                   bool was_visible)
{
    const QString text = _compatibility_environments_search->text();
    const bool group_visible = _compatibilityEnvironmentGroupShouldShowContent();
    if (!_last_row_filter_pass || _last_row_filter_pass->text != text ||
        _last_row_filter_pass->group_visible != group_visible) {
        _filterCompatibilityEnvironments(text);
        return;
    }
    const bool visible = group_visible && row->matchesFilter(text);
    row->setVisible(visible);
    _last_row_filter_pass->visible_rows += int(visible) - int(was_visible);
    _syncCompatibilityEnvironmentEmptyState(_last_row_filter_pass->visible_rows == 0);
}

void GameConnectionSetupWidget::_setCompatibilityEnvironmentRowsVisible(bool visible)
{
    if (visible) {
        _filterCompatibilityEnvironments(_compatibility_environments_search->text());
        return;
    }
    for (const auto& [row_id, row] : _compatibility_environment_widgets_by_id)
        row->hide();
    _last_row_filter_pass.reset();
    _compatibility_environment_empty_row_widget->hide();
    _compatibility_environment_refresh_row_widget->hide();
    _compatibility_environment_refresh_overlay_label->hide();
}

void GameConnectionSetupWidget::_syncCompatibilityEnvironmentEmptyState(bool empty)
{
    const bool refreshing = _compatibility_environments_refresh_in_progress;
    const bool shown = _compatibilityEnvironmentGroupShouldShowContent();
    _compatibility_environment_empty_row_widget->setVisible(empty && !refreshing && shown);
    _compatibility_environment_refresh_row_widget->setVisible(empty && refreshing && shown);
}

void GameConnectionSetupWidget::_syncCompatibilityEnvironmentRefreshOverlay()
{
    const bool visible =
        _compatibility_environments_refresh_in_progress && _compatibilityEnvironmentGroupShouldShowContent();
    _compatibility_environment_refresh_overlay_label->setVisible(visible);
    if (!visible)
        return;
    _compatibility_environment_refresh_overlay_label->setGeometry(
        _compatibility_environment_scroll_area->viewport()->rect());
    _compatibility_environment_refresh_overlay_label->raise();
}

void GameConnectionSetupWidget::_refreshLayoutGeometry()
{
    updateGeometry();
    if (layout() != nullptr)
        layout()->invalidate();
    adjustSize();
}

bool GameConnectionSetupWidget::_compatibilityEnvironmentGroupShouldShowContent() const
{
    // The group's own flag: filtering works the same before the panel is first shown.
    return !_compatibility_environment_group_widget->isHidden();
}

QStringList GameConnectionSetupWidget::_knownCompatibilityEnvironmentPrefixPaths(
    const QString& excluding_install_scope_id) const
{
    QStringList paths;
    for (const auto& [install_scope_id, install_scope] : _install_scopes_by_id) {
        if (install_scope_id != excluding_install_scope_id && !install_scope.prefix_or_bottle_path().isEmpty())
            paths.append(install_scope.prefix_or_bottle_path());
    }
    return paths;
}

void GameConnectionSetupWidget::_openAddCompatibilityEnvironmentDialog()
{
    const auto dialog = _dialogOrNone("_openAddCompatibilityEnvironmentDialog", [this] {
        return std::make_unique<AddCompatibilityEnvironmentDialog>(this, std::nullopt, false,
                                                                   _knownCompatibilityEnvironmentPrefixPaths());
    });
    if (!dialog || _run_dialog(*dialog) != QDialog::Accepted)
        return;
    if (dialog->location().isEmpty())
        return;
    emit compatibilityEnvironmentAddRequested(dialog->location(), dialog->displayName(), dialog->runner(),
                                              QVariant::fromValue(dialog->npclientMode()));
}

void GameConnectionSetupWidget::_openEditCompatibilityEnvironmentDialog(const QString& install_scope_id)
{
    const std::optional<GameInstallScopeConfig> install_scope = installScope(install_scope_id);
    if (!install_scope)
        return;
    // The id is captured now: queued updates may remove the row while the dialog runs.
    const QString edited_id = install_scope_id;
    const auto dialog = _dialogOrNone("_openEditCompatibilityEnvironmentDialog", [&] {
        return std::make_unique<AddCompatibilityEnvironmentDialog>(
            this, install_scope, install_scope->source() == GameInstallScopeSource::CUSTOM_WINE,
            _knownCompatibilityEnvironmentPrefixPaths(edited_id));
    });
    if (!dialog || _run_dialog(*dialog) != QDialog::Accepted)
        return;
    if (dialog->removeRequested()) {
        emit installScopeRemoveRequested(edited_id);
        return;
    }
    emit installScopeRunnerChanged(edited_id, dialog->displayName(), dialog->runner(), dialog->npclientMode());
}
