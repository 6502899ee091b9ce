#include "Common/Utils/OS/DesktopUrlOpener.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include <QDesktopServices>
#include <QStringList>
#include <QUrl>
#include <gtest/gtest.h>

#include "Common/Utils/OS/process_environment.h"
#include "tests/support/PlantedSearchPath.h"
#include "tests/support/ScratchFolder.h"

namespace {

// How the windows hand an address over: a help or share link, the profiles folder, the release notes' mail link.
enum class Address { WebLink, Folder, ReleaseNotesMailLink };

// Each row its own variable standing for the session bus: what the program found at its start, whether it turned
// the variable off for itself (as App does with a silent bus), and what xdg-open must then see.
struct OpenerCase
{
    const char* name;
    Address address;
    std::optional<std::string> found;
    bool turned_off;
    std::optional<std::string> opener_sees;
};

void PrintTo(const OpenerCase& param, std::ostream* out)
{
    *out << param.name;
}

class DesktopUrlOpenerTest : public ::testing::TestWithParam<OpenerCase>
{
protected:
    void SetUp() override
    {
        // Writes its argument and environment, then moves the file into place: seen whole or not at all.
        const auto opener = _scratch.write_file("bin/xdg-open",
            "#!/bin/sh\n{ printf 'argument=%s\\n' \"$1\"; env; } > \"$0.tmp\" && mv \"$0.tmp\" \"$0.seen\"\n");
        ::chmod(opener.c_str(), 0755);
        const char* search_path = std::getenv("PATH");
        const std::string rest = search_path != nullptr ? search_path : "/usr/bin:/bin";
        _path.emplace("PATH", (_scratch / "bin").string() + ":" + rest);
    }

    // What the fake opener wrote; empty when it did not run within the wait.
    std::string seen() const
    {
        const auto file = _scratch / "bin/xdg-open.seen";
        return orvel_test::ScratchFolder::file_shows(file, "argument=", std::chrono::seconds(10))
                   ? orvel_test::ScratchFolder::read_file(file)
                   : std::string();
    }

    static std::optional<std::string> line_value(const std::string& text, const std::string& name)
    {
        const std::string key = "\n" + name + "=";
        const auto at = ("\n" + text).find(key);
        if (at == std::string::npos)
            return std::nullopt;
        const auto start = at + key.size() - 1;
        return text.substr(start, text.find('\n', start) - start);
    }

