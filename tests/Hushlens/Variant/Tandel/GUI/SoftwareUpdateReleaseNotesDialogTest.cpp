#include <string>
#include <vector>

#include <QLabel>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "Hushlens/Variant/Tandel/GUI/SoftwareUpdateReleaseNotesDialog.h"
#include "tests/support/ScratchFolder.h"

namespace {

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
    EXPECT_FALSE(document->resource(QTextDocument::StyleSheetResource, url).isValid());
    EXPECT_FALSE(document->resource(QTextDocument::ImageResource, url).isValid());
    EXPECT_TRUE(document->resource(QTextDocument::ImageResource, QUrl("qrc:/Icons/icon_right_arrow")).isValid());
}

TEST_F(SoftwareUpdateReleaseNotesDialogTest, EmptyNotesKeepTheWindowWhole)
{
    SoftwareUpdateReleaseNotesDialog dialog("2.7.1", "");
    EXPECT_TRUE(dialog._release_notes_browser->toPlainText().isEmpty());
    EXPECT_EQ(dialog.windowTitle(), "Release Notes");
}

}   // namespace
