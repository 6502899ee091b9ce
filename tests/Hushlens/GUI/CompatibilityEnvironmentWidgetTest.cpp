#include "Hushlens/GUI/CompatibilityEnvironmentWidget.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "Common/GUI/BoxShadowPushButton.h"
#include "Common/GUI/ConnectedSwitch.h"
#include "Common/GUI/ElidedTextLabelWidget.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/SpinnerWidget.h"
#include "Common/GUI/ToolTipCapableWidget.h"
#include "Hushlens/UIStrings.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

using Status = GameInstallScopeReadinessStatus;

const QString REGISTRATION_WARNING =
    "This interface is currently not installed on your system and compatible games will not be able to receive "
    "Immersive Camera controls.";

GameInstallScopeConfig record(Status status, const QString& details = QString(),
                              GameInstallScopeSource source = GameInstallScopeSource::WINE,
                              NPClientInterfaceMode mode = NPClientInterfaceMode::COMPATIBILITY,
                              const QString& id = "wine-1", const QString& label = "My Wine Games")
{
    return GameInstallScopeConfig(id, source, GameInstallScopeTargetType::SHARED, label, "", "/p/" + id, "",
                                  "/usr/bin/wine", "", mode, GameInstallScopeManagedState::MANAGED, status, details);
}

class CompatibilityEnvironmentWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }

    // The drop-down open, so each sub row's visibility is what the row offers.
    std::unique_ptr<CompatibilityEnvironmentWidget> make_row(const GameInstallScopeConfig& scope)
    {
        auto row = std::make_unique<CompatibilityEnvironmentWidget>("<p>Modes.</p>", scope);
        row->resize(540, 48);
        row->show();
        row->setDropChecked(true);
        QCoreApplication::processEvents();
        return row;
    }
    static bool offered(QWidget* sub_row) { return !sub_row->isHidden(); }
    static QWidget* status_page(const CompatibilityEnvironmentWidget& row)
    {
        return row.parts().status_stack->currentWidget();
    }
};

struct ShowCase {
    const char* name;
    Status status;
    const char* details;
    GameInstallScopeSource source;
    const char* page;   // spinner, ready, warning
    bool registration;
    bool install_enabled;
    bool warning_box;
    bool edit_button;
};

class RowShowsItsRecordTest : public CompatibilityEnvironmentWidgetTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(RowShowsItsRecordTest, AsTheReadinessTableSays)
{
    const ShowCase& c = GetParam();
    const auto row = make_row(record(Status::READY));
    row->updateInstallScope(record(c.status, c.details, c.source));
    const auto& parts = row->parts();
    QWidget* expected_page = std::string(c.page) == "spinner" ? static_cast<QWidget*>(parts.configuring_indicator)
                             : std::string(c.page) == "ready" ? static_cast<QWidget*>(parts.ready_icon)
                                                              : static_cast<QWidget*>(parts.warning_icon);
    EXPECT_EQ(status_page(*row), expected_page);
    EXPECT_EQ(parts.configuring_indicator->timer().isActive(), std::string(c.page) == "spinner");
    EXPECT_EQ(offered(parts.registration_row), c.registration);
    EXPECT_EQ(parts.install_button->isEnabled(), c.install_enabled);
    EXPECT_EQ(offered(parts.warning_box), c.warning_box);
    EXPECT_EQ(!parts.edit_button->isHidden(), c.edit_button);
    EXPECT_TRUE(offered(parts.mode_row));
}

const auto WINE = GameInstallScopeSource::WINE;
const auto CUSTOM = GameInstallScopeSource::CUSTOM_WINE;

