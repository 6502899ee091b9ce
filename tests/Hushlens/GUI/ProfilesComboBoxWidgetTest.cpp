#include "Hushlens/GUI/InGameCameraSettingsWidget_picker.h"

#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTextDocument>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "Hushlens/GUI/SettingsTooltipTab.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"
#include "tests/support/FifoWatch.h"
#include "tests/support/ScratchFolder.h"

namespace {

InGameCameraProfileInfo picker_profile(const QString& name, InGameCameraProfileMetadata metadata, bool is_mutable = true,
                                       InGameCameraProfileSource source = InGameCameraProfileSource::LOCAL)
{
    return InGameCameraProfileInfo(InGameCameraProfileId(source, name.toStdString()), name, is_mutable,
                                   std::move(metadata));
}

const QString SUFFIX = QStringLiteral("\n\nClick to view and select profiles.");

// The text the pane shows for a description the picker sent.
QString shown(const QVariant& description)
{
    QTextDocument document;
    document.setHtml(description.toString());
    return document.toPlainText();
}

class ProfilesComboBoxWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }

    void add(const QString& text, const InGameCameraProfileInfo& info)
    {
        picker.addItem(QIcon(), text, QVariant::fromValue(info));
    }
    void enter_closed_box()
    {
        QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(&picker, &event);
    }

    ProfilesComboBoxWidget picker{QStringLiteral("Profile"),
                                  QStringLiteral("Select the settings profile you want to apply to the Immersive "
                                                 "Camera behaviour."),
                                  nullptr};
};

struct CompositionCase {
    const char* name;
    QString display_text;
    InGameCameraProfileMetadata metadata;
    QString suffix;
    QString expected;
};

class ProfileTooltipCompositionTest : public ::testing::TestWithParam<CompositionCase>
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
};

