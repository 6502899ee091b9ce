#include "Hushlens/GUI/GameConnectionSetupWidget.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "Common/GUI/BoxShadowPushButton.h"
#include "Common/GUI/ConnectedSwitch.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/SimpleInfoBoxWidget.h"
#include "Common/GUI/ToolTipCapableWidget.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Hushlens/GUI/AddCompatibilityEnvironmentDialog.h"
#include "Hushlens/GUI/CompatibilityEnvironmentWidget.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"
#include "tests/support/QtPrinters.h"
#include "Hushlens/Backend/wine_and_proton_manager.h"
#include "tests/support/ScratchFolder.h"

namespace {

using Source = GameInstallScopeSource;
using Status = GameInstallScopeReadinessStatus;

GameInstallScopeConfig scope(const QString& id, Source source = Source::WINE, const QString& prefix = QString(),
                             Status status = Status::NEEDS_SETUP, const QString& label = QString())
{
    return GameInstallScopeConfig(id, source, GameInstallScopeTargetType::SHARED, label.isEmpty() ? id : label, "",
                                  prefix.isNull() ? "/p/" + id : prefix, "", "/usr/bin/wine", "",
                                  NPClientInterfaceMode::COMPATIBILITY, GameInstallScopeManagedState::MANAGED, status);
}

GameInstallScopeConfig host_scope(const QString& id = "windows-system")
{
    return scope(id, Source::WINDOWS, "", Status::READY, "This computer");
}

class GameConnectionSetupWidgetTest : public orvel_test::ScratchHomeTest
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
    GameConnectionSetupWidgetTest()
        : _path("PATH", (_scratch / "bin").string())
    {
        wine_and_proton_manager::_set_system_applications_folder_for_testing(_scratch / "system-applications");
        UserFolderManager::setName("Orvel Eye Zevarez");
        panel = std::make_unique<GameConnectionSetupWidget>();
        panel->resize(600, 500);
    }
    ~GameConnectionSetupWidgetTest() override
    {
        panel.reset();
        GameConnectionSetupWidget::setSystemNameForTesting("");
        UserFolderManager::reset_for_testing();
        wine_and_proton_manager::_set_system_applications_folder_for_testing({});
    }

    // Row ids from the top of the list down.
    std::vector<QString> rows_top_down() const
    {
        std::vector<QString> ids;
        QVBoxLayout* layout = panel->_compatibility_environment_scroll_layout;
        for (int i = 0; i < layout->count(); ++i) {
            if (auto* row = qobject_cast<CompatibilityEnvironmentWidget*>(layout->itemAt(i)->widget()))
                ids.push_back(row->installScope().stable_id());
        }
        return ids;
    }
    bool shown(QWidget* widget) const { return !widget->isHidden(); }
    QLabel* overlay() const { return panel->_compatibility_environment_refresh_overlay_label; }
    RowBoxWidget* empty_row() const { return panel->_compatibility_environment_empty_row_widget; }
    RowBoxWidget* refresh_row() const { return panel->_compatibility_environment_refresh_row_widget; }

    orvel_test::ScopedEnv _path;
    std::unique_ptr<GameConnectionSetupWidget> panel;
};

