#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "Common/GUI/Utils/ApplicationFont.h"
#include "Hushlens/Variant/Tandel/GUI/SoftwareUpdateReleaseNotesDialog.h"
#include "tests/support/GlyphFamilies.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

class SoftwareUpdateReleaseNotesDialogTest : public ::testing::Test
{
protected:
    SoftwareUpdateReleaseNotesDialogTest()
    {
        SoftwareUpdateReleaseNotesDialog::set_link_opener_for_testing([this](const QUrl& url) { opened.push_back(url); });
    }
    ~SoftwareUpdateReleaseNotesDialogTest() override { SoftwareUpdateReleaseNotesDialog::set_link_opener_for_testing({}); }

    std::vector<QUrl> opened;
};

TEST_F(SoftwareUpdateReleaseNotesDialogTest, InstalledNotesSayWhichVersionInTheFooterNotTheTitle)
{
    SoftwareUpdateReleaseNotesDialog plain("1.2.3", "<p>Notes</p>");
    EXPECT_EQ(plain._release_notes_context_label, nullptr);
    EXPECT_EQ(plain.windowTitle(), "Release Notes");

    SoftwareUpdateReleaseNotesDialog installed("1.2.3", "<p>Notes</p>", nullptr, true);
    ASSERT_NE(installed._release_notes_context_label, nullptr);
    EXPECT_EQ(installed._release_notes_context_label->text(), "Version 1.2.3 installed successfully.");
    EXPECT_EQ(installed.windowTitle(), "Release Notes");
    EXPECT_EQ(installed._release_notes_browser->toPlainText(), "Notes");
}

TEST_F(SoftwareUpdateReleaseNotesDialogTest, OnlyHttpsAndMailtoLinksLeaveAndTheDocumentStays)
{
    SoftwareUpdateReleaseNotesDialog dialog("2.7.1", "<p>Start</p><a href='https://orvel.example/n'>n</a>");
    const QString before = dialog._release_notes_browser->toHtml();
    for (const char* link : {"https://orvel.example/n", "mailto:help@orvel.example", "http://orvel.example/n",
                             "file:///etc/passwd", "orvel://x", "relative/page.html", "#section"})
        emit dialog._release_notes_browser->anchorClicked(QUrl(link));
    ASSERT_EQ(opened.size(), 2U);
    EXPECT_EQ(opened[0], QUrl("https://orvel.example/n"));
    EXPECT_EQ(opened[1], QUrl("mailto:help@orvel.example"));
    EXPECT_EQ(dialog._release_notes_browser->toHtml(), before);
    EXPECT_FALSE(dialog._release_notes_browser->openLinks());
}

TEST_F(SoftwareUpdateReleaseNotesDialogTest, LinksTakeTheAccentColour)
{
    SoftwareUpdateReleaseNotesDialog dialog("2.7.1", "<a href='https://orvel.example'>x</a>");
    EXPECT_EQ(dialog._release_notes_browser->document()->defaultStyleSheet(), "a { color: #7B61FF; }");
    EXPECT_TRUE(dialog._release_notes_browser->toHtml().contains("#7b61ff", Qt::CaseInsensitive));
}

TEST_F(SoftwareUpdateReleaseNotesDialogTest, NotesLoadNoLocalFileTheyName)
{
    orvel_test::ScratchFolder scratch;
    const auto secret = scratch.write_file("secret.css", "p { color: red; }");
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(secret.string()));
    SoftwareUpdateReleaseNotesDialog dialog(
        "2.7.1", "<link rel='stylesheet' href='" + url.toString() + "'><img src='" + url.toString() + "'><p>x</p>");
    QTextDocument* document = dialog._release_notes_browser->document();
    // An empty placeholder, never an invalid value that Qt would answer by opening the name itself.
    const QVariant sheet = document->resource(QTextDocument::StyleSheetResource, url);
    ASSERT_TRUE(sheet.isValid());
    EXPECT_EQ(sheet.toString(), "");
    const QVariant image = document->resource(QTextDocument::ImageResource, url);
    ASSERT_TRUE(image.isValid());
    EXPECT_EQ(image.value<QImage>().size(), QSize(1, 1));
    EXPECT_EQ(SoftwareUpdateReleaseNotesDialog::loadResource(QTextDocument::UserResource, url).toByteArray(), "");
    const QVariant own = document->resource(QTextDocument::ImageResource, QUrl("qrc:/Icons/icon_right_arrow.svg"));
    ASSERT_TRUE(own.isValid());
    EXPECT_GT(own.value<QImage>().width(), 1);
}

// What the notes name, made in a scratch folder; an empty path when the kind cannot be made here.
struct ForeignFileCase {
    const char* name;
    std::function<bool(const fs::path&)> make;
};