TEST_P(ProfileTooltipCompositionTest, ComposesTheLinesInOrder)
{
    const ProfilesComboBoxWidget picker(QString(), QString(), nullptr);
    const CompositionCase& c = GetParam();
    EXPECT_EQ(picker._build_tooltip_description_for(picker_profile("P", c.metadata), c.display_text, c.suffix)
                  .toStdString(),
              c.expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileTooltipCompositionTest, ::testing::Values(
    CompositionCase{"NothingAtAll", "Mine", InGameCameraProfileMetadata(QString()), QString(), ""},
    CompositionCase{"SuffixAlone", "Mine", InGameCameraProfileMetadata(QString()), SUFFIX, SUFFIX},
    CompositionCase{"TrimmedDescriptionThenAuthor", "Mine", InGameCameraProfileMetadata(" \n Fast turns. \n", "Ann"),
                    QString(), "Fast turns.\n\nAuthor: Ann"},
    CompositionCase{"DescriptionAndSuffixGiveThreeLineBreaks", "Mine", InGameCameraProfileMetadata("Calm."), SUFFIX,
                    "Calm.\n" + SUFFIX},
    CompositionCase{"AuthorOfBlanksIsShown", "Mine", InGameCameraProfileMetadata(QString(), "   "), QString(),
                    "Author:    "},
    CompositionCase{"TwoGamesNoGenres", "Mine",
                    InGameCameraProfileMetadata(QString(), QString(), {"ETS2", "DCS"}), QString(), "- Games: ETS2, DCS"},
    CompositionCase{"GenresLine", "Mine", InGameCameraProfileMetadata(QString(), QString(), {}, {"Racing", "Flight"}),
                    QString(), "- Genres: Racing, Flight"},
    CompositionCase{"ReadOnly", "🔒 Default", InGameCameraProfileMetadata(QString()), QString(),
                    "🔒 Read-only profile. "},
    CompositionCase{"SubscribedHasBothIconsAndTwoBlanks", "🔒 🔗 Item", InGameCameraProfileMetadata(QString()),
                    QString(), "🔒🔗 Read-only profile.  Downloaded from the Steam Workshop (Subscribed)."},
    CompositionCase{"LinkWithoutLockAddsNothing", "🔗 Item", InGameCameraProfileMetadata(QString()), QString(), ""},
    CompositionCase{"Published", "📤 Mine", InGameCameraProfileMetadata(QString()), QString(),
                    "📤 You published this profile to the Orvel Eye Zevarez community."},
    CompositionCase{"PublishedAndReadOnly", "📤 🔒 Mine", InGameCameraProfileMetadata(QString()), QString(),
                    "🔒 Read-only profile. \n📤 You published this profile to the Orvel Eye Zevarez community."},
    CompositionCase{"IconInTheNameCounts", "My 📤 box", InGameCameraProfileMetadata(QString()), QString(),
                    "📤 You published this profile to the Orvel Eye Zevarez community."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfilesComboBoxWidgetTest, ItemsGiveTheirRecordsBack)
{
    const InGameCameraProfileInfo info = picker_profile("Race", InGameCameraProfileMetadata("Fast"));
    add("Race", info);
    EXPECT_EQ(profileInfoFromItemData(picker.itemData(0, Qt::UserRole)), info);
    EXPECT_FALSE(profileInfoFromItemData(QVariant(3)).has_value());
    EXPECT_FALSE(profileInfoFromItemData(QVariant()).has_value());
}

TEST_F(ProfilesComboBoxWidgetTest, EnteringTheClosedBoxDescribesTheSelectedProfile)
{
    add("Mine", picker_profile("Mine", InGameCameraProfileMetadata(QString())));
    QSignalSpy tooltips(&picker, &ProfilesComboBoxWidget::toolTipNeedsUpdate);
    enter_closed_box();
    ASSERT_EQ(tooltips.count(), 1);
    EXPECT_EQ(tooltips.at(0).at(0).toString(), "Mine");
    EXPECT_EQ(shown(tooltips.at(0).at(1)), SUFFIX);
}

TEST_F(ProfilesComboBoxWidgetTest, WithoutARecordTheBoxShowsItsOwnTooltip)
{
    QSignalSpy tooltips(&picker, &ProfilesComboBoxWidget::toolTipNeedsUpdate);
    enter_closed_box();
    picker.addItem("no record");
    enter_closed_box();
    ASSERT_EQ(tooltips.count(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(tooltips.at(i).at(0).toString(), "Profile");
}

TEST_F(ProfilesComboBoxWidgetTest, WhileTheListIsOpenTheBoxShowsItsOwnTooltip)
{
    add("Mine", picker_profile("Mine", InGameCameraProfileMetadata("About")));
    picker.showPopup();
    ASSERT_TRUE(picker.view()->isVisible());
    QSignalSpy tooltips(&picker, &ProfilesComboBoxWidget::toolTipNeedsUpdate);
    enter_closed_box();
    ASSERT_EQ(tooltips.count(), 1);
    EXPECT_EQ(tooltips.at(0).at(0).toString(), "Profile");
    EXPECT_EQ(tooltips.at(0).at(1).toString(),
              "Select the settings profile you want to apply to the Immersive Camera behaviour.");
    picker.hidePopup();
}

TEST_F(ProfilesComboBoxWidgetTest, HoveringAnEntryDescribesItWithoutSuffix)
{
    add("A", picker_profile("A", InGameCameraProfileMetadata(QString())));
    add("🔒 B", picker_profile("B", InGameCameraProfileMetadata("Calm."), false));
    QSignalSpy tooltips(&picker, &ProfilesComboBoxWidget::toolTipNeedsUpdate);
    emit picker.profilesView()->entered(picker.model()->index(1, 0));
    emit picker.profilesView()->entered(QModelIndex());
    ASSERT_EQ(tooltips.count(), 1);
    EXPECT_EQ(tooltips.at(0).at(0).toString(), "B");
    EXPECT_EQ(shown(tooltips.at(0).at(1)), "Calm.\n\n🔒 Read-only profile. ");
}

// A profile's own words reach the settings' pane as written, and a picture they name is not read.
TEST_F(ProfilesComboBoxWidgetTest, AProfilesOwnWordsShowInThePaneAsWrittenAndNameNoFile)
{
    const orvel_test::ScratchFolder folder;
    const orvel_test::FifoWatch fifo(folder / "picture.fifo");
    const QString words = QStringLiteral("<b>Calm</b> & fast<img src=\"%1\">").arg(fifo.name());
    add("Mine", picker_profile("Mine", InGameCameraProfileMetadata(words, words)));
    SettingsTooltipTab pane;
    QObject::connect(&picker, &ProfilesComboBoxWidget::toolTipNeedsUpdate, &pane, &SettingsTooltipTab::setToolTipInfo);
    pane.show();
    enter_closed_box();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    pane.repaint();
    EXPECT_EQ(fifo.opened(), 0);
    QStringList read;
    for (QLabel* label : pane.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&pane))
            read << QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
    }
    EXPECT_TRUE(read.join("\n").contains(words + "\n\nAuthor: " + words)) << read.join("|").toStdString();
}

TEST_F(ProfilesComboBoxWidgetTest, LeavingTheOpenListSendsTwoEmptyTextsOnce)
{
    QSignalSpy tooltips(&picker, &ProfilesComboBoxWidget::toolTipNeedsUpdate);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(picker.profilesView(), &leave);
    ASSERT_EQ(tooltips.count(), 1);
    EXPECT_EQ(tooltips.at(0).at(0).toString(), "");
    EXPECT_EQ(tooltips.at(0).at(1).toString(), "");
}

TEST_F(ProfilesComboBoxWidgetTest, EachOpeningAsksForARefreshFirst)
{
    add("A", picker_profile("A", InGameCameraProfileMetadata(QString())));
    std::vector<bool> open_when_asked;
    QObject::connect(&picker, &ProfilesComboBoxWidget::requestProfileListRefresh, &picker,
                     [&] { open_when_asked.push_back(picker.view()->isVisible()); });
    picker.showPopup();
    picker.hidePopup();
    picker.showPopup();
    picker.hidePopup();
    EXPECT_EQ(open_when_asked, (std::vector<bool>{false, false}));
}

TEST_F(ProfilesComboBoxWidgetTest, TheWheelChangesNothing)
{
    add("A", picker_profile("A", InGameCameraProfileMetadata(QString())));
    add("B", picker_profile("B", InGameCameraProfileMetadata(QString())));
    QWheelEvent wheel(QPointF(2, 2), QPointF(2, 2), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&picker, &wheel);
    EXPECT_EQ(picker.currentIndex(), 0);
}

}   // namespace
