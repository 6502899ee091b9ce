#include "Hushlens/GUI/CommunitySettingsWidget.h"

#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/ToolTipCapableWidget.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"
#include "tests/support/FifoWatch.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TimerRunDown.h"

namespace {

// ---- item ids ------------------------------------------------------------------------------------------------

struct NormalizeCase {
    const char* name;
    QString text;
    std::optional<QString> id;
};

class CommunityItemIdTest : public ::testing::TestWithParam<NormalizeCase>
{
};

TEST_P(CommunityItemIdTest, TakesTheIdOrNone)
{
    EXPECT_EQ(_normalize_workshop_item_id(GetParam().text), GetParam().id);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommunityItemIdTest, ::testing::Values(
    NormalizeCase{"Empty", "", std::nullopt},
    NormalizeCase{"Blank", " \t ", std::nullopt},
    NormalizeCase{"PaddedDigits", "  3150461239 \n", QString("3150461239")},
    NormalizeCase{"LeadingZerosKept", "007", QString("007")},
    NormalizeCase{"Sign", "-12", std::nullopt},
    NormalizeCase{"Point", "12.5", std::nullopt},
    NormalizeCase{"InnerBlank", "12 34", std::nullopt},
    NormalizeCase{"Address", "https://steamcommunity.com/sharedfiles/filedetails/?id=3150461239",
                  QString("3150461239")},
    NormalizeCase{"AddressWithMore", "x?id=42&searchtext=abc", QString("42")},
    NormalizeCase{"MarkerAtTheEnd", "page?id=", std::nullopt},
    NormalizeCase{"OnlyTheFirstMarker", "a?id=x&b?id=55", std::nullopt},
    NormalizeCase{"UpperCaseMarker", "page?ID=55", std::nullopt},
    NormalizeCase{"AmpersandMarker", "page?x=1&id=55", std::nullopt},
    NormalizeCase{"FullWidthDigits", QString::fromUtf8("１２３"), QString::fromUtf8("１２３")},
    NormalizeCase{"FullWidthAfterMarker", QString::fromUtf8("p?id=４５x"), QString::fromUtf8("４５")},
    NormalizeCase{"Fraction", QString::fromUtf8("1½"), std::nullopt},
    NormalizeCase{"SuperscriptDigits", QString::fromUtf8("²³"), QString::fromUtf8("²³")},
    NormalizeCase{"SuperscriptAfterMarker", QString::fromUtf8("p?id=4¹x"), QString::fromUtf8("4¹")},
    NormalizeCase{"CircledDigit", QString::fromUtf8("①2"), QString::fromUtf8("①2")},
    NormalizeCase{"DigitsBeyondTheBasicPlane", QString::fromUtf8("p?id=\U0001D7CF\U0001D7D0&x"),
                  QString::fromUtf8("\U0001D7CF\U0001D7D0")},
    NormalizeCase{"RomanNumeral", QString::fromUtf8("Ⅻ"), std::nullopt},
    NormalizeCase{"IdeographicNumber", QString::fromUtf8("p?id=三"), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the row -------------------------------------------------------------------------------------------------

// The status text's colours under the application sheet: an error, a success, and none (the labels' own white).
const QString ERROR_COLOUR = QStringLiteral("#e57373");
const QString SUCCESS_COLOUR = QStringLiteral("#81c784");
const QString PLAIN_COLOUR = QStringLiteral("#ffffff");

class CommunitySettingsWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        orvel_test::ensure_thin_windows_info();
        row = std::make_unique<CommunitySettingsWidget>();
        row->resize(700, 200);
        row->show();
    }

    void url_mode()
    {
        row->setDownloadThroughURLMode(true);
        QApplication::processEvents();
    }

    QString status() const { return row->_workshop_download_status_label->text(); }
    // The colour the application sheet gives the status text now, by name ("#e57373").
    QString status_colour() const
    {
        return row->_workshop_download_status_label->palette().color(QPalette::WindowText).name();
    }
    bool marked() const { return row->_workshop_download_item_id_edit->property("hasError").toBool(); }

    void trigger(const QString& text)
    {
        row->_workshop_download_item_id_edit->setText(text);
        row->_download_profile_from_steam_workshop_mirror_button->click();
    }

    std::unique_ptr<CommunitySettingsWidget> row;
};

TEST_F(CommunitySettingsWidgetTest, AFreshRowIsInSubscribeMode)
{
    EXPECT_FALSE(row->downloadThroughURL());
    EXPECT_FALSE(row->property("downloadThroughURL").toBool());
    EXPECT_TRUE(row->_discover_profiles_button->isVisible());
    EXPECT_TRUE(row->_discover_profiles_button->isEnabled());
    EXPECT_TRUE(row->_upload_profile_to_community_button->isVisible());
    EXPECT_FALSE(row->_upload_profile_to_community_button->isEnabled());
    EXPECT_FALSE(row->_download_profile_from_steam_workshop_mirror_button->isVisible());
    EXPECT_FALSE(row->_workshop_download_item_id_edit->isVisible());
    EXPECT_TRUE(status().isEmpty());
    EXPECT_FALSE(row->_discover_reenable_timer->isActive());
    EXPECT_FALSE(row->_status_clear_timer->isActive());
    for (QWidget* button : {static_cast<QWidget*>(row->_discover_profiles_button),
                            static_cast<QWidget*>(row->_upload_profile_to_community_button),
                            static_cast<QWidget*>(row->_download_profile_from_steam_workshop_mirror_button)})
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
}

TEST_F(CommunitySettingsWidgetTest, TheModeSwitchShowsTheFieldAndHidesPublish)
{
    url_mode();
    EXPECT_TRUE(row->_workshop_download_item_id_edit->isVisible());
    EXPECT_TRUE(row->_download_profile_from_steam_workshop_mirror_button->isVisible());
    EXPECT_FALSE(row->_upload_profile_to_community_button->isVisible());
    EXPECT_TRUE(row->property("downloadThroughURL").toBool());
    row->setDownloadThroughURLMode(false);
    EXPECT_FALSE(row->_workshop_download_item_id_edit->isVisible());
    EXPECT_TRUE(row->_upload_profile_to_community_button->isVisible());
}

TEST_F(CommunitySettingsWidgetTest, WritingTheSameModeChangesNothing)
{
    url_mode();
    trigger("");
    ASSERT_FALSE(status().isEmpty());
    row->setDownloadThroughURLMode(true);
    EXPECT_FALSE(status().isEmpty());
    row->setDownloadThroughURLMode(false);
    EXPECT_TRUE(status().isEmpty()) << "a real switch clears the status";
}

TEST_F(CommunitySettingsWidgetTest, TheFieldTakesAtMost500Characters)
{
    url_mode();
    row->_workshop_download_item_id_edit->setFocus();
    QTest::keyClicks(row->_workshop_download_item_id_edit, QString(501, QLatin1Char('1')));
    EXPECT_EQ(row->_workshop_download_item_id_edit->text().size(), 500);
}

struct InvalidCase {
    const char* name;
    QString text;
};

class CommunityInvalidInputTest : public CommunitySettingsWidgetTest, public ::testing::WithParamInterface<InvalidCase>
{
};

TEST_P(CommunityInvalidInputTest, ShowsTheErrorAndKeepsTheText)
{
    url_mode();
    QSignalSpy requested(row.get(), &CommunitySettingsWidget::workshopDownloadRequested);
    trigger(GetParam().text);
    EXPECT_EQ(requested.count(), 0);
    EXPECT_EQ(status(), "Please enter a valid workshop URL or item ID.");
    EXPECT_EQ(status_colour(), ERROR_COLOUR);
    EXPECT_TRUE(marked());
    EXPECT_EQ(row->_workshop_download_item_id_edit->text(), GetParam().text);
    EXPECT_TRUE(row->_workshop_download_item_id_edit->isEnabled());
    EXPECT_TRUE(row->_download_profile_from_steam_workshop_mirror_button->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Cases, CommunityInvalidInputTest, ::testing::Values(
    InvalidCase{"Empty", ""}, InvalidCase{"Blanks", "   "}, InvalidCase{"Words", "not an id"},
    InvalidCase{"AmpersandId", "page?x=1&id=55"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommunitySettingsWidgetTest, TypingAfterAnErrorClearsItAtOnce)
{
    url_mode();
    trigger("abc");
    ASSERT_TRUE(marked());
    QTest::keyClick(row->_workshop_download_item_id_edit, Qt::Key_D);
    EXPECT_TRUE(status().isEmpty());
    EXPECT_EQ(status_colour(), PLAIN_COLOUR);
    EXPECT_FALSE(marked());
}

struct ValidCase {
    const char* name;
    QString text;
    QString id;
};

class CommunityValidInputTest : public CommunitySettingsWidgetTest, public ::testing::WithParamInterface<ValidCase>
{
};

TEST_P(CommunityValidInputTest, RequestsTheDigitsOnceAndLocksTheControls)
{
    url_mode();
    QSignalSpy requested(row.get(), &CommunitySettingsWidget::workshopDownloadRequested);
    trigger(GetParam().text);
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested.at(0).at(0).toString(), GetParam().id);
    EXPECT_EQ(status(), QString::fromUtf8("Downloading…"));
    EXPECT_EQ(status_colour(), SUCCESS_COLOUR);
    EXPECT_FALSE(marked());
    EXPECT_FALSE(row->_workshop_download_item_id_edit->isEnabled());
    EXPECT_FALSE(row->_download_profile_from_steam_workshop_mirror_button->isEnabled());
    EXPECT_EQ(row->_workshop_download_item_id_edit->text(), GetParam().text);
    row->_download_profile_from_steam_workshop_mirror_button->click();
    EXPECT_EQ(requested.count(), 1) << "a disabled button starts nothing";
}

INSTANTIATE_TEST_SUITE_P(Cases, CommunityValidInputTest, ::testing::Values(
    ValidCase{"BareId", " 3150461239 ", "3150461239"},
    ValidCase{"Address", "https://steamcommunity.com/sharedfiles/filedetails/?id=3150461239", "3150461239"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommunitySettingsWidgetTest, ReturnInTheFieldActsAsAClick)
{
    url_mode();
    QSignalSpy requested(row.get(), &CommunitySettingsWidget::workshopDownloadRequested);
    row->_workshop_download_item_id_edit->setText("42");
    QTest::keyClick(row->_workshop_download_item_id_edit, Qt::Key_Return);
    EXPECT_EQ(requested.count(), 1);
}

struct OutcomeCase {
    const char* name;
    WorkshopProfileDownloadResult result;
    std::optional<QString> display_name;
    QString text;
    bool is_error;
    bool field_emptied;
};

class CommunityOutcomeTest : public CommunitySettingsWidgetTest, public ::testing::WithParamInterface<OutcomeCase>
{
};

TEST_P(CommunityOutcomeTest, ShowsTheOutcomeAndUnlocks)
{
    url_mode();
    trigger("42");
    row->setWorkshopDownloadCompleted(GetParam().result, GetParam().display_name);
    EXPECT_TRUE(row->_workshop_download_item_id_edit->isEnabled());
    EXPECT_TRUE(row->_download_profile_from_steam_workshop_mirror_button->isEnabled());
    EXPECT_EQ(status(), GetParam().text);
    EXPECT_EQ(status_colour(), GetParam().is_error ? ERROR_COLOUR : SUCCESS_COLOUR);
    EXPECT_EQ(marked(), GetParam().is_error);
    EXPECT_EQ(row->_workshop_download_item_id_edit->text(), GetParam().field_emptied ? QString() : QString("42"));
    EXPECT_TRUE(row->_status_clear_timer->isActive());
}

INSTANTIATE_TEST_SUITE_P(Cases, CommunityOutcomeTest, ::testing::Values(
    OutcomeCase{"Ok", WorkshopProfileDownloadResult::Ok, QString("Demo"), "Profile \"Demo\" downloaded sucessfully.",
                false, true},
    OutcomeCase{"OkWithoutName", WorkshopProfileDownloadResult::Ok, std::nullopt,
                QString::fromUtf8("Profile \"—\" downloaded sucessfully."), false, true},
    OutcomeCase{"OkWithEmptyName", WorkshopProfileDownloadResult::Ok, QString(""),
                QString::fromUtf8("Profile \"—\" downloaded sucessfully."), false, true},
    OutcomeCase{"AlreadyDownloaded", WorkshopProfileDownloadResult::AlreadyDownloaded, QString("Demo"),
                "Profile \"Demo\" already downloaded.", true, false},
    OutcomeCase{"NotFound", WorkshopProfileDownloadResult::NotFound, std::nullopt,
                "Workshop item not found. Check the URL or ID and try again.", true, false},
    OutcomeCase{"Timeout", WorkshopProfileDownloadResult::Timeout, std::nullopt,
                "Download timed out. Check your connection and try again.", true, false},
    OutcomeCase{"PermissionDenied", WorkshopProfileDownloadResult::PermissionDenied, std::nullopt,
                "You don't have permission to access this item.", true, false},
    OutcomeCase{"OtherError", WorkshopProfileDownloadResult::OtherError, std::nullopt,
                "Download failed. Please try again later.", true, false},
    OutcomeCase{"FailedToSave", WorkshopProfileDownloadResult::FailedToSave, std::nullopt,
                "Download succeeded but saving the profile failed.", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The status is one line under the frame: a long name is cut there so the outcome stays readable, and the whole
// message is the label's tooltip.
struct LongNameCase {
    const char* name;
    WorkshopProfileDownloadResult result;
    QString display_name;
    QString ending;
};

class CommunityLongNameTest : public CommunitySettingsWidgetTest, public ::testing::WithParamInterface<LongNameCase>
{
};

TEST_P(CommunityLongNameTest, CutsTheNameSoTheWholeOutcomeFitsItsLine)
{
    url_mode();
    trigger("42");
    row->setWorkshopDownloadCompleted(GetParam().result, GetParam().display_name);
    QLabel* label = row->_workshop_download_status_label;
    ASSERT_GT(label->contentsRect().width(), 0);
    EXPECT_TRUE(status().endsWith(GetParam().ending)) << status().toStdString();
    EXPECT_TRUE(status().contains(QChar(0x2026))) << status().toStdString();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(status()), label->contentsRect().width());
    EXPECT_TRUE(label->toolTip().contains(GetParam().display_name)) << label->toolTip().toStdString();
    EXPECT_TRUE(label->toolTip().endsWith(GetParam().ending)) << label->toolTip().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, CommunityLongNameTest, ::testing::Values(
    LongNameCase{"Words", WorkshopProfileDownloadResult::Ok,
                 QString("Workshop Racing Profile by SuperLongUploaderName ").repeated(3).trimmed(),
                 "\" downloaded sucessfully."},
    LongNameCase{"OneWord", WorkshopProfileDownloadResult::Ok, QString("Downloaded_Flight_Profile_").repeated(6),
                 "\" downloaded sucessfully."},
    LongNameCase{"AlreadyThere", WorkshopProfileDownloadResult::AlreadyDownloaded, QString(200, QChar('W')),
                 "\" already downloaded."}),
    [](const auto& info) { return std::string(info.param.name); });

// The name comes with the download: it is shown as written, and a picture it names is not read.
TEST_F(CommunitySettingsWidgetTest, ADownloadedProfilesNameIsShownAsWrittenAndNamesNoFile)
{
    const orvel_test::ScratchFolder folder;
    const orvel_test::FifoWatch fifo(folder / "picture.fifo");
    const QString name = QStringLiteral("<b>Demo</b><img src=\"%1\">").arg(fifo.name());
    url_mode();
    trigger("42");
    row->setWorkshopDownloadCompleted(WorkshopProfileDownloadResult::Ok, name);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    row->repaint();
    EXPECT_EQ(fifo.opened(), 0);
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(row->_workshop_download_status_label);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(QAccessible::Name), "Profile \"" + name + "\" downloaded sucessfully.");
}

TEST_F(CommunitySettingsWidgetTest, AnOutcomeOutsideTheTableClearsTheStatusAndStillUnlocks)
{
    url_mode();
    trigger("42");
    row->setWorkshopDownloadCompleted(static_cast<WorkshopProfileDownloadResult>(99));
    EXPECT_TRUE(status().isEmpty());
    EXPECT_TRUE(row->_workshop_download_item_id_edit->isEnabled());
}

TEST_F(CommunitySettingsWidgetTest, AStatusLastsItsDelayFromTheLatestMessage)
{
    row->_status_clear_delay_ms = 200;
    url_mode();
    trigger("42");
    orvel_test::let_timer_run_down(*row->_status_clear_timer, 50);
    row->setWorkshopDownloadCompleted(WorkshopProfileDownloadResult::Ok, QString("Demo"));
    orvel_test::let_timer_run_down(*row->_status_clear_timer, 50);
    EXPECT_FALSE(status().isEmpty()) << "restarted by the newer message";
    QTRY_VERIFY_WITH_TIMEOUT(status().isEmpty(), orvel_test::load_scaled_ms(1000));
    EXPECT_EQ(status_colour(), PLAIN_COLOUR);
}

TEST_F(CommunitySettingsWidgetTest, DownloadingClearsWhileTheControlsStayLocked)
{
    row->_status_clear_delay_ms = 50;
    url_mode();
    trigger("42");
    QTRY_VERIFY_WITH_TIMEOUT(status().isEmpty(), orvel_test::load_scaled_ms(1000));
    EXPECT_FALSE(row->_workshop_download_item_id_edit->isEnabled());
    row->setWorkshopDownloadCompleted(WorkshopProfileDownloadResult::Ok);
    EXPECT_FALSE(status().isEmpty());
}

TEST_F(CommunitySettingsWidgetTest, HidingDuringADownloadEmptiesFieldAndStatus)
{
    url_mode();
    trigger("42");
    row->hide();
    EXPECT_TRUE(status().isEmpty());
    EXPECT_TRUE(row->_workshop_download_item_id_edit->text().isEmpty());
    EXPECT_FALSE(row->_workshop_download_item_id_edit->isEnabled()) << "hiding unlocks nothing";
    row->show();
    row->setWorkshopDownloadCompleted(WorkshopProfileDownloadResult::Ok, QString("Demo"));
    EXPECT_TRUE(row->_workshop_download_item_id_edit->isEnabled());
    EXPECT_EQ(status(), "Profile \"Demo\" downloaded sucessfully.");
}

TEST_F(CommunitySettingsWidgetTest, ClearingTheFieldFromCodeClearsTheErrorState)
{
    url_mode();
    trigger("abc");
    row->_workshop_download_item_id_edit->clear();
    EXPECT_TRUE(status().isEmpty());
    EXPECT_FALSE(marked());
}

TEST_F(CommunitySettingsWidgetTest, BrowseIsLockedUntilItsTimerAndAnnouncesOncePerAcceptedClick)
{
    row->_discover_reenable_timer->setInterval(50);
    QSignalSpy discover(row.get(), &CommunitySettingsWidget::discoverRequested);
    row->_discover_profiles_button->click();
    row->_discover_profiles_button->click();
    EXPECT_EQ(discover.count(), 1);
    EXPECT_FALSE(row->_discover_profiles_button->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(row->_discover_profiles_button->isEnabled(), orvel_test::load_scaled_ms(1000));
    row->_discover_profiles_button->click();
    EXPECT_EQ(discover.count(), 2);
    EXPECT_EQ(COMMUNITY_DISCOVER_REENABLE_DELAY_MS, 2000);
}

TEST_F(CommunitySettingsWidgetTest, ThePublishButtonTakesAllFourValues)
{
    QSignalSpy upload(row.get(), &CommunitySettingsWidget::uploadRequested);
    QSignalSpy tips(row.get(), &CommunitySettingsWidget::toolTipNeedsUpdate);
    row->setUploadButtonState(true, true, "Republish", "Share again.");
    EXPECT_TRUE(row->_upload_profile_to_community_button->isVisible());
    EXPECT_EQ(row->_upload_profile_to_community_button->text(), "Republish");
    row->_upload_profile_to_community_button->click();
    EXPECT_EQ(upload.count(), 1);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(row->_upload_profile_to_community_button, &enter);
    ASSERT_EQ(tips.count(), 1);
    EXPECT_EQ(tips.at(0).at(1).toString(), "Share again.");
    row->setUploadButtonState(false, false, QString(), QString());
    EXPECT_FALSE(row->_upload_profile_to_community_button->isVisible());
    EXPECT_FALSE(row->_upload_profile_to_community_button->isEnabled());
}

TEST_F(CommunitySettingsWidgetTest, TooltipDescriptionsChangeOnlyWhatIsGiven)
{
    QSignalSpy tips(row.get(), &CommunitySettingsWidget::toolTipNeedsUpdate);
    const auto hover = [](QWidget* widget) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(widget, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget, &leave);
    };
    hover(row->_download_profile_from_steam_workshop_mirror_button);
    const QString download_before = tips.at(0).at(1).toString();
    row->setCommunityTooltipDescriptions("Browse them.");
    tips.clear();
    hover(row->_discover_profiles_button);
    hover(row->_download_profile_from_steam_workshop_mirror_button);
    ASSERT_EQ(tips.count(), 4);
    EXPECT_EQ(tips.at(0).at(1).toString(), "Browse them.");
    EXPECT_TRUE(tips.at(1).at(0).toString().isEmpty());
    EXPECT_TRUE(tips.at(1).at(1).toString().isEmpty());
    EXPECT_EQ(tips.at(2).at(1).toString(), download_before);
    row->setCommunityTooltipDescriptions("Browse them.", QString());
    tips.clear();
    hover(row->_download_profile_from_steam_workshop_mirror_button);
    EXPECT_TRUE(tips.at(0).at(1).toString().isEmpty()) << "an empty text is a value";
}

TEST_F(CommunitySettingsWidgetTest, TheSectionRowReportsTheCommunityTexts)
{
    QSignalSpy tips(row.get(), &CommunitySettingsWidget::toolTipNeedsUpdate);
    auto* section = row->findChild<ToolTipCapableRowBoxWidget*>();
    ASSERT_NE(section, nullptr);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(section, &enter);
    ASSERT_GE(tips.count(), 1);
    EXPECT_EQ(tips.last().at(0).toString(), tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_COMMUNITY_SECTION_TOOLTIP_TITLE()));
}

}   // namespace
