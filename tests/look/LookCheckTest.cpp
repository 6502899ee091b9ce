// Every gallery page as a user sees it: shown on an X server with the real style sheet and fonts, then read after
// its first paint. A page fails for a widget cut by its parent, siblings drawn over each other, a text character
// drawn as a box, a button showing nothing, or a default light fill in a dark window.
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <gtest/gtest.h>

#include "tests/look/LookRules.h"
#include "tests/native/corvane/input/xvfb/XvfbServer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"

namespace {

// On an idle machine; both grow with the load, as the gallery's start and first paint do.
constexpr auto PAGE_TIMEOUT = std::chrono::seconds(30);
constexpr auto LIST_TIMEOUT = std::chrono::seconds(30);

std::vector<std::string> _galleryPages()
{
    orvel_test::ChildOptions options;
    options.timeout = orvel_test::load_scaled(LIST_TIMEOUT);
    const auto listed = orvel_test::run_child(WIDGET_GALLERY, {"--list-pages"}, options);
    std::vector<std::string> pages;
    for (const QString& page : QString::fromStdString(listed.out).split('\n', Qt::SkipEmptyParts))
        pages.push_back(page.toStdString());
    return pages;
}

// One X server for the whole program, with room for the largest window.
XvfbServer& _server()
{
    static XvfbServer server("1920x1080x24");
    return server;
}

class LookCheckTest : public ::testing::TestWithParam<std::string> {};

TEST_P(LookCheckTest, PageLooksAsDrawn)
{
    ASSERT_TRUE(_server().running()) << "Xvfb did not start";
    const QString page = QString::fromStdString(GetParam());
    orvel_test::ScratchFolder scratch;
    const std::string file = (scratch / "look.json").string();
    orvel_test::ChildOptions options;
    options.timeout = orvel_test::load_scaled(PAGE_TIMEOUT);
    options.environment["QT_QPA_PLATFORM"] = "xcb";
    options.environment["DISPLAY"] = _server().display;
    options.environment["HOME"] = scratch.path().string();
    options.environment["XDG_CONFIG_HOME"] = (scratch / "config").string();
    options.environment["XDG_DATA_HOME"] = (scratch / "data").string();
    options.environment["XDG_CACHE_HOME"] = (scratch / "cache").string();
    const auto result = orvel_test::run_child(WIDGET_GALLERY, {"--page", GetParam(), "--look", file}, options);
    ASSERT_FALSE(result.timed_out) << "page " << GetParam() << " did not grab within "
                                   << std::chrono::duration_cast<std::chrono::seconds>(options.timeout).count() << " s";
    ASSERT_EQ(result.exit_code, 0) << result.err;

    QJsonParseError error;
    const QJsonDocument facts = QJsonDocument::fromJson(
        QByteArray::fromStdString(orvel_test::ScratchFolder::read_file(file)), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    ASSERT_FALSE(facts.array().isEmpty()) << "no window shown";
    for (const LookFinding& finding : lookFindings(facts)) {
        if (!lookExcepted(page, finding))
            ADD_FAILURE() << "page " << GetParam() << ", " << finding.text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, LookCheckTest, ::testing::ValuesIn(_galleryPages()), [](const auto& info) {
    std::string name = info.param;
    for (char& c : name)
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

TEST(LookCheckPagesTest, TheGalleryListsItsPages)
{
    EXPECT_GT(_galleryPages().size(), 10U);
}

}   // namespace