TEST_F(GameConnectionSetupWidgetTest, ANewPanelHasNoRowsAndShowsTheEmptyRow)
{
    EXPECT_TRUE(panel->installScopes().empty());
    EXPECT_TRUE(rows_top_down().empty());
    EXPECT_TRUE(shown(empty_row()));
    EXPECT_FALSE(shown(refresh_row()));
    EXPECT_FALSE(shown(overlay()));
    EXPECT_EQ(panel->windowsNPClientInterfaceMode(), NPClientInterfaceMode::OPTIMIZED);
    EXPECT_EQ(panel->_compatibility_environments_refresh_button->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(panel->_compatibility_environments_add_button->text(), "");
}

TEST_F(GameConnectionSetupWidgetTest, NewRowsEnterAtTheTopAndKnownRowsKeepTheirPlace)
{
    panel->updateGameConnectionMethods({scope("A"), scope("B"), scope("C")});
    EXPECT_EQ(rows_top_down(), (std::vector<QString>{"C", "B", "A"}));
    panel->updateGameConnectionMethods({scope("A"), scope("B"), scope("C"), scope("D")});
    EXPECT_EQ(rows_top_down(), (std::vector<QString>{"D", "C", "B", "A"}));
    panel->updateGameConnectionMethods({scope("D"), scope("B"), scope("A"), scope("C")});
    EXPECT_EQ(rows_top_down(), (std::vector<QString>{"D", "C", "B", "A"}));
    // The state rows and the stretch stay below every row.
    QVBoxLayout* layout = panel->_compatibility_environment_scroll_layout;
    EXPECT_EQ(layout->indexOf(refresh_row()), 4);
    EXPECT_EQ(layout->indexOf(empty_row()), 5);
}

TEST_F(GameConnectionSetupWidgetTest, TheHostRecordNeverGetsARow)
{
    panel->updateGameConnectionMethods({host_scope()});
    EXPECT_TRUE(rows_top_down().empty());
    EXPECT_TRUE(shown(empty_row()));
    EXPECT_TRUE(panel->installScope("windows-system").has_value());
}

TEST_F(GameConnectionSetupWidgetTest, AVanishedIdLeavesTheLayoutAtOnceAndIsDeletedLater)
{
    panel->updateGameConnectionMethods({scope("A"), scope("B")});
    QPointer<CompatibilityEnvironmentWidget> a = panel->_rowOf("A");
    ASSERT_TRUE(a);
    panel->updateGameConnectionMethods({scope("B")});
    EXPECT_EQ(rows_top_down(), std::vector<QString>{"B"});
    EXPECT_EQ(panel->_rowOf("A"), nullptr);
    EXPECT_TRUE(a);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(a);
}

TEST_F(GameConnectionSetupWidgetTest, AnUpdateWithoutNewIdsUpdatesTheRowsInPlace)
{
    panel->updateGameConnectionMethods({scope("A")});
    CompatibilityEnvironmentWidget* row = panel->_rowOf("A");
    panel->updateGameConnectionMethodScope(scope("A", Source::WINE, "/p/A", Status::READY));
    EXPECT_EQ(panel->_rowOf("A"), row);
    EXPECT_EQ(row->installScope().readiness_status(), Status::READY);
}

TEST_F(GameConnectionSetupWidgetTest, ASearchWithoutMatchesShowsTheEmptyRowUntilItIsCleared)
{
    panel->updateGameConnectionMethods({scope("a", Source::WINE, "", Status::READY, "My Wine Games"),
                                        scope("b", Source::LUTRIS, "", Status::READY, "Lutris: Elite")});
    panel->_compatibility_environments_search->setText("lutris");
    EXPECT_FALSE(shown(panel->_rowOf("a")));
    EXPECT_TRUE(shown(panel->_rowOf("b")));
    EXPECT_FALSE(shown(empty_row()));
    panel->_compatibility_environments_search->setText("proton");
    EXPECT_FALSE(shown(panel->_rowOf("b")));
    EXPECT_TRUE(shown(empty_row()));
    panel->_compatibility_environments_search->setText("");
    EXPECT_TRUE(shown(panel->_rowOf("a")));
    EXPECT_TRUE(shown(panel->_rowOf("b")));
    EXPECT_FALSE(shown(empty_row()));
}

TEST_F(GameConnectionSetupWidgetTest, ARefreshShowsTheRefreshRowOnlyWithoutRowsAndTheOverlayOverTheViewport)
{
    panel->show();
    panel->setGameConnectionMethodsRefreshInProgress(true);
    EXPECT_TRUE(shown(refresh_row()));
    EXPECT_FALSE(shown(empty_row()));
    EXPECT_TRUE(shown(overlay()));
    EXPECT_FALSE(panel->_compatibility_environments_refresh_button->isEnabled());
    EXPECT_FALSE(panel->_compatibility_environments_add_button->isEnabled());

    panel->updateGameConnectionMethods({scope("A")});
    EXPECT_FALSE(shown(refresh_row()));
    EXPECT_FALSE(shown(empty_row()));
    EXPECT_TRUE(shown(overlay()));
    QWidget* viewport = panel->_compatibility_environment_scroll_area->viewport();
    EXPECT_EQ(overlay()->geometry(), viewport->rect());

    panel->resize(620, 520);
    QCoreApplication::processEvents();
    EXPECT_EQ(overlay()->geometry(), viewport->rect());

    panel->setGameConnectionMethodsRefreshInProgress(false);
    EXPECT_FALSE(shown(overlay()));
    EXPECT_TRUE(panel->_compatibility_environments_refresh_button->isEnabled());
    EXPECT_TRUE(panel->_compatibility_environments_add_button->isEnabled());
}

TEST_F(GameConnectionSetupWidgetTest, TheRefreshFlagFitsTheOverlayOnceMoreFromTheEventLoop)
{
    panel->show();
    panel->setGameConnectionMethodsRefreshInProgress(true);
    overlay()->setGeometry(0, 0, 1, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(overlay()->geometry(), panel->_compatibility_environment_scroll_area->viewport()->rect());
}

TEST_F(GameConnectionSetupWidgetTest, AHiddenGroupKeepsEveryListStateHidden)
{
    panel->updateGameConnectionMethods({scope("A")});
    panel->_compatibility_environment_group_widget->hide();
    panel->setGameConnectionMethodsRefreshInProgress(true);
    panel->_filterCompatibilityEnvironments("");
    EXPECT_FALSE(shown(panel->_rowOf("A")));
    EXPECT_FALSE(shown(empty_row()));
    EXPECT_FALSE(shown(refresh_row()));
    EXPECT_FALSE(shown(overlay()));
}

TEST_F(GameConnectionSetupWidgetTest, RowsCanBeHiddenTogetherAndBroughtBackFiltered)
{
    panel->updateGameConnectionMethods({scope("A")});
    panel->setGameConnectionMethodsRefreshInProgress(true);
    panel->_setCompatibilityEnvironmentRowsVisible(false);
    EXPECT_FALSE(shown(panel->_rowOf("A")));
    EXPECT_FALSE(shown(empty_row()));
    EXPECT_FALSE(shown(refresh_row()));
    EXPECT_FALSE(shown(overlay()));
    panel->_setCompatibilityEnvironmentRowsVisible(true);
    EXPECT_TRUE(shown(panel->_rowOf("A")));
}

TEST_F(GameConnectionSetupWidgetTest, RowRequestsAndHoverTextsLeaveAsThePanelsSignals)
{
    panel->updateGameConnectionMethods({scope("A")});
    QSignalSpy modes(panel.get(), &GameConnectionSetupWidget::installScopeModeChanged);
    QSignalSpy installs(panel.get(), &GameConnectionSetupWidget::installScopeInstallRequested);
    panel->_rowOf("A")->parts().mode_switch->select(0);
    panel->_rowOf("A")->parts().install_button->setEnabled(true);
    panel->_rowOf("A")->parts().install_button->click();
    ASSERT_EQ(modes.count(), 1);
    EXPECT_EQ(modes[0][0].toString(), "A");
    EXPECT_EQ(modes[0][1].value<NPClientInterfaceMode>(), NPClientInterfaceMode::NOT_INSTALLED);
    ASSERT_EQ(installs.count(), 1);
    EXPECT_EQ(installs[0][0].toString(), "A");
}

TEST_F(GameConnectionSetupWidgetTest, TheRefreshButtonAsksOnceAndChangesNothingItself)
{
    QSignalSpy refreshes(panel.get(), &GameConnectionSetupWidget::installScopesRefreshRequested);
    panel->_compatibility_environments_refresh_button->click();
    EXPECT_EQ(refreshes.count(), 1);
    EXPECT_FALSE(panel->refreshInProgress());
}

TEST_F(GameConnectionSetupWidgetTest, AFullUpdateKeepsTheLastRecordOfAnIdAtItsFirstPlace)
{
    panel->updateGameConnectionMethods({scope("x", Source::WINE, "", Status::NEEDS_SETUP, "first"), scope("y"),
                                        scope("x", Source::WINE, "", Status::READY, "last")});
    const auto stored = panel->installScopes();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].user_facing_label(), "last");
    EXPECT_EQ(panel->_rowOf("x")->installScope().user_facing_label(), "last");
    panel->updateGameConnectionMethods({});
    EXPECT_FALSE(panel->installScope("x").has_value());
}

