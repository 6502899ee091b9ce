#include "Hushlens/GUI/AboutSettingsWidget.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSvgWidget>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

#include "Common/GUI/RowBoxWidget.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/GUI/CreditsDialog.h"
#include "tests/Hushlens/GUI/VariantUITexts.h"
#include "tests/support/ScratchFolder.h"

namespace {

struct VersionCase {
    const char* name;
    const char* version;
    const char* build;
    const char* shown;
};

class AboutVersionTest : public ::testing::TestWithParam<VersionCase>
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
};

TEST_P(AboutVersionTest, DropsLeadingZerosOnlyFromAnAllNumericVersion)
{
    EXPECT_EQ(_formatVersionWithBuild(GetParam().version, GetParam().build), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Table, AboutVersionTest, ::testing::Values(
    VersionCase{"LeadingZeros", "1.02.0030", "777", "1.2.30 (build 777)"},
    VersionCase{"AllZeros", "1.00.0", "777", "1.0.0 (build 777)"},
    VersionCase{"OnePart", "3", "777", "3 (build 777)"},
    VersionCase{"OnePartWithZeros", "007", "777", "7 (build 777)"},
    VersionCase{"DoubledDot", "1..2", "777", "1..2 (build 777)"},
    VersionCase{"TrailingDot", "1.2.", "777", "1.2. (build 777)"},
    VersionCase{"Letters", "1.2-rc", "777", "1.2-rc (build 777)"},
    VersionCase{"BuildKeepsItsZeros", "1.02.0030", "0042", "1.2.30 (build 0042)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Opens the credits from the page and reports the modal dialog's title and text, closing it.
class AboutSettingsWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        orvel_test::ensure_variant_ui_texts();
        page = makeSettingsPage<AboutSettingsWidget>(nullptr);
    }
    void TearDown() override { delete page; }

    struct Shown {
        QString title;
        QString text;
    };

    Shown click_credits(const std::filesystem::path& file)
    {
        Shown shown;
        CreditsDialog dialog(AboutSettingsWidget::_readCreditsText(file), page);
        QTimer::singleShot(0, &dialog, [&] {
            shown = {dialog.windowTitle(), dialog.content_browser->toPlainText()};
            dialog.accept();
        });
        dialog.exec();
        return shown;
    }

    orvel_test::ScratchFolder scratch;
    AboutSettingsWidget* page = nullptr;
};

TEST_F(AboutSettingsWidgetTest, ShowsTheCreditsFileUnchangedWithAnyLineEnds)
{
    const auto file = scratch.write_file("credits.txt", "Qt <b>6</b>\r\nlibsodium\rZeroMQ\n");
    const Shown shown = click_credits(file);
    EXPECT_EQ(shown.title, "Third-Party Software Credits");
    EXPECT_EQ(shown.text, "Qt <b>6</b>\nlibsodium\nZeroMQ\n") << "tags stay literal";
}

TEST_F(AboutSettingsWidgetTest, AnEmptyFileOpensAnEmptyDialog)
{
    EXPECT_EQ(click_credits(scratch.write_file("credits.txt", "")).text, "");
}

struct UnreadableCreditsCase {
    const char* name;
    std::function<std::filesystem::path(const orvel_test::ScratchFolder&)> make;
};

class AboutUnreadableCreditsTest : public AboutSettingsWidgetTest,
                                   public ::testing::WithParamInterface<UnreadableCreditsCase> {};

TEST_P(AboutUnreadableCreditsTest, LogsOneErrorAndShowsTheUnavailableSentence)
{
    const std::filesystem::path log = scratch / "log.txt";
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    Logger::set_output_fd_for_testing(fd);
    const QString text = AboutSettingsWidget::_readCreditsText(GetParam().make(scratch));
    Logger::set_output_fd_for_testing(-1);
    ::close(fd);
    EXPECT_EQ(text, "Third-party credits are unavailable.");
    const std::string written = orvel_test::ScratchFolder::read_file(log);
    const std::string line = "Could not load third-party credits: ";
    ASSERT_NE(written.find(line), std::string::npos) << written;
    EXPECT_EQ(written.find(line), written.rfind(line)) << "one line";
    EXPECT_NE(written.find("(ERROR "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, AboutUnreadableCreditsTest, ::testing::Values(
    UnreadableCreditsCase{"Missing", [](const orvel_test::ScratchFolder& s) { return s / "missing.txt"; }},
    UnreadableCreditsCase{"Folder", [](const orvel_test::ScratchFolder& s) {
        std::filesystem::create_directories(s / "credits.txt");
        return s / "credits.txt";
    }},
    UnreadableCreditsCase{"NotUtf8", [](const orvel_test::ScratchFolder& s) {
        return s.write_file("credits.txt", std::string("Qt \xff\xfe broken", 12));
    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutSettingsWidgetTest, TheNextClickReadsARestoredFileAgain)
{
    const std::filesystem::path file = scratch / "credits.txt";
    EXPECT_EQ(AboutSettingsWidget::_readCreditsText(file), "Third-party credits are unavailable.");
    scratch.write_file("credits.txt", "restored");
    EXPECT_EQ(AboutSettingsWidget::_readCreditsText(file), "restored");
}

TEST_F(AboutSettingsWidgetTest, TheCreditsButtonOpensANewModalDialogOnEveryClick)
{
    QPushButton* button = page->_credits_row->findChild<QPushButton*>("MainButtonOfARowBoxWidget");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "View Credits");
    std::vector<const QObject*> dialogs;
    std::function<void()> close_next = [&] {
        auto* dialog = qobject_cast<CreditsDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            QTimer::singleShot(0, close_next);
            return;
        }
        dialogs.push_back(dialog);
        dialog->accept();
    };
    for (int click = 0; click < 2; ++click) {
        QTimer::singleShot(0, close_next);
        button->click();   // returns once the dialog is closed
    }
    ASSERT_EQ(dialogs.size(), 2u);
}

TEST_F(AboutSettingsWidgetTest, TheLegalLineReadsCopyrightTermsPrivacyBadgeAndEachLinkEmitsItsSignal)
{
    QStringList order;
    QHBoxLayout* legal = nullptr;
    for (int i = 0; i < page->layout()->count(); ++i)
        if (auto* row = qobject_cast<QHBoxLayout*>(page->layout()->itemAt(i)->layout()))
            legal = row;
    ASSERT_NE(legal, nullptr);
    for (int i = 0; i < legal->count(); ++i) {
        QWidget* widget = legal->itemAt(i)->widget();
        if (widget == nullptr)
            order << "stretch";
        else if (auto* label = qobject_cast<QLabel*>(widget))
            order << label->text();
        else if (auto* button = qobject_cast<QPushButton*>(widget))
            order << button->text();
        else if (qobject_cast<QSvgWidget*>(widget))
            order << "badge";
    }
    const QString copyright = UIStrings::text("ABOUT_COPYRIGHT_NOTICE");
    EXPECT_EQ(order, (QStringList{"stretch", copyright, " | ", "Terms of Service", " | ", "Privacy Policy", " | ",
                                  "badge", "Swiss Software", "stretch"}));

    QSignalSpy privacy(page, &AboutSettingsWidget::privacyPolicyClicked);
    QSignalSpy terms(page, &AboutSettingsWidget::termsOfServiceClicked);
    for (QPushButton* link : page->findChildren<QPushButton*>("HyperlinkButton"))
        if (link->text() == "Privacy Policy")
            link->click();
    EXPECT_EQ(privacy.count(), 1);
    EXPECT_EQ(terms.count(), 0);
    for (QPushButton* link : page->findChildren<QPushButton*>("HyperlinkButton"))
        if (link->text() == "Terms of Service")
            link->click();
    EXPECT_EQ(privacy.count(), 1);
    EXPECT_EQ(terms.count(), 1);
}

TEST_F(AboutSettingsWidgetTest, TheVersionRowShowsInfosVersionWithBuild)
{
    EXPECT_EQ(page->_version_label->objectName(), "AboutCurrentVersion");
    EXPECT_EQ(page->_version_label->text(), _formatVersionWithBuild(Info::version(), Info::BUILD_ID()));
    EXPECT_EQ(page->_credits_row->objectName(), "AboutThirdPartySoftwareRow");
    EXPECT_EQ(page->_version_row->rowType(), toInt(RowBoxType::TOP));
    EXPECT_EQ(page->_credits_row->rowType(), toInt(RowBoxType::BOTTOM));
}

}   // namespace