INSTANTIATE_TEST_SUITE_P(Cases, RowShowsItsRecordTest, ::testing::Values(
    ShowCase{"ReadyPlain", Status::READY, "", WINE, "ready", false, true, false, false},
    ShowCase{"ReadyWithDetails", Status::READY, "late warning", WINE, "ready", false, true, true, false},
    ShowCase{"ConfiguringPlain", Status::CONFIGURING, "", WINE, "spinner", false, false, false, false},
    ShowCase{"ConfiguringWithDetails", Status::CONFIGURING, "failed before", WINE, "spinner", true, false, true, false},
    ShowCase{"MissingRunnerOfAnyKind", Status::MISSING_RUNNER, "", WINE, "warning", false, true, true, true},
    ShowCase{"MissingRunnerWithDetails", Status::MISSING_RUNNER, "no wine", WINE, "warning", false, true, true, true},
    ShowCase{"NeedsSetup", Status::NEEDS_SETUP, "", WINE, "warning", true, true, true, false},
    ShowCase{"SetupDiffers", Status::SETUP_DIFFERS, "x", WINE, "warning", true, true, true, false},
    ShowCase{"RunningOrLocked", Status::RUNNING_OR_LOCKED, "", WINE, "warning", true, true, true, false},
    ShowCase{"MissingFiles", Status::MISSING_FILES, "", WINE, "warning", true, true, true, false},
    ShowCase{"Unmanaged", Status::UNMANAGED, "", WINE, "warning", true, true, true, false},
    ShowCase{"Unknown", Status::UNKNOWN, "", WINE, "warning", true, true, true, false},
    ShowCase{"CustomReady", Status::READY, "", CUSTOM, "ready", false, true, false, true},
    ShowCase{"CustomNeedsSetup", Status::NEEDS_SETUP, "", CUSTOM, "warning", true, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompatibilityEnvironmentWidgetTest, AConfiguringRecordWithoutDetailsKeepsTheDetailsShownBefore)
{
    const auto row = make_row(record(Status::MISSING_FILES, "drive_c is gone"));
    row->updateInstallScope(record(Status::CONFIGURING));
    EXPECT_EQ(row->installScope(), record(Status::CONFIGURING, "drive_c is gone"));
    EXPECT_EQ(status_page(*row), row->parts().configuring_indicator);
    EXPECT_TRUE(row->parts().configuring_indicator->timer().isActive());
    EXPECT_TRUE(offered(row->parts().registration_row));
    EXPECT_FALSE(row->parts().install_button->isEnabled());
    EXPECT_TRUE(offered(row->parts().warning_box));
    EXPECT_EQ(row->parts().warning_message_label->text(), "drive_c is gone");
}

TEST_F(CompatibilityEnvironmentWidgetTest, NothingIsCarriedOverWithoutEarlierDetailsOrOverOwnDetails)
{
    const auto plain = make_row(record(Status::NEEDS_SETUP));
    plain->updateInstallScope(record(Status::CONFIGURING));
    EXPECT_EQ(plain->installScope(), record(Status::CONFIGURING));
    EXPECT_FALSE(offered(plain->parts().registration_row));
    EXPECT_FALSE(offered(plain->parts().warning_box));

    const auto own = make_row(record(Status::MISSING_FILES, "old"));
    own->updateInstallScope(record(Status::CONFIGURING, "new"));
    EXPECT_EQ(own->installScope().readiness_error_details(), "new");

    const auto other_status = make_row(record(Status::MISSING_FILES, "old"));
    other_status->updateInstallScope(record(Status::NEEDS_SETUP));
    EXPECT_EQ(other_status->installScope().readiness_error_details(), "");
    EXPECT_EQ(other_status->parts().warning_message_label->text(), REGISTRATION_WARNING);
}

TEST_F(CompatibilityEnvironmentWidgetTest, AModeChangeShowsConfiguringBeforeItIsReported)
{
    const auto row = make_row(record(Status::MISSING_RUNNER, "no runner"));
    ASSERT_FALSE(row->parts().edit_button->isHidden());
    std::vector<std::pair<QString, NPClientInterfaceMode>> reported;
    bool configuring_when_reported = false;
    bool spinner_when_reported = false;
    bool edit_hidden_when_reported = false;
    QObject::connect(row.get(), &CompatibilityEnvironmentWidget::modeChanged, [&](const QString& id, NPClientInterfaceMode mode) {
        reported.emplace_back(id, mode);
        configuring_when_reported = row->installScope().readiness_status() == Status::CONFIGURING;
        spinner_when_reported = status_page(*row) == row->parts().configuring_indicator;
        edit_hidden_when_reported = row->parts().edit_button->isHidden();
    });
    row->parts().mode_switch->select(2);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], std::make_pair(QString("wine-1"), NPClientInterfaceMode::OPTIMIZED));
    EXPECT_TRUE(configuring_when_reported);
    EXPECT_TRUE(spinner_when_reported);
    EXPECT_TRUE(edit_hidden_when_reported);
    EXPECT_EQ(row->installScope(), record(Status::CONFIGURING, "", WINE, NPClientInterfaceMode::OPTIMIZED));
    EXPECT_EQ(row->parts().mode_label->text(), "Optimized");
    EXPECT_FALSE(offered(row->parts().warning_box));
    EXPECT_FALSE(row->parts().install_button->isEnabled());
}