TEST_F(GameConnectionSetupWidgetTest, ASingleRecordUnderANewIdGoesLastAndGetsARow)
{
    panel->updateGameConnectionMethods({scope("a")});
    panel->updateGameConnectionMethodScope(scope("b"));
    const auto stored = panel->installScopes();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1].stable_id(), "b");
    EXPECT_EQ(rows_top_down(), (std::vector<QString>{"b", "a"}));
}

// The install-scope worker posts one record per environment; a library of Proton games has hundreds.
TEST_F(GameConnectionSetupWidgetTest, ManyRecordsArrivingOneByOneKeepOrderFilterAndUpdates)
{
    const int count = 1000;
    std::vector<QString> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(QString("env-%1").arg(i, 4, 10, QChar('0')));
    panel->_compatibility_environments_search->setText("env-099");
    for (const QString& id : ids)
        panel->updateGameConnectionMethodScope(scope(id));
    panel->updateGameConnectionMethodScope(host_scope());

    const std::vector<QString> newest_on_top(ids.rbegin(), ids.rend());
    EXPECT_EQ(rows_top_down(), newest_on_top);
    const auto stored = panel->installScopes();
    ASSERT_EQ(stored.size(), size_t(count + 1));
    EXPECT_EQ(stored.front().stable_id(), "env-0000");
    EXPECT_EQ(stored[count - 1].stable_id(), "env-0999");
    const auto shown_ids = [&] {
        std::vector<QString> visible;
        for (const QString& id : rows_top_down()) {
            if (shown(panel->_rowOf(id)))
                visible.push_back(id);
        }
        return visible;
    };
    // The search typed before the records came applies to each arriving row.
    EXPECT_EQ(shown_ids().size(), 10u);
    EXPECT_FALSE(shown(empty_row()));
    panel->_compatibility_environments_search->setText("env-05");
    EXPECT_EQ(shown_ids().size(), 100u);
    EXPECT_EQ(shown_ids().front(), "env-0599");
    panel->_compatibility_environments_search->setText("nothing");
    EXPECT_TRUE(shown_ids().empty());
    EXPECT_TRUE(shown(empty_row()));
    panel->updateGameConnectionMethodScope(
        scope("env-0500", Source::WINE, "/p/env-0500", Status::READY, "nothing here"));
    EXPECT_EQ(shown_ids(), std::vector<QString>{"env-0500"});
    EXPECT_FALSE(shown(empty_row()));
    panel->updateGameConnectionMethodScope(scope("env-0500"));
    EXPECT_TRUE(shown(empty_row()));
    panel->_compatibility_environments_search->setText("");
    EXPECT_EQ(shown_ids().size(), size_t(count));

    // A changed record changes its row in place, and no other.
    CompatibilityEnvironmentWidget* changed = panel->_rowOf("env-0500");
    panel->updateGameConnectionMethodScope(scope("env-0500", Source::WINE, "/p/env-0500", Status::READY, "renamed"));
    EXPECT_EQ(panel->_rowOf("env-0500"), changed);
    EXPECT_EQ(changed->installScope().readiness_status(), Status::READY);
    EXPECT_EQ(changed->installScope().user_facing_label(), "renamed");
    EXPECT_EQ(panel->_rowOf("env-0499")->installScope().readiness_status(), Status::NEEDS_SETUP);
    EXPECT_EQ(panel->_rowOf("env-0501")->installScope().readiness_status(), Status::NEEDS_SETUP);
    EXPECT_EQ(rows_top_down(), newest_on_top);
    EXPECT_EQ(panel->installScopes()[500].user_facing_label(), "renamed");

    // A record missing from the next full list takes its row along.
    std::vector<GameInstallScopeConfig> without_one = panel->installScopes();
    without_one.erase(without_one.begin() + 300);
    panel->updateGameConnectionMethods(without_one);
    std::vector<QString> expected = newest_on_top;
    std::erase(expected, QString("env-0300"));
    EXPECT_EQ(rows_top_down(), expected);
    EXPECT_EQ(panel->_rowOf("env-0300"), nullptr);
    EXPECT_FALSE(panel->installScope("env-0300").has_value());
    panel->updateGameConnectionMethodScope(scope("env-0300"));
    EXPECT_EQ(rows_top_down().front(), "env-0300");
    EXPECT_EQ(panel->installScopes().back().stable_id(), "env-0300");
}