    orvel_test::ScratchFolder _scratch;
    std::optional<orvel_test::ScopedEnv> _path;
};

TEST_P(DesktopUrlOpenerTest, TheOpenerGetsTheEnvironmentAsTheProgramFoundIt)
{
    const OpenerCase& param = GetParam();
    const std::string variable = std::string("ORVEL_DESKTOP_URL_OPENER_TEST_") + param.name;
    const orvel_test::ScopedEnv found(variable, param.found);
    if (param.turned_off)
        process_environment::set(variable, "disabled:", true);

    std::filesystem::create_directories(_scratch / "Profiles folder");
    QUrl url;
    std::string argument;
    switch (param.address) {
    case Address::WebLink:
        url = QUrl("https://orvel.example/de/help?from=app&topic=camera");
        argument = "https://orvel.example/de/help?from=app&topic=camera";
        break;
    case Address::Folder:
        url = QUrl::fromLocalFile(QString::fromStdString((_scratch / "Profiles folder").string()));
        argument = "file://" + (_scratch / "Profiles%20folder").string();
        break;
    case Address::ReleaseNotesMailLink:
        url = QUrl("mailto:support@orvel.example?subject=Release%20notes");
        argument = "mailto:support@orvel.example?subject=Release%20notes";
        break;
    }

    const DesktopUrlOpener opener;
    EXPECT_TRUE(QDesktopServices::openUrl(url));
    const std::string text = seen();
    ASSERT_FALSE(text.empty()) << "xdg-open was not started";
    EXPECT_EQ(line_value(text, "argument"), argument);
    EXPECT_EQ(line_value(text, variable), param.opener_sees) << text;
}

INSTANTIATE_TEST_SUITE_P(Cases, DesktopUrlOpenerTest, ::testing::Values(
    OpenerCase{"WebLinkWithTheBusTurnedOff", Address::WebLink, "unix:path=/run/found", true, "unix:path=/run/found"},
    OpenerCase{"WebLinkWithTheBusInUse", Address::WebLink, "unix:path=/run/found", false, "unix:path=/run/found"},
    OpenerCase{"WebLinkWithNoBusFoundAndTurnedOff", Address::WebLink, std::nullopt, true, std::nullopt},
    OpenerCase{"FolderWithTheBusTurnedOff", Address::Folder, "unix:path=/run/found", true, "unix:path=/run/found"},
    OpenerCase{"FolderWithTheBusInUse", Address::Folder, "unix:path=/run/found", false, "unix:path=/run/found"},
    OpenerCase{"ReleaseNotesMailLinkWithTheBusTurnedOff", Address::ReleaseNotesMailLink, "unix:path=/run/found", true,
               "unix:path=/run/found"},
    OpenerCase{"ReleaseNotesMailLinkWithTheBusInUse", Address::ReleaseNotesMailLink, "unix:path=/run/found", false,
               "unix:path=/run/found"}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty or relative PATH entry names the working folder: an opener planted there is never started, by this
// opener or by Qt's (offscreen has none), which would look there too.
class DesktopUrlOpenerPlantedSearchPathTest : public ::testing::TestWithParam<orvel_test::PlantedSearchPathRow>
{
protected:
    void SetUp() override
    {
        // setsid wherever xdg-open is, so that only the opener decides.
        for (const char* folder : {"has", "work", "work/planted"})
            std::filesystem::create_symlink(SETSID, _scratch / folder / "setsid");
    }

    static constexpr const char* SETSID = "/usr/bin/setsid";
    orvel_test::ScratchFolder _scratch;
    // PATH may hold no other program: the shell's own printf writes the file.
    orvel_test::PlantedSearchPath _planted{_scratch, "xdg-open",
                                           "#!/bin/sh\nprintf 'argument=%s\\n' \"$1\" > \"$0.seen\"\n"};
};

TEST_P(DesktopUrlOpenerPlantedSearchPathTest, OnlyAbsoluteFoldersAreSearched)
{
    const orvel_test::ScopedEnv path("PATH", _planted.path_value(GetParam()));
    DesktopUrlOpener opener;
    const QUrl url("https://orvel.example/help");
    // Nothing found: nothing is started, so nothing planted can run either.
    ASSERT_EQ(opener.open(url), GetParam().real_found);
    if (GetParam().real_found) {
        EXPECT_TRUE(orvel_test::ScratchFolder::file_shows(_planted.has() / "xdg-open.seen",
                                                          "argument=https://orvel.example/help",
                                                          std::chrono::seconds(10)));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, DesktopUrlOpenerPlantedSearchPathTest,
                         ::testing::ValuesIn(orvel_test::planted_search_path_rows()),
                         [](const auto& info) { return info.param.name; });

QStringList& _qt_warnings()
{
    static QStringList warnings;
    return warnings;
}

void _keep_warning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        _qt_warnings().append(message);
}

// Without xdg-open the address goes to the platform's own services, which pick an opener of their own (offscreen,
// none: they say so).
TEST(DesktopUrlOpenerFallbackTest, WithoutXdgOpenQtOpensTheAddressItself)
{
    const orvel_test::ScratchFolder scratch;
    std::filesystem::create_directories(scratch / "bin");
    const orvel_test::ScopedEnv path("PATH", (scratch / "bin").string());
    const DesktopUrlOpener opener;
    _qt_warnings().clear();
    const QtMessageHandler previous = qInstallMessageHandler(_keep_warning);
    QDesktopServices::openUrl(QUrl("https://orvel.example/help"));
    qInstallMessageHandler(previous);
    EXPECT_TRUE(_qt_warnings().join('\n').contains("QPlatformServices::openUrl() for 'https://orvel.example/help'"))
        << _qt_warnings().join('\n').toStdString();
}

}   // namespace
