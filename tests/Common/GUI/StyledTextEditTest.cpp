#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Common/GUI/StyledTextEdit.h"
#include "tests/Common/GUI/WidgetEvents.h"

namespace {

struct EmptyCase { const char* name; std::function<void(StyledTextEdit&)> act; bool empty; };
class StyledTextEditEmptyTest : public ::testing::TestWithParam<EmptyCase> {};

TEST_P(StyledTextEditEmptyTest, ReportsWhetherTheDocumentHoldsAnything)
{
    StyledTextEdit edit;
    GetParam().act(edit);
    EXPECT_EQ(edit.isEmpty(), GetParam().empty);
    EXPECT_EQ(edit.property("isEmpty").toBool(), GetParam().empty);
}

INSTANTIATE_TEST_SUITE_P(Contents, StyledTextEditEmptyTest, ::testing::Values(
    EmptyCase{"New", [](StyledTextEdit&) {}, true},
    EmptyCase{"OneCharacter", [](StyledTextEdit& e) { e.setPlainText("x"); }, false},
    EmptyCase{"Space", [](StyledTextEdit& e) { e.setPlainText(" "); }, false},
    EmptyCase{"LineBreak", [](StyledTextEdit& e) { e.setPlainText("\n"); }, false},
    EmptyCase{"Cleared", [](StyledTextEdit& e) { e.setPlainText("x"); e.clear(); }, true},
    EmptyCase{"SetEmpty", [](StyledTextEdit& e) { e.setPlainText("x"); e.setPlainText(""); }, true},
    EmptyCase{"PlaceholderOnly", [](StyledTextEdit& e) { e.setPlaceholderText("Tell us more"); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StyledTextEditTest, WritingThePropertyFails)
{
    StyledTextEdit edit;
    EXPECT_FALSE(edit.setProperty("isEmpty", false));
    EXPECT_TRUE(edit.isEmpty());
    EXPECT_STREQ(edit.metaObject()->className(), "StyledTextEdit");
}

TEST(StyledTextEditTest, AnEmptyStateRuleFollowsTyping)
{
    QWidget form;
    form.setStyleSheet("StyledTextEdit { color: #000000; } StyledTextEdit[isEmpty=true] { color: #808080; }");
    auto* edit = new StyledTextEdit(&form);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    edit->setFocus();
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor("#808080"));
    QTest::keyClicks(edit, "a");
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor("#000000"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor("#808080"));
}

TEST(StyledTextEditTest, TheRestyleRunsBeforeTheUsersSlots)
{
    QWidget form;
    form.setStyleSheet("StyledTextEdit[isEmpty=true] { color: #808080; }");
    auto* edit = new StyledTextEdit(&form);
    form.show();
    QColor seen;
    QObject::connect(edit, &QTextEdit::textChanged, [&] { seen = edit->palette().color(QPalette::Text); });
    edit->setPlainText("x");
    EXPECT_NE(seen, QColor("#808080"));
    edit->clear();
    EXPECT_EQ(seen, QColor("#808080"));
}

struct FragmentCase { const char* name; void (*insert)(StyledTextEdit&, QMimeData*); };
class StyledTextEditFragmentTest : public ::testing::TestWithParam<FragmentCase> {};

// A fragment's pictures are not read from files: the fields keep their text only, and a file on a share that does
// not answer would hold the window. A pipe that no one writes stands for that file: reading it waits for a writer.
TEST_P(StyledTextEditFragmentTest, InsertsTheTextWithoutReadingThePicturesFiles)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath("picture.png");
    ASSERT_EQ(::mkfifo(picture.toLocal8Bit().constData(), 0600), 0);
    std::atomic<bool> done{false};
    std::atomic<bool> read{false};
    std::thread writer([&] {
        while (!done) {
            const int fd = ::open(picture.toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {   // only succeeds while someone holds the pipe open for reading; closing ends the read
                read = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    StyledTextEdit edit;
    edit.resize(300, 100);
    edit.show();
    auto* data = new QMimeData;
    const QString absolute = QUrl::fromLocalFile(picture).toString();
    data->setHtml("<p>A note<img src=\"" + absolute + "\"><img src=\"picture.png\"></p>");
    data->setText("A note");
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(dir.path());   // the relative picture too
    GetParam().insert(edit, data);
    edit.grab();
    QDir::setCurrent(cwd);
    done = true;
    writer.join();
    EXPECT_FALSE(read);
    EXPECT_TRUE(edit.toPlainText().startsWith("A note"));
}

INSTANTIATE_TEST_SUITE_P(Ways, StyledTextEditFragmentTest, ::testing::Values(
    FragmentCase{"Dropped", [](StyledTextEdit& e, QMimeData* data) {
        widget_events::dropText(e.viewport(), QString(), QPoint(5, 5), data);
        delete data;
    }},
    FragmentCase{"Pasted", [](StyledTextEdit& e, QMimeData* data) {
        QGuiApplication::clipboard()->setMimeData(data);   // the clipboard owns it
        e.paste();
    }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