// Rows hidden together, or a filter applied by hand, come back to the search's filter with the next record.
TEST_F(GameConnectionSetupWidgetTest, ARecordBringsEveryRowBackToTheSearchFilter)
{
    panel->updateGameConnectionMethods({scope("a"), scope("b")});
    panel->_setCompatibilityEnvironmentRowsVisible(false);
    panel->updateGameConnectionMethodScope(scope("c"));
    EXPECT_TRUE(shown(panel->_rowOf("a")));
    EXPECT_TRUE(shown(panel->_rowOf("b")));
    panel->_compatibility_environments_search->setText("b");
    panel->_filterCompatibilityEnvironments("");
    panel->updateGameConnectionMethodScope(scope("a"));
    EXPECT_FALSE(shown(panel->_rowOf("a")));
    EXPECT_TRUE(shown(panel->_rowOf("b")));
    EXPECT_FALSE(shown(panel->_rowOf("c")));
}

// A mode the user picked shows as being configured until that environment's own next record.
TEST_F(GameConnectionSetupWidgetTest, AnotherEnvironmentsRecordLeavesAPickedModeConfiguring)
{
    panel->updateGameConnectionMethods({scope("a"), scope("b")});
    panel->_rowOf("a")->parts().mode_switch->select(2);
    ASSERT_EQ(panel->_rowOf("a")->installScope().readiness_status(), Status::CONFIGURING);
    panel->updateGameConnectionMethodScope(scope("b", Source::WINE, "/p/b", Status::READY));
    EXPECT_EQ(panel->_rowOf("a")->installScope().readiness_status(), Status::CONFIGURING);
    EXPECT_EQ(panel->_rowOf("a")->mode(), NPClientInterfaceMode::OPTIMIZED);
    panel->updateGameConnectionMethodScope(scope("a", Source::WINE, "/p/a", Status::READY));
    EXPECT_EQ(panel->_rowOf("a")->installScope().readiness_status(), Status::READY);
}