// Counts the opens of one file through inotify; a FIFO's opener is let through by a writer that closes at once.
class OpenWatch
{
public:
    explicit OpenWatch(const fs::path& file)
        : _file(file)
        , _fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        EXPECT_GE(::inotify_add_watch(_fd, file.parent_path().c_str(), IN_OPEN), 0);
        struct stat info {};
        if (::stat(file.c_str(), &info) == 0 && S_ISFIFO(info.st_mode))
            _writer = std::thread([this] {
                const int fd = ::open(_file.c_str(), O_WRONLY | O_CLOEXEC);   // waits for a reader
                if (fd >= 0)
                    ::close(fd);
            });
    }
    ~OpenWatch()
    {
        if (_writer.joinable()) {
            // Our own reader releases a writer that nobody else let through.
            const int fd = ::open(_file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            _writer.join();
            if (fd >= 0)
                ::close(fd);
        }
        ::close(_fd);
    }
    int opens()
    {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t size; (size = ::read(_fd, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && _file.filename() == event->name)
                    ++_opens;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return _opens;
    }

private:
    fs::path _file;
    int _fd;
    int _opens = 0;
    std::thread _writer;
};

class ReleaseNotesForeignFileTest : public SoftwareUpdateReleaseNotesDialogTest,
                                    public ::testing::WithParamInterface<ForeignFileCase> {};

// The notes are shown, laid out and painted as the user sees them; no file they name is ever opened.
TEST_P(ReleaseNotesForeignFileTest, ShowingAndPaintingOpensNothingTheNotesName)
{
    orvel_test::ScratchFolder scratch;
    const fs::path file = scratch.path() / "picture.png";
    if (!GetParam().make(file))
        GTEST_SKIP() << "cannot make a " << GetParam().name << " here";
    OpenWatch watch(file);
    const QString path = QString::fromStdString(file.string());
    const QString url = QUrl::fromLocalFile(path).toString();
    SoftwareUpdateReleaseNotesDialog dialog(
        "2.7.1", "<p>New</p><img src='" + path + "' width='40' height='40'><img src='" + url
                     + "'><link rel='stylesheet' href='" + url + "'><p style='background-image: url(" + url
                     + ")'>more</p>");
    dialog.resize(500, 400);
    dialog.show();
    QApplication::processEvents();
    const QPixmap painted = dialog.grab();
    dialog._release_notes_browser->viewport()->grab();
    QApplication::processEvents();
    EXPECT_FALSE(painted.isNull());
    EXPECT_EQ(watch.opens(), 0);
    EXPECT_TRUE(dialog._release_notes_browser->toPlainText().contains("New"));
}

INSTANTIATE_TEST_SUITE_P(Cases, ReleaseNotesForeignFileTest, ::testing::Values(
    ForeignFileCase{"Fifo", [](const fs::path& file) { return ::mkfifo(file.c_str(), 0600) == 0; }},
    ForeignFileCase{"LargeFile",
                    [](const fs::path& file) {
                        std::ofstream(file) << "\x89PNG\r\n\x1a\n";
                        fs::resize_file(file, std::uintmax_t(1) << 30);   // sparse
                        return true;
                    }},
    ForeignFileCase{"DeviceNode",
                    [](const fs::path& file) { return ::mknod(file.c_str(), S_IFCHR | 0600, ::makedev(1, 5)) == 0; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Notes as the release tool renders them: their body rule names a family of its own, which the emoji font is not.
TEST_F(SoftwareUpdateReleaseNotesDialogTest, EmojiInTheNotesDrawFromTheEmojiFont)
{
    const QString emoji = QString::fromLatin1(ApplicationFont::EMOJI_FAMILY).toLower();
    if (!QFontDatabase::families().contains(ApplicationFont::EMOJI_FAMILY))
        GTEST_SKIP() << "no " << ApplicationFont::EMOJI_FAMILY << " here";
    SoftwareUpdateReleaseNotesDialog dialog(
        "2.7.1", QString::fromUtf8("<html><head><style>body { font-family: sans-serif; font-size: 14px; }</style>"
                                   "</head><body><ul><li>\xE2\x9C\x85\xF0\x9F\x94\x92\xF0\x9F\x94\x8D</li>"
                                   "<li>Fixed</li></ul></body></html>"));

    const std::vector<QStringList> blocks = orvel_test::glyph_families(*dialog._release_notes_browser->document());
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0], QStringList{emoji});
    ASSERT_FALSE(blocks[1].isEmpty());
    EXPECT_FALSE(blocks[1].contains(emoji));
}

TEST_F(SoftwareUpdateReleaseNotesDialogTest, EmptyNotesKeepTheWindowWhole)
{
    SoftwareUpdateReleaseNotesDialog dialog("2.7.1", "");
    EXPECT_TRUE(dialog._release_notes_browser->toPlainText().isEmpty());
    EXPECT_EQ(dialog.windowTitle(), "Release Notes");
}

}   // namespace