TEST_F(CompatibilityEnvironmentWidgetTest, ARecordSetsTheSwitchWithoutReportingAModeChange)
{
    const auto row = make_row(record(Status::READY, "", WINE, NPClientInterfaceMode::OPTIMIZED));
    EXPECT_EQ(row->parts().mode_switch->selectedId(), 2);
    EXPECT_EQ(row->parts().mode_label->text(), "Optimized");
    EXPECT_EQ(row->installScope().readiness_status(), Status::READY);   // no change was reported while building
    QSignalSpy changes(row.get(), &CompatibilityEnvironmentWidget::modeChanged);
    row->updateInstallScope(record(Status::READY, "", WINE, NPClientInterfaceMode::NOT_INSTALLED));
    EXPECT_EQ(row->parts().mode_switch->selectedId(), 0);
    EXPECT_EQ(row->parts().mode_label->text(), "Not Installed");
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(CompatibilityEnvironmentWidgetTest, ClicksCarryTheIdOfTheRecordShownNow)
{
    const auto row = make_row(record(Status::NEEDS_SETUP, "", CUSTOM));
    row->updateInstallScope(record(Status::NEEDS_SETUP, "", CUSTOM, NPClientInterfaceMode::COMPATIBILITY, "wine-2",
                                   "Renamed"));
    EXPECT_EQ(row->parts().compact_row->titleLabel()->text(), "Renamed");
    QSignalSpy installs(row.get(), &CompatibilityEnvironmentWidget::installRequested);
    QSignalSpy edits(row.get(), &CompatibilityEnvironmentWidget::editRequested);
    row->parts().install_button->click();
    ASSERT_EQ(installs.count(), 1);
    EXPECT_EQ(installs[0][0].toString(), "wine-2");
    EXPECT_EQ(edits.count(), 0);
    row->parts().edit_button->click();
    ASSERT_EQ(edits.count(), 1);
    EXPECT_EQ(edits[0][0].toString(), "wine-2");
    EXPECT_EQ(installs.count(), 1);
}

struct FilterCase {
    const char* name;
    const char* filter;
    bool matches;
};

class RowFilterTest : public CompatibilityEnvironmentWidgetTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(RowFilterTest, MatchesAContiguousPartOfTheLabelInAnyCase)
{
    const auto row = make_row(record(Status::READY));
    EXPECT_EQ(row->matchesFilter(QString::fromUtf8(GetParam().filter)), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(Cases, RowFilterTest, ::testing::Values(
    FilterCase{"Empty", "", true},
    FilterCase{"Blanks", "   ", true},
    FilterCase{"UpperWithBlanks", "  WINE  ", true},
    FilterCase{"TwoWordsInOrder", "wine games", true},
    FilterCase{"TwoWordsSwapped", "games wine", false},
    FilterCase{"PathIsNotSearched", "/p/", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompatibilityEnvironmentWidgetTest, TheWarningTextIsTheDetailsOrTheRegistrationWarning)
{
    const auto row = make_row(record(Status::NEEDS_SETUP, "wine reg add failed (rc=1): busy"));
    EXPECT_EQ(row->parts().warning_message_label->text(), "wine reg add failed (rc=1): busy");
    row->updateInstallScope(record(Status::NEEDS_SETUP));
    EXPECT_EQ(row->parts().warning_message_label->text(), REGISTRATION_WARNING);
}

TEST_F(CompatibilityEnvironmentWidgetTest, HoverTextsOfTheModeRowAndTheWarningsLeaveAsTheRowsOwn)
{
    CompatibilityEnvironmentWidget row("", record(Status::NEEDS_SETUP));
    QSignalSpy hover(&row, &CompatibilityEnvironmentWidget::toolTipNeedsUpdate);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(row.parts().mode_row, &enter);
    QCoreApplication::sendEvent(row.parts().warning_box, &enter);
    QCoreApplication::sendEvent(row.parts().warning_icon, &leave);
    QCoreApplication::sendEvent(row.parts().edit_button, &enter);
    ASSERT_EQ(hover.count(), 3);
    EXPECT_EQ(hover[0][0].toString(), "Head Tracking Device Emulation Driver");
    // Without a description of the modes the warning sentence stands alone.
    EXPECT_EQ(hover[0][1].toString(), "Warning: Driver installation takes 30-60 seconds per environment and can fail in "
                                      "an active environment. This means the game or game launcher can't be running.");
    EXPECT_EQ(hover[1][0].toString(), "Could Not Configure Driver");
    EXPECT_EQ(hover[2][0].toString(), "");
    EXPECT_EQ(hover[2][1].toString(), "");
}

TEST_F(CompatibilityEnvironmentWidgetTest, BothMarksShareOneNameAndTheDropDownButtonComesLast)
{
    CompatibilityEnvironmentWidget row("", record(Status::READY));
    EXPECT_EQ(row.parts().ready_icon->objectName(), "CompatibilityEnvironmentStatusIcon");
    EXPECT_EQ(row.parts().warning_icon->objectName(), "CompatibilityEnvironmentStatusIcon");
    QLayout* compact = row.parts().compact_row->layout();
    auto* last = compact->itemAt(compact->count() - 1)->widget();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->objectName(), "DropdownButton");
    EXPECT_EQ(row.parts().edit_button->window(), &row);
    EXPECT_EQ(row.parts().warning_box->parentWidget(), &row);
}

}   // namespace