TEST_F(GameConnectionSetupWidgetTest, OnLinuxTheHostPartStaysHiddenWhateverArrives)
{
    GameConnectionSetupWidget::setSystemNameForTesting("Linux");
    panel->updateGameConnectionMethods({host_scope(), scope("A")});
    panel->updateGameConnectionMethodScope(host_scope());
    EXPECT_FALSE(shown(panel->_npclient_interface_row_widget));
    EXPECT_FALSE(shown(panel->_npclient_registration_row_widget));
    EXPECT_FALSE(shown(panel->_npclient_registration_warning_box));
    EXPECT_TRUE(shown(panel->_compatibility_environment_group_widget));
}

TEST_F(GameConnectionSetupWidgetTest, OnWindowsTheHostPartFollowsTheFirstHostRecord)
{
    GameConnectionSetupWidget::setSystemNameForTesting("Windows");
    GameInstallScopeConfig host = host_scope().with_readiness_status(Status::NEEDS_SETUP)
                                      .with_npclient_interface_mode(NPClientInterfaceMode::COMPATIBILITY);
    panel->updateGameConnectionMethods({host, scope("A")});
    EXPECT_TRUE(shown(panel->_npclient_interface_row_widget));
    EXPECT_TRUE(shown(panel->_npclient_registration_row_widget));
    EXPECT_TRUE(shown(panel->_npclient_registration_warning_box));
    EXPECT_EQ(panel->windowsNPClientInterfaceMode(), NPClientInterfaceMode::COMPATIBILITY);
    panel->updateGameConnectionMethodScope(host.with_readiness_status(Status::READY));
    EXPECT_FALSE(shown(panel->_npclient_registration_row_widget));
    panel->updateGameConnectionMethods({scope("A")});
    EXPECT_FALSE(shown(panel->_npclient_interface_row_widget));
}

