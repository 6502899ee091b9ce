#include "Hushlens/GUI/AddCompatibilityEnvironmentDialog.h"

#include <filesystem>
#include <optional>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "Common/GUI/BoxShadowPushButton.h"
#include "Common/GUI/ConnectedSwitch.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"
#include "Hushlens/Backend/wine_and_proton_manager.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

class AddCompatibilityEnvironmentDialogTest : public orvel_test::ScratchHomeTest
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
    // No runner on the search path or in the applications folder: the runner list holds only what a test puts there.
    AddCompatibilityEnvironmentDialogTest()
        : _path("PATH", (_scratch / "bin").string())
    {
        wine_and_proton_manager::_set_system_applications_folder_for_testing(_scratch / "system-applications");
        UserFolderManager::setName("Orvel Eye Zevarez");
    }
    ~AddCompatibilityEnvironmentDialogTest() override
    {
        UserFolderManager::reset_for_testing();
        wine_and_proton_manager::_set_system_applications_folder_for_testing({});
    }

    QString prefix(const std::string& name, bool drive_c = true, bool user_reg = true) const
    {
        const fs::path folder = _scratch / name;
        fs::create_directories(folder);
        if (drive_c)
            fs::create_directories(folder / "drive_c");
        if (user_reg)
            _scratch.write_file(name + "/user.reg", "WINE REGISTRY Version 2\n");
        return QString::fromStdString(folder.string());
    }
    QString runner_file(const std::string& name, bool executable = true) const
    {
        const fs::path file = _scratch.write_file("runners/" + name, "#!/bin/sh\n");
        fs::permissions(file, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
        return QString::fromStdString(file.string());
    }
    static GameInstallScopeConfig listed(const QString& prefix, const QString& runner,
                                         GameInstallScopeSource source = GameInstallScopeSource::CUSTOM_WINE)
    {
        return GameInstallScopeConfig("id", source, GameInstallScopeTargetType::SHARED, "My Games", "", prefix, "",
                                      runner, "", NPClientInterfaceMode::COMPATIBILITY);
    }
    static QString message(const AddCompatibilityEnvironmentDialog& dialog)
    {
        return dialog._validation_label->isHidden() ? QString() : dialog._validation_label->text();
    }
    static QStringList items(const AddCompatibilityEnvironmentDialog& dialog)
    {
        QStringList texts;
        for (int i = 0; i < dialog._runner_combo->count(); ++i)
            texts.append(dialog._runner_combo->itemText(i));
        return texts;
    }

    // An executable wine below a folder named in Latin-1 bytes, from now on the only one on the search path.
    fs::path runner_below_latin1_folder_on_path()
    {
        const fs::path wine = _scratch.write_file("jos\xe9/bin/wine", "#!/bin/sh\n");
        fs::permissions(wine, fs::perms::owner_all);
        _latin1_path.emplace("PATH", wine.parent_path().string());
        return wine;
    }
    // A valid prefix and the one discovered runner picked.
    void pick_the_discovered_runner(AddCompatibilityEnvironmentDialog& dialog) const
    {
        dialog._location_edit->setText(prefix("pfx"));
        dialog._runner_combo->setCurrentIndex(1);
    }

    orvel_test::ScopedEnv _path;
    std::optional<orvel_test::ScopedEnv> _latin1_path;
};

TEST_F(AddCompatibilityEnvironmentDialogTest, AddModeOpensDisabledAndAcceptsAPrefixWithoutARunner)
{
    AddCompatibilityEnvironmentDialog dialog;
    EXPECT_EQ(dialog._save_button->text(), "Add");
    EXPECT_FALSE(dialog._save_button->isEnabled());
    EXPECT_EQ(message(dialog), "");
    EXPECT_EQ(items(dialog), QStringList{"No runner selected"});
    EXPECT_EQ(dialog.npclientMode(), NPClientInterfaceMode::OPTIMIZED);
    EXPECT_NE(dialog._name_row, nullptr);
    EXPECT_TRUE(dialog._location_browse_button->isEnabled());
    dialog._location_edit->setText(prefix("pfx"));
    EXPECT_TRUE(dialog._save_button->isEnabled());
    EXPECT_EQ(message(dialog), "");
}

TEST_F(AddCompatibilityEnvironmentDialogTest, EditModeNeedsARunner)
{
    AddCompatibilityEnvironmentDialog dialog(nullptr, listed(prefix("pfx"), ""));
    EXPECT_EQ(dialog._save_button->text(), "Save");
    EXPECT_FALSE(dialog._location_browse_button->isEnabled());
    EXPECT_TRUE(dialog._runner_browse_button->isEnabled());
    EXPECT_EQ(dialog.displayName(), "My Games");
    EXPECT_EQ(dialog.npclientMode(), NPClientInterfaceMode::COMPATIBILITY);
    EXPECT_EQ(message(dialog), "Edit this profile to set a valid Wine runner.");
    EXPECT_FALSE(dialog._save_button->isEnabled());
}