TEST_F(GameConnectionSetupWidgetTest, TheHostSwitchAndButtonAskForTheFirstHostRecordOnly)
{
    QSignalSpy modes(panel.get(), &GameConnectionSetupWidget::installScopeModeChanged);
    QSignalSpy installs(panel.get(), &GameConnectionSetupWidget::installScopeInstallRequested);
    panel->_npclient_mode_switch->select(0);
    panel->_npclient_install_button->click();
    EXPECT_EQ(modes.count(), 0);
    EXPECT_EQ(installs.count(), 0);

    panel->updateGameConnectionMethods({scope("A"), host_scope("host-1"), host_scope("host-2")});
    panel->_npclient_mode_switch->select(1);
    panel->_npclient_install_button->click();
    ASSERT_EQ(modes.count(), 1);
    EXPECT_EQ(modes[0][0].toString(), "host-1");
    EXPECT_EQ(modes[0][1].value<NPClientInterfaceMode>(), NPClientInterfaceMode::COMPATIBILITY);
    ASSERT_EQ(installs.count(), 1);
    EXPECT_EQ(installs[0][0].toString(), "host-1");

    panel->setWindowsNPClientInterfaceMode(NPClientInterfaceMode::NOT_INSTALLED);
    EXPECT_EQ(modes.count(), 1);
    EXPECT_EQ(panel->windowsNPClientInterfaceMode(), NPClientInterfaceMode::NOT_INSTALLED);
}

TEST_F(GameConnectionSetupWidgetTest, KnownPrefixPathsIncludeEveryFolderExceptTheEditedOne)
{
    panel->updateGameConnectionMethods({scope("a", Source::WINE, "/x"), host_scope(), scope("b", Source::WINE, "/x"),
                                        scope("c", Source::CUSTOM_WINE, "/y")});
    EXPECT_EQ(panel->_knownCompatibilityEnvironmentPrefixPaths(), (QStringList{"/x", "/x", "/y"}));
    EXPECT_EQ(panel->_knownCompatibilityEnvironmentPrefixPaths("c"), (QStringList{"/x", "/x"}));
}

TEST_F(GameConnectionSetupWidgetTest, AnAcceptedAddDialogAsksOnlyWithALocation)
{
    QSignalSpy adds(panel.get(), &GameConnectionSetupWidget::compatibilityEnvironmentAddRequested);
    QString typed_location;
    panel->_run_dialog = [&](QDialog& dialog) {
        auto& form = static_cast<AddCompatibilityEnvironmentDialog&>(dialog);
        EXPECT_EQ(form._remove_button, nullptr);
        form._location_edit->setText(typed_location);
        form._name_edit->setText(" Mine ");
        form._mode_switch->select(1);
        return int(QDialog::Accepted);
    };
    panel->_compatibility_environments_add_button->click();
    EXPECT_EQ(adds.count(), 0);
    typed_location = "/home/me/pfx";
    panel->_compatibility_environments_add_button->click();
    ASSERT_EQ(adds.count(), 1);
    EXPECT_EQ(adds[0][0].toString(), "/home/me/pfx");
    EXPECT_EQ(adds[0][1].toString(), "Mine");
    EXPECT_EQ(adds[0][2].toString(), "");
    EXPECT_EQ(adds[0][3].value<QVariant>().value<NPClientInterfaceMode>(), NPClientInterfaceMode::COMPATIBILITY);

    panel->_run_dialog = [](QDialog&) { return int(QDialog::Rejected); };
    panel->_compatibility_environments_add_button->click();
    EXPECT_EQ(adds.count(), 1);
}

TEST_F(GameConnectionSetupWidgetTest, TheEditDialogOfACustomEnvironmentCanRemoveIt)
{
    panel->updateGameConnectionMethods({scope("c", Source::CUSTOM_WINE, "/y")});
    QSignalSpy removes(panel.get(), &GameConnectionSetupWidget::installScopeRemoveRequested);
    QSignalSpy runners(panel.get(), &GameConnectionSetupWidget::installScopeRunnerChanged);
    panel->_run_dialog = [](QDialog& dialog) {
        auto& form = static_cast<AddCompatibilityEnvironmentDialog&>(dialog);
        EXPECT_NE(form._remove_button, nullptr);
        form._remove_button->click();
        return dialog.result();
    };
    panel->_rowOf("c")->parts().edit_button->click();
    ASSERT_EQ(removes.count(), 1);
    EXPECT_EQ(removes[0][0].toString(), "c");
    EXPECT_EQ(runners.count(), 0);
}

TEST_F(GameConnectionSetupWidgetTest, TheEditDialogOfAnotherEnvironmentChangesItsRunner)
{
    panel->updateGameConnectionMethods({scope("w", Source::WINE, "/w", Status::MISSING_RUNNER)});
    QSignalSpy removes(panel.get(), &GameConnectionSetupWidget::installScopeRemoveRequested);
    QSignalSpy runners(panel.get(), &GameConnectionSetupWidget::installScopeRunnerChanged);
    QStringList known;
    panel->_run_dialog = [&](QDialog& dialog) {
        auto& form = static_cast<AddCompatibilityEnvironmentDialog&>(dialog);
        EXPECT_EQ(form._remove_button, nullptr);
        EXPECT_EQ(form._name_row, nullptr);
        form._mode_switch->select(2);
        return int(QDialog::Accepted);
    };
    panel->_rowOf("w")->parts().edit_button->click();
    EXPECT_EQ(removes.count(), 0);
    ASSERT_EQ(runners.count(), 1);
    EXPECT_EQ(runners[0][0].toString(), "w");
    EXPECT_EQ(runners[0][1].toString(), "");
    EXPECT_EQ(runners[0][2].toString(), "/usr/bin/wine");
    EXPECT_EQ(runners[0][3].value<NPClientInterfaceMode>(), NPClientInterfaceMode::OPTIMIZED);
}

TEST_F(GameConnectionSetupWidgetTest, AnEditRequestForAnUnknownIdOpensNothing)
{
    bool opened = false;
    panel->_run_dialog = [&](QDialog&) {
        opened = true;
        return int(QDialog::Accepted);
    };
    panel->_openEditCompatibilityEnvironmentDialog("nobody");
    EXPECT_FALSE(opened);
}

// Runner discovery reads the user folder; without one it throws, and the opener logs and opens nothing.
TEST_F(GameConnectionSetupWidgetTest, ADialogWhoseRunnerDiscoveryFailsDoesNotOpen)
{
    UserFolderManager::reset_for_testing();
    bool opened = false;
    panel->_run_dialog = [&](QDialog&) {
        opened = true;
        return int(QDialog::Accepted);
    };
    QSignalSpy adds(panel.get(), &GameConnectionSetupWidget::compatibilityEnvironmentAddRequested);
    panel->_openAddCompatibilityEnvironmentDialog();
    EXPECT_FALSE(opened);
    EXPECT_EQ(adds.count(), 0);
}

// ---- the panel as the user sees it in the page column, with the style sheet -------------------------------------

// The list's frame is the page column's width, and the search field leaves room for its two buttons.
TEST_F(GameConnectionSetupWidgetTest, InThePageColumnTheListFrameAndSearchFieldStayInsideTheirRows)
{
    panel->resize(560, 600);
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    QWidget* group = panel->_compatibility_environment_group_widget;
    EXPECT_EQ(group->width(), 560);
    EXPECT_TRUE(panel->rect().contains(group->geometry())) << ::testing::PrintToString(group->geometry());

    QLineEdit* search = panel->_compatibility_environments_search;
    QWidget* controls = search->parentWidget();
    EXPECT_EQ(search->size(), QSize(468 + 6, 28)) << "468 x 28 drawn, with its 6 px right margin";
    for (QWidget* item : {static_cast<QWidget*>(search), static_cast<QWidget*>(panel->_compatibility_environments_refresh_button),
                          static_cast<QWidget*>(panel->_compatibility_environments_add_button)})
        EXPECT_TRUE(controls->rect().contains(item->geometry())) << item->objectName().toStdString();
    EXPECT_FALSE(search->geometry().intersects(panel->_compatibility_environments_refresh_button->geometry()));
}