struct ValidationCase {
    const char* name;
    const char* location;   // below the scratch folder, "" for none
    const char* runner;     // "" none, "ok", "plain" (not executable), "missing"
    const char* message;
};

class DialogValidationTest : public AddCompatibilityEnvironmentDialogTest,
                             public ::testing::WithParamInterface<ValidationCase> {};

TEST_P(DialogValidationTest, TheFirstProblemInOrderIsShown)
{
    const ValidationCase& c = GetParam();
    prefix("good");
    prefix("no_drive_c", false, true);
    prefix("no_user_reg", true, false);
    AddCompatibilityEnvironmentDialog dialog;
    const std::string runner = c.runner;
    if (runner == "ok")
        dialog._selectRunnerPath(runner_file("wine"));
    else if (runner == "plain")
        dialog._selectRunnerPath(runner_file("wine", false));
    else if (runner == "missing")
        dialog._selectRunnerPath(QString::fromStdString((_scratch / "runners" / "gone").string()));
    const std::string location = c.location;
    if (!location.empty())
        dialog._location_edit->setText(QString::fromStdString((_scratch / location).string()));
    EXPECT_EQ(message(dialog), QString::fromUtf8(c.message));
    EXPECT_EQ(dialog._save_button->isEnabled(), std::string(c.message).empty() && !location.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, DialogValidationTest, ::testing::Values(
    ValidationCase{"NoLocation", "", "missing", ""},
    ValidationCase{"NotAFolder", "nowhere", "", "The selected location is not a folder."},
    ValidationCase{"NoDriveC", "no_drive_c", "", "The selected location does not look like a Wine prefix: missing drive_c."},
    ValidationCase{"NoUserReg", "no_user_reg", "", "The selected location does not look like a Wine prefix: missing user.reg."},
    ValidationCase{"PrefixBeforeRunner", "no_drive_c", "missing", "The selected location does not look like a Wine prefix: missing drive_c."},
    ValidationCase{"RunnerNotAFile", "good", "missing", "The selected runner is not a file."},
    ValidationCase{"RunnerNotExecutable", "good", "plain", "The selected runner is not executable."},
    ValidationCase{"AllGood", "good", "ok", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AddCompatibilityEnvironmentDialogTest, AKnownLocationIsReportedInItsNormalForm)
{
    const QString known = prefix("known");
    fs::create_directory_symlink(_scratch / "known", _scratch / "link");
    AddCompatibilityEnvironmentDialog dialog(nullptr, std::nullopt, false, {"", known});
    dialog._location_edit->setText(known + "/");
    EXPECT_EQ(message(dialog), "This compatibility environment is already listed.");
    EXPECT_FALSE(dialog._save_button->isEnabled());
    dialog._location_edit->setText(QString::fromStdString((_scratch / "link").string()));
    EXPECT_EQ(message(dialog), "This compatibility environment is already listed.");
    // Letter case counts: another folder name is another environment.
    dialog._location_edit->setText(prefix("KNOWN"));
    EXPECT_EQ(message(dialog), "");
}

TEST_F(AddCompatibilityEnvironmentDialogTest, AChosenRunnerGoesBeforeTheLastListedOne)
{
    AddCompatibilityEnvironmentDialog dialog;
    dialog._selectRunnerPath("/X");
    EXPECT_EQ(items(dialog), (QStringList{"No runner selected", "/X"}));
    dialog._runner_combo->clear();
    dialog._runner_combo->addItem("No runner selected", QString());
    dialog._runner_combo->addItem("A", "/A");
    dialog._selectRunnerPath("/X");
    EXPECT_EQ(items(dialog), (QStringList{"No runner selected", "/X", "A"}));
    dialog._runner_combo->addItem("B", "/B");
    dialog._runner_combo->addItem("C", "/C");
    dialog._runner_combo->removeItem(1);
    dialog._selectRunnerPath("/X");
    EXPECT_EQ(items(dialog), (QStringList{"No runner selected", "A", "B", "/X", "C"}));
    dialog._selectRunnerPath("/Y");
    EXPECT_EQ(items(dialog), (QStringList{"No runner selected", "A", "B", "/X", "/Y", "C"}));
    EXPECT_EQ(dialog.runner(), "/Y");
    // A path already listed is selected, not added again.
    dialog._selectRunnerPath("/A");
    EXPECT_EQ(dialog._runner_combo->count(), 6);
    EXPECT_EQ(dialog.runner(), "/A");
}

TEST_F(AddCompatibilityEnvironmentDialogTest, AStoredRunnerThatIsNotDiscoveredIsListedAndChecked)
{
    const QString gone = QString::fromStdString((_scratch / "gone-wine").string());
    AddCompatibilityEnvironmentDialog dialog(nullptr, listed(prefix("pfx"), gone));
    EXPECT_EQ(items(dialog), (QStringList{"No runner selected", gone}));
    EXPECT_EQ(dialog.runner(), gone);
    EXPECT_EQ(message(dialog), "The selected runner is not a file.");
    EXPECT_FALSE(dialog._save_button->isEnabled());
}

// A runner found below a folder named in Latin-1 bytes is listed as shown, with U+FFFD; its path cannot be stored,
// so picking it says why rather than calling it no file, and the form cannot be confirmed.
TEST_F(AddCompatibilityEnvironmentDialogTest, ARunnerWhosePathIsNotUtf8IsListedAndRefusedWithItsReason)
{
    runner_below_latin1_folder_on_path();
    AddCompatibilityEnvironmentDialog dialog;
    const QString shown = QString::fromStdString((_scratch / "jos\xef\xbf\xbd" / "bin" / "wine").string());
    ASSERT_EQ(items(dialog), (QStringList{"No runner selected", "System wine: wine (" + shown + ")"}));
    pick_the_discovered_runner(dialog);
    EXPECT_EQ(message(dialog),
              "Orvel cannot use this runner: its path is not UTF-8. Rename the folder, or choose another runner: "
                  + QString::fromStdString((_scratch / "jos\\xe9" / "bin" / "wine").string()));
    EXPECT_FALSE(dialog._save_button->isEnabled());
    // The placeholder again: an added environment may go without a runner.
    dialog._runner_combo->setCurrentIndex(0);
    EXPECT_EQ(message(dialog), "");
    EXPECT_TRUE(dialog._save_button->isEnabled());
}

// The dialog sizes itself once, while no message shows: a message that wraps, shown later, still gets its lines.
TEST_F(AddCompatibilityEnvironmentDialogTest, AMessageShownOnceOpenGetsTheRoomOfAllItsLines)
{
    runner_below_latin1_folder_on_path();
    AddCompatibilityEnvironmentDialog dialog;
    dialog.show();
    QCoreApplication::processEvents();
    pick_the_discovered_runner(dialog);
    QCoreApplication::processEvents();
    const QLabel* label = dialog._validation_label;
    ASSERT_GT(label->heightForWidth(label->width()), label->fontMetrics().lineSpacing() * 2) << "not wrapped";
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
}

TEST_F(AddCompatibilityEnvironmentDialogTest, AVanishedPrefixCanOnlyBeCancelledOrRemoved)
{
    AddCompatibilityEnvironmentDialog dialog(nullptr, listed(QString::fromStdString((_scratch / "gone").string()),
                                                             runner_file("wine")), true);
    EXPECT_EQ(message(dialog), "The selected location is not a folder.");
    EXPECT_FALSE(dialog._save_button->isEnabled());
    ASSERT_NE(dialog._remove_button, nullptr);
    dialog._remove_button->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.removeRequested());
}

TEST_F(AddCompatibilityEnvironmentDialogTest, AnEnvironmentThatIsNotCustomHasNoNameRow)
{
    AddCompatibilityEnvironmentDialog dialog(nullptr, listed(prefix("pfx"), runner_file("wine"),
                                                             GameInstallScopeSource::STEAM_PROTON));
    EXPECT_EQ(dialog._name_row, nullptr);
    EXPECT_EQ(dialog._remove_button, nullptr);
    dialog._name_edit->setText("ignored");
    EXPECT_EQ(dialog.displayName(), "");
    EXPECT_EQ(message(dialog), "");
    EXPECT_TRUE(dialog._save_button->isEnabled());
}

TEST_F(AddCompatibilityEnvironmentDialogTest, TheAccessorsTrimTheirFields)
{
    AddCompatibilityEnvironmentDialog dialog;
    dialog._location_edit->setText("  " + prefix("pfx") + " ");
    dialog._name_edit->setText("  My Games  ");
    EXPECT_EQ(dialog.location(), prefix("pfx"));
    EXPECT_EQ(dialog.displayName(), "My Games");
    EXPECT_FALSE(dialog.removeRequested());
    dialog._mode_switch->select(0);
    EXPECT_EQ(dialog.npclientMode(), NPClientInterfaceMode::NOT_INSTALLED);
}

}   // namespace