// An open row's sub rows stay inside the row when the list's scroll bar appears beside them.
TEST_F(GameConnectionSetupWidgetTest, AnOpenRowKeepsItsSubRowsBesideTheScrollBar)
{
    panel->resize(560, 600);
    panel->updateGameConnectionMethods({scope("A"), scope("B"), scope("C"), scope("D")});
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    CompatibilityEnvironmentWidget* row = panel->_rowOf("A");
    row->setDropChecked(true);
    QCoreApplication::processEvents();   // the queued toggle
    row->animation->setCurrentTime(row->animation->duration());
    QCoreApplication::processEvents();   // the list and its scroll bar follow
    ASSERT_TRUE(panel->_compatibility_environment_scroll_area->verticalScrollBar()->isVisible());

    int shown_sub_rows = 0;
    for (QWidget* child : row->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible())
            continue;
        ++shown_sub_rows;
        EXPECT_TRUE(row->rect().contains(child->geometry()))
            << child->metaObject()->className() << " " << child->objectName().toStdString() << " at "
            << child->geometry().x() << "," << child->geometry().y() << " " << child->width() << " wide in a "
            << row->width() << " px row";
    }
    EXPECT_GE(shown_sub_rows, 3);
}

// Records that arrive while the list is on screen stand newest first, one under the other at the list's width, and a
// row the search hides takes no room, once the event loop has turned.
TEST_F(GameConnectionSetupWidgetTest, RowsArrivingOnScreenStackNewestFirstWithoutGaps)
{
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    panel->_compatibility_environments_search->setText("keep");
    for (const char* id : {"a", "b", "c"})
        panel->updateGameConnectionMethodScope(
            scope(id, Source::WINE, QString(), Status::NEEDS_SETUP, QString(id) == "b" ? "other b" : QString("keep ") + id));
    QCoreApplication::processEvents();

    CompatibilityEnvironmentWidget* a = panel->_rowOf("a");
    CompatibilityEnvironmentWidget* c = panel->_rowOf("c");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(panel->_rowOf("b")->isHidden());
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(c->isVisible());
    const QRect content = panel->_compatibility_environment_scroll_content->rect().marginsRemoved(QMargins(2, 2, 2, 2));
    EXPECT_EQ(c->geometry(), QRect(content.left(), content.top(), content.width(), c->sizeHint().height()));
    EXPECT_EQ(a->geometry(), QRect(content.left(), c->geometry().bottom() + 1, content.width(), a->sizeHint().height()));
}

}   // namespace

namespace {

class GameConnectionSetupKeyboardTest : public GameConnectionSetupWidgetTest,
                                        public ::testing::WithParamInterface<Qt::Key>
{
};

// A keyboard user who moves onto an environment's control must see it: the list scrolls to it.
TEST_P(GameConnectionSetupKeyboardTest, MovingTheFocusOntoARowsControlScrollsItIntoView)
{
    std::vector<GameInstallScopeConfig> scopes;
    for (int i = 0; i < 12; ++i)
        scopes.push_back(scope(QString("env-%1").arg(i)));
    panel->updateGameConnectionMethods(scopes);
    // Opened, each row shows its install button: none is set up yet.
    for (int i = 0; i < 12; ++i)
        panel->_rowOf(QString("env-%1").arg(i))->setDropChecked(true);
    panel->show();
    panel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    QScrollArea* area = panel->_compatibility_environment_scroll_area;
    // The rows open animated.
    QTest::qWait(600);
    ASSERT_GT(area->verticalScrollBar()->maximum(), 0);
    QWidget* first = panel->nextInFocusChain();
    while (first != panel.get() && (first->focusPolicy() & Qt::TabFocus) != Qt::TabFocus)
        first = first->nextInFocusChain();
    first->setFocus(Qt::TabFocusReason);
    int seen = 0;
    for (int press = 0; press < 12; ++press) {
        QTest::keyClick(QApplication::focusWidget(), GetParam(),
                        GetParam() == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr || !area->widget()->isAncestorOf(focused))
            continue;
        ++seen;
        const QRect shown(focused->mapTo(area->viewport(), QPoint(0, 0)), focused->size());
        EXPECT_TRUE(area->viewport()->rect().intersects(shown))
            << focused->metaObject()->className() << " has the focus at y " << shown.top() << " outside a view of "
            << area->viewport()->height();
    }
    EXPECT_GT(seen, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, GameConnectionSetupKeyboardTest, ::testing::Values(Qt::Key_Tab, Qt::Key_Backtab),
                         [](const auto& info) { return info.param == Qt::Key_Tab ? "Tab" : "Backtab"; });

}   // namespace
