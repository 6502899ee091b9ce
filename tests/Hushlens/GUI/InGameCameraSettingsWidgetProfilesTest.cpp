// The immersive camera page's profile section: picker entries, the current-profile button, the edit requests with
// their dialog over the dimmed window, workshop downloads, publishing and the attention frame.
#include <thread>

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "Common/GUI/DropPushButton.h"
#include "Common/GUI/DroppableRowBoxWidgetGroupWidget.h"
#include "Common/GUI/FramelessCustomWindow.h"
#include "Common/GUI/HighlightWidget.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/SimpleInfoBoxWidget.h"
#include "Common/GUI/StyledTextEdit.h"
#include "Hushlens/GUI/CommunitySettingsWidget.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget_picker.h"
#include "Hushlens/GUI/ProfileEditDialog.h"
#include "Hushlens/GUI/ProfileUploadPreviewDialog.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"
#include "tests/support/LoadScaledWait.h"

namespace {

InGameCameraProfileInfo profile(InGameCameraProfileSource source, const char* id, const char* name, bool is_mutable,
                                std::optional<std::int64_t> published_file_id = std::nullopt,
                                QStringList games = {"ETS2"}, QStringList genres = {"Racing"})
{
    std::optional<InGameCameraProfileSteamWorkshopInfo> workshop;
    if (published_file_id)
        workshop = InGameCameraProfileSteamWorkshopInfo(*published_file_id);
    return InGameCameraProfileInfo(InGameCameraProfileId(source, std::string(id)), QString::fromUtf8(name), is_mutable,
                                   InGameCameraProfileMetadata("About it", "Ann", games, genres), workshop);
}

InGameCameraProfileInfo local(const char* name, std::optional<std::int64_t> published_file_id = std::nullopt)
{
    return profile(InGameCameraProfileSource::LOCAL, name, name, true, published_file_id);
}

// The page inside a frameless window, as the settings window holds it, so the dim overlay can be seen.
class ProfileSectionTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
    void SetUp() override
    {
        window = std::make_unique<FramelessCustomWindow>();
        page = makeSettingsPage<InGameCameraSettingsWidget>(nullptr);
        window->setCentralWidget(page);
        window->resize(900, 800);
    }

    // Only from the test body: it releases what was deleted later, the dialogs included.
    bool dimmed()
    {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window->findChild<QWidget*>("FramelessCustomWindowGrayedOverlay") != nullptr;
    }

    // Runs `act` on the modal dialog that the next call opens, once it is up.
    template <class Dialog>
    void whenOpen(std::function<void(Dialog*)> act)
    {
        QTimer::singleShot(0, [this, act] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                dialog = page->findChild<Dialog*>();
            // Inside the dialog's run nothing may be released yet: a visible overlay is what counts.
            for (QWidget* overlay : window->findChildren<QWidget*>("FramelessCustomWindowGrayedOverlay"))
                seen_dimmed = seen_dimmed || overlay->isVisible();
            if (dialog != nullptr)
                act(dialog);
        });
    }

    std::unique_ptr<FramelessCustomWindow> window;
    InGameCameraSettingsWidget* page = nullptr;
    bool seen_dimmed = false;
};

// ---- picker entries and the current-profile button -----------------------------------------------------------

TEST_F(ProfileSectionTest, BadgesFollowTheSourceMutabilityAndPublication)
{
    page->updateProfileList({local("Mine", 77), profile(InGameCameraProfileSource::LOCAL, "Fixed", "Fixed", false, 77),
                             profile(InGameCameraProfileSource::MEMORY, "Built", "Built", true),
                             profile(InGameCameraProfileSource::STEAM, "5", "Sub", false)});
    EXPECT_EQ(page->_getExistingProfileNames(),
              (QStringList{"Mine", QString::fromUtf8("🔒 Fixed"), "Built", QString::fromUtf8("🔒 🔗 Sub")}));
    page->_profile_selection_combo->setCurrentIndex(0);
    page->updateUserUploadedCommunityProfileInfos({UploadedCommunityProfileInfo(77, "Mine")});
    EXPECT_EQ(page->_getExistingProfileNames(), (QStringList{QString::fromUtf8("📤 Mine"), QString::fromUtf8("📤 🔒 Fixed"),
                                                             "Built", QString::fromUtf8("🔒 🔗 Sub")}));
    EXPECT_EQ(page->_profile_selection_combo->currentIndex(), 0) << "a relabel keeps the current entry";
    page->updateUserUploadedCommunityProfileInfos({});
    EXPECT_EQ(page->_getExistingProfileNames().first(), "Mine");
}

TEST_F(ProfileSectionTest, ThePickerLeadsTheRowAndEveryToolButtonStandsRightOfIt)
{
    page->updateProfileList({local("Mine"), profile(InGameCameraProfileSource::MEMORY, "Built", "Built", true)});
    page->_profile_selection_combo->setCurrentIndex(0);
    window->show();
    page->_droppable_top_title_with_profile_info->setDropChecked(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->_profile_management_widget->isVisible(); }));
    page->_profile_management_widget->layout()->activate();
    QWidget* row = page->_profile_management_widget;
    const QRect picker(page->_profile_selection_combo->mapTo(row, QPoint(0, 0)), page->_profile_selection_combo->size());
    ASSERT_TRUE(row->rect().contains(picker));
    EXPECT_LT(picker.left(), row->width() / 4) << "the picker stands at the row's left";
    int shown = 0;
    for (QToolButton* button : {page->_new_profile_icon_button, page->_edit_profile_icon_button,
                                page->_open_profiles_folder_icon_button, page->_duplicate_profile_icon_button,
                                page->_delete_profile_icon_button}) {
        if (!button->isVisibleTo(row))
            continue;   // by the selected profile's source
        ++shown;
        const QRect tool(button->mapTo(row, QPoint(0, 0)), button->size());
        EXPECT_GE(tool.left(), picker.right()) << button->objectName().toStdString();
        EXPECT_TRUE(row->rect().contains(tool)) << button->objectName().toStdString();
    }
    EXPECT_GE(shown, 3);
}

TEST_F(ProfileSectionTest, ALocalAndABuiltInProfileOfTheSameTextStayApart)
{
    page->updateProfileList({profile(InGameCameraProfileSource::MEMORY, "Race", "Race", false), local("Race")});
    page->_set_selected_profile_id(InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string("Race")));
    EXPECT_EQ(page->_profile_selection_combo->currentIndex(), 1);
    EXPECT_FALSE(page->_edit_profile_icon_button->isHidden());
    page->_set_selected_profile_id(InGameCameraProfileId(InGameCameraProfileSource::MEMORY, std::string("Race")));
    EXPECT_EQ(page->_profile_selection_combo->currentIndex(), 0);
    EXPECT_TRUE(page->_edit_profile_icon_button->isHidden());
}

struct ButtonsCase {
    const char* name;
    InGameCameraProfileInfo info;
    bool edit;
    bool remove;
};

class CurrentProfileButtonsTest : public ProfileSectionTest, public ::testing::WithParamInterface<ButtonsCase>
{
};

TEST_P(CurrentProfileButtonsTest, ShowEditAndDeleteBySource)
{
    page->updateProfileList({GetParam().info});
    EXPECT_EQ(!page->_edit_profile_icon_button->isHidden(), GetParam().edit);
    EXPECT_EQ(!page->_delete_profile_icon_button->isHidden(), GetParam().remove);
    EXPECT_EQ(page->_current_profile_drop_button->text(), page->_getExistingProfileNames().first());
}

INSTANTIATE_TEST_SUITE_P(Cases, CurrentProfileButtonsTest, ::testing::Values(
    ButtonsCase{"Local", local("Mine"), true, true},
    ButtonsCase{"BuiltIn", profile(InGameCameraProfileSource::MEMORY, "D", "D", false), false, false},
    ButtonsCase{"Subscription", profile(InGameCameraProfileSource::STEAM, "5", "Sub", false), false, false},
    ButtonsCase{"Mirror", profile(InGameCameraProfileSource::STEAM_WORKSHOP_MIRROR, "6", "Copy", false), false, true},
    ButtonsCase{"MutableMirror", profile(InGameCameraProfileSource::STEAM_WORKSHOP_MIRROR, "6", "Copy", true), true,
                true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileSectionTest, AnIdWithoutEntryShowsTheRawIdWithoutTooltip)
{
    page->updateProfileList({local("Mine")});
    page->_update_current_profile_visuals(InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string("Gone")));
    EXPECT_EQ(page->_current_profile_drop_button->text(), "Gone");
    EXPECT_TRUE(page->_edit_profile_icon_button->isHidden());
    EXPECT_TRUE(page->_delete_profile_icon_button->isHidden());
    page->updateProfileList({});
    EXPECT_TRUE(page->_current_profile_drop_button->text().isEmpty());
}

TEST_F(ProfileSectionTest, ALongNameIsElidedOnTheButtonAndWholeInTheTooltip)
{
    window->show();
    page->_droppable_top_title_with_profile_info->setDropChecked(true);
    QApplication::processEvents();
    page->_current_profile_drop_button->setFixedWidth(page->_current_profile_drop_button->iconWidth() + 200);
    QApplication::processEvents();
    ASSERT_TRUE(page->_current_profile_drop_button->isVisible());
    const QString long_name(300, QLatin1Char('W'));
    page->updateProfileList({profile(InGameCameraProfileSource::MEMORY, "L", long_name.toUtf8().constData(), false)});
    const QString shown = page->_current_profile_drop_button->text();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_LT(shown.size(), long_name.size());
    QSignalSpy tips(page->_current_profile_drop_button, &TooltipCapableDropPushButton::toolTipNeedsUpdate);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(page->_current_profile_drop_button, &enter);
    ASSERT_EQ(tips.count(), 1);
    EXPECT_EQ(tips.at(0).at(0).toString(), long_name) << "the plain name, no badges";
}

// ---- edit requests -------------------------------------------------------------------------------------------

struct ForwardCase {
    const char* name;
    QToolButton* InGameCameraSettingsWidget::*button;
    ProfileEditAction action;
};

class ProfileEditRequestTest : public ProfileSectionTest, public ::testing::WithParamInterface<ForwardCase>
{
};

TEST_P(ProfileEditRequestTest, ForwardsTheDialogsRecordUnchangedOverTheDimmedWindow)
{
    window->show();
    page->updateProfileList({local("Race"), local("Other")});
    std::vector<ProfileEditResult> requested;
    QObject::connect(page, &InGameCameraSettingsWidget::profileModificationRequested,
                     [&](const ProfileEditResult& r) { requested.push_back(r); });
    std::optional<ProfileEditResult> emitted;
    whenOpen<ProfileEditDialog>([&](ProfileEditDialog* dialog) {
        EXPECT_EQ(dialog->action(), GetParam().action);
        QObject::connect(dialog, &ProfileEditDialog::submitted, [&](const ProfileEditResult& r) { emitted = r; });
        dialog->_right_button->click();
    });
    (page->*GetParam().button)->click();
    EXPECT_TRUE(seen_dimmed);
    EXPECT_FALSE(dimmed());
    ASSERT_EQ(requested.size(), 1u);
    ASSERT_TRUE(emitted.has_value());
    EXPECT_EQ(requested[0], *emitted);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileEditRequestTest, ::testing::Values(
    ForwardCase{"Add", &InGameCameraSettingsWidget::_new_profile_icon_button, ProfileEditAction::ADD},
    ForwardCase{"Duplicate", &InGameCameraSettingsWidget::_duplicate_profile_icon_button, ProfileEditAction::DUPLICATE},
    ForwardCase{"Edit", &InGameCameraSettingsWidget::_edit_profile_icon_button, ProfileEditAction::EDIT},
    ForwardCase{"Delete", &InGameCameraSettingsWidget::_delete_profile_icon_button, ProfileEditAction::DELETE}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileSectionTest, ACancelledOrEscapedDialogForwardsNothingAndUndims)
{
    window->show();
    page->updateProfileList({local("Race")});
    int requested = 0;
    QObject::connect(page, &InGameCameraSettingsWidget::profileModificationRequested, [&] { ++requested; });
    whenOpen<ProfileEditDialog>([](ProfileEditDialog* dialog) { dialog->_left_button->click(); });
    page->_edit_profile_icon_button->click();
    EXPECT_FALSE(dimmed());
    whenOpen<ProfileEditDialog>([](ProfileEditDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    page->_new_profile_icon_button->click();
    EXPECT_FALSE(dimmed());
    EXPECT_EQ(requested, 0);
}

TEST_F(ProfileSectionTest, ANewProfileStartsEmptyWhateverIsSelected)
{
    page->updateProfileList({local("Race")});
    std::optional<ProfileEditResult> result;
    QObject::connect(page, &InGameCameraSettingsWidget::profileModificationRequested,
                     [&](const ProfileEditResult& r) { result = r; });
    whenOpen<ProfileEditDialog>([](ProfileEditDialog* dialog) {
        EXPECT_TRUE(dialog->_author_edit->text().isEmpty());
        dialog->_right_button->click();
    });
    page->_new_profile_icon_button->click();
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->source().has_value());
}

TEST_F(ProfileSectionTest, OpeningTheFolderAsksAtOnceWithoutDimming)
{
    window->show();
    QSignalSpy folder(page, &InGameCameraSettingsWidget::requestOpenProfilesFolder);
    page->_open_profiles_folder_icon_button->click();
    EXPECT_EQ(folder.count(), 1);
    EXPECT_FALSE(dimmed());
}

// ---- workshop downloads --------------------------------------------------------------------------------------

struct NamingCase {
    const char* name;
    QString typed;
    QString shown_name;
};

class WorkshopDownloadNamingTest : public ProfileSectionTest, public ::testing::WithParamInterface<NamingCase>
{
};

TEST_P(WorkshopDownloadNamingTest, NamesTheFirstMirrorOfTheItem)
{
    page->setCommunityProfileDownloadThroughURL();
    QSignalSpy requested(page, &InGameCameraSettingsWidget::requestWorkshopProfileDownload);
    CommunitySettingsWidget* row = page->_community_settings_widget;
    row->_workshop_download_item_id_edit->setText(GetParam().typed);
    row->_download_profile_from_steam_workshop_mirror_button->click();
    ASSERT_EQ(requested.count(), 1);
    page->updateProfileList({profile(InGameCameraProfileSource::STEAM, "7", "Subscribed", false),
                             profile(InGameCameraProfileSource::STEAM_WORKSHOP_MIRROR, "7", "First", false),
                             profile(InGameCameraProfileSource::STEAM_WORKSHOP_MIRROR, "7", "Second", false)});
    page->onSteamWorkshopProfileDownloadRequestCompleted(WorkshopProfileDownloadResult::AlreadyDownloaded, QString());
    EXPECT_EQ(row->_workshop_download_status_label->text(), "Profile \"" + GetParam().shown_name + "\" already downloaded.");
    EXPECT_FALSE(page->_last_workshop_download_item_id.has_value());
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkshopDownloadNamingTest, ::testing::Values(
    NamingCase{"SameId", "7", "First"},
    NamingCase{"Address", "https://steamcommunity.com/sharedfiles/filedetails/?id=7", "First"},
    NamingCase{"LeadingZeros", "007", QString::fromUtf8("—")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileSectionTest, AnOutcomeWithoutARequestIsShownUnnamed)
{
    page->onSteamWorkshopProfileDownloadRequestCompleted(WorkshopProfileDownloadResult::Ok, QString());
    EXPECT_EQ(page->_community_settings_widget->_workshop_download_status_label->text(),
              QString::fromUtf8("Profile \"—\" downloaded sucessfully."));
}

TEST_F(ProfileSectionTest, TheCommunityRowIsHeldAt80AndGrowsInUrlMode)
{
    window->show();
    page->_droppable_top_title_with_profile_info->setDropChecked(true);
    QApplication::processEvents();
    // The sheet's heights are those of the contents, below the row's top padding.
    CommunitySettingsWidget* row = page->_community_settings_widget;
    EXPECT_EQ(row->contentsRect().height(), 80);
    page->setCommunityProfileDownloadThroughURL();
    QApplication::processEvents();
    EXPECT_GE(row->contentsRect().height(), 140);
    page->setCommunityProfileDownloadThroughSubscribeButton();
    QApplication::processEvents();
    EXPECT_EQ(row->contentsRect().height(), 80);
}

// ---- publishing ----------------------------------------------------------------------------------------------

struct PublishButtonCase {
    const char* name;
    InGameCameraProfileInfo info;
    std::optional<std::vector<UploadedCommunityProfileInfo>> owned;
    bool url_mode;
    bool visible;
    bool enabled;
    QString text;
};

class PublishButtonTest : public ProfileSectionTest, public ::testing::WithParamInterface<PublishButtonCase>
{
};

TEST_P(PublishButtonTest, FollowsTheSelectedProfile)
{
    window->show();
    page->_droppable_top_title_with_profile_info->setDropChecked(true);
    page->updateProfileList({GetParam().info});
    if (GetParam().owned)
        page->updateUserUploadedCommunityProfileInfos(*GetParam().owned);
    if (GetParam().url_mode)
        page->setCommunityProfileDownloadThroughURL();
    QPushButton* button = page->_community_settings_widget->_upload_profile_to_community_button;
    EXPECT_EQ(!button->isHidden(), GetParam().visible);
    EXPECT_EQ(button->isEnabled(), GetParam().enabled);
    EXPECT_EQ(button->text(), GetParam().text);
}

const std::vector<UploadedCommunityProfileInfo> OWNED{UploadedCommunityProfileInfo(77, "Mine")};

INSTANTIATE_TEST_SUITE_P(Cases, PublishButtonTest, ::testing::Values(
    PublishButtonCase{"BeforeAnyHandIn", local("Mine"), std::nullopt, false, true, false, QString::fromUtf8("📤Publish")},
    PublishButtonCase{"EmptyHandIn", local("Mine"), std::vector<UploadedCommunityProfileInfo>{}, false, true, true,
                      QString::fromUtf8("📤Publish")},
    PublishButtonCase{"Owned", local("Mine", 77), OWNED, false, true, true, QString::fromUtf8("📤Republish")},
    PublishButtonCase{"SomeoneElses", local("Mine", 78), OWNED, false, true, true, QString::fromUtf8("📤Publish")},
    PublishButtonCase{"ReadOnly", profile(InGameCameraProfileSource::MEMORY, "D", "D", false), OWNED, false, false,
                      false, QString::fromUtf8("📤Publish")},
    PublishButtonCase{"UrlMode", local("Mine", 77), OWNED, true, false, false, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileSectionTest, BeforeAnyHandInPublishingOpensNothing)
{
    page->updateProfileList({local("Mine")});
    page->_requestUploadProfileToCommunity();
    EXPECT_EQ(page->_upload_preview_dialog, nullptr);
}

struct PublishFlowCase {
    const char* name;
    std::optional<std::int64_t> stored_id;
    bool is_update;
    std::optional<std::int64_t> request_id;
};

class PublishFlowTest : public ProfileSectionTest, public ::testing::WithParamInterface<PublishFlowCase>
{
};

TEST_P(PublishFlowTest, OneRequestPerConfirmWithTheTrimmedNote)
{
    window->show();
    page->updateProfileList({local("Mine", GetParam().stored_id)});
    page->updateUserUploadedCommunityProfileInfos(OWNED);
    std::vector<ProfileUploadRequest> requests;
    QObject::connect(page, &InGameCameraSettingsWidget::requestUploadProfileToCommunity,
                     [&](const ProfileUploadRequest& r) { requests.push_back(r); });
    page->_requestUploadProfileToCommunity();
    ProfileUploadPreviewDialog* dialog = page->_upload_preview_dialog;
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dimmed());
    EXPECT_EQ(dialog->_confirm_button->text(), GetParam().is_update ? "Update" : "Publish");
    dialog->_change_note_edit->setPlainText("  Faster  \n");
    dialog->_confirm_button->click();
    ASSERT_EQ(requests.size(), 1u);
    const ProfileUploadRequest& request = requests[0];
    EXPECT_EQ(request.change_note(), "Faster");
    EXPECT_EQ(request.published_file_id(), GetParam().request_id);
    EXPECT_TRUE(request.preview_image_path().isEmpty());
    dialog->set_upload_status(ProfileUploadStatus::FAILED_TO_CREATE);
    dialog->_confirm_button->click();
    EXPECT_EQ(requests.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Cases, PublishFlowTest, ::testing::Values(
    PublishFlowCase{"FirstPublication", std::nullopt, false, std::nullopt},
    PublishFlowCase{"NotOwned", 78, false, std::nullopt},
    PublishFlowCase{"Update", 77, true, 77}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileSectionTest, WorkerThreadReportsReachThePreviewInOrder)
{
    window->show();
    page->updateProfileList({local("Mine")});
    page->updateUserUploadedCommunityProfileInfos({});
    page->_requestUploadProfileToCommunity();
    ProfileUploadPreviewDialog* dialog = page->_upload_preview_dialog;
    ASSERT_NE(dialog, nullptr);
    dialog->_confirm_button->click();
    QStringList lines;
    // Queued after the page's own handler, so each report is read once the dialog has shown it.
    QObject::connect(page, &InGameCameraSettingsWidget::_profile_upload_status_changed_signal, dialog,
                     [&] { lines << dialog->_upload_status_label->text(); }, Qt::QueuedConnection);
    std::thread worker([this] {
        page->on_profile_upload_status_changed(ProfileUploadStatus::CREATED);
        page->on_profile_upload_status_changed(ProfileUploadStatus::UPLOADING);
        page->on_profile_upload_status_changed(ProfileUploadStatus::UPDATED);
    });
    worker.join();
    QTRY_COMPARE_WITH_TIMEOUT(lines.size(), 3, orvel_test::load_scaled_ms(1000));
    EXPECT_EQ(lines, (QStringList{"Creating Workshop item...", "Uploading to Steam Workshop...",
                                  "Profile uploaded successfully to the Steam Workshop."}));
}

TEST_F(ProfileSectionTest, AReportAfterThePreviewClosedChangesNothing)
{
    window->show();
    page->updateProfileList({local("Mine")});
    page->updateUserUploadedCommunityProfileInfos({});
    page->_requestUploadProfileToCommunity();
    QPointer<ProfileUploadPreviewDialog> dialog = page->_upload_preview_dialog;
    dialog->_cancel_button->click();
    EXPECT_FALSE(dimmed());
    EXPECT_EQ(page->_upload_preview_dialog, nullptr);
    page->on_profile_upload_status_changed(ProfileUploadStatus::UPDATED);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull()) << "released once finished";
}

TEST_F(ProfileSectionTest, EditFirstClosesThePreviewThenOpensTheEditor)
{
    window->show();
    page->updateProfileList({local("Mine")});
    page->updateUserUploadedCommunityProfileInfos({});
    QSignalSpy requests(page, &InGameCameraSettingsWidget::requestUploadProfileToCommunity);
    page->_requestUploadProfileToCommunity();
    std::optional<ProfileEditAction> opened;
    bool dim_during_editor = false;
    whenOpen<ProfileEditDialog>([&](ProfileEditDialog* dialog) {
        opened = dialog->action();
        dim_during_editor = seen_dimmed;
        dialog->_left_button->click();
    });
    page->_upload_preview_dialog->_edit_button->click();
    EXPECT_EQ(opened, ProfileEditAction::EDIT);
    EXPECT_TRUE(dim_during_editor);
    EXPECT_FALSE(dimmed());
    EXPECT_EQ(requests.count(), 0);
}

TEST_F(ProfileSectionTest, EscapeInThePreviewSendsNothingAndOpensNoEditor)
{
    window->show();
    page->updateProfileList({local("Mine")});
    page->updateUserUploadedCommunityProfileInfos({});
    QSignalSpy requests(page, &InGameCameraSettingsWidget::requestUploadProfileToCommunity);
    page->_requestUploadProfileToCommunity();
    QTest::keyClick(page->_upload_preview_dialog, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(dimmed());
    EXPECT_EQ(page->findChild<ProfileEditDialog*>(), nullptr);
    EXPECT_EQ(requests.count(), 0);
}

// ---- attention frame -----------------------------------------------------------------------------------------

TEST_F(ProfileSectionTest, TwoCallsMoveOneFrameThatFinishesOnce)
{
    window->show();
    QApplication::processEvents();
    page->animateToShowUserTheProfileSelectionSection();
    QPointer<HighlightWidget> frame = page->_highlight_widget;
    ASSERT_FALSE(frame.isNull());
    QSignalSpy finished(frame.data(), &HighlightWidget::finished);
    QTest::qWait(300);
    page->animateToHighlightUserTheProfileSelection();
    EXPECT_EQ(page->_highlight_widget, frame.data()) << "one frame, moved";
    QTRY_VERIFY_WITH_TIMEOUT(page->_highlight_widget == nullptr, orvel_test::load_scaled_ms(4000));
    EXPECT_EQ(finished.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());
    page->animateToHighlightUserTheProfileSelection();
    EXPECT_NE(page->_highlight_widget, nullptr) << "a fresh frame after the last one finished";
}

// ---- information box -----------------------------------------------------------------------------------------

TEST_F(ProfileSectionTest, AClosedBoxIsReleasedOnceAndAReplacementStays)
{
    QSignalSpy closed(page, &InGameCameraSettingsWidget::profilesInfoBoxClosed);
    page->showInfoBoxAboutDemoProfilesForNewUsers();
    QPointer<SimpleInfoBoxWidget> first = page->_profiles_info_widget;
    emit first->closed();
    EXPECT_EQ(closed.count(), 1);
    page->showInfoBoxAboutDemoProfilesForNewUsers();   // before the closed box is released
    QPointer<SimpleInfoBoxWidget> second = page->_profiles_info_widget;
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(page->_profiles_info_widget, second.data());
    EXPECT_EQ(page->findChildren<SimpleInfoBoxWidget*>().size(), 1);
    EXPECT_EQ(closed.count(), 1) << "the replaced box does not count as closed";
}

TEST_F(ProfileSectionTest, TheOpenProfilesLinkOpensTheSectionOnlyWhenClosed)
{
    window->show();
    page->_onProfilesInfoLinkActivated(InGameCameraSettingsWidget::OPEN_PROFILES_INFO_LINK);
    EXPECT_TRUE(page->_current_profile_drop_button->isChecked());
    page->_onProfilesInfoLinkActivated(InGameCameraSettingsWidget::OPEN_PROFILES_INFO_LINK);
    EXPECT_TRUE(page->_current_profile_drop_button->isChecked());
}

TEST_F(ProfileSectionTest, HidingClosesTheGroupAndExpandingKeepsItOpen)
{
    window->show();
    page->expandProfilesSection();
    EXPECT_TRUE(page->_droppable_top_title_with_profile_info->dropChecked());
    page->expandProfilesSection();
    EXPECT_TRUE(page->_droppable_top_title_with_profile_info->dropChecked());
    page->hide();
    page->show();
    EXPECT_FALSE(page->_droppable_top_title_with_profile_info->dropChecked());
}

TEST_F(ProfileSectionTest, TheToolButtonsAndTheDropButtonTakeNoFocus)
{
    for (QWidget* button : std::initializer_list<QWidget*>{
             page->_new_profile_icon_button, page->_edit_profile_icon_button, page->_open_profiles_folder_icon_button,
             page->_duplicate_profile_icon_button, page->_delete_profile_icon_button, page->_current_profile_drop_button})
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->objectName().toStdString();
}


// ---- the group as the user sees it, with the application's style sheet --------------------------------------

struct ToolButtonCase {
    const char* name;
    QToolButton* InGameCameraSettingsWidget::*button;
    const char* object_name;
    const char* tooltip_title;
    const char* tooltip_description_start;
};

class ProfileToolButtonTest : public ProfileSectionTest, public ::testing::WithParamInterface<ToolButtonCase>
{
protected:
    void SetUp() override
    {
        ProfileSectionTest::SetUp();
        page->updateProfileList({local("Mine")});
        page->_profile_selection_combo->setCurrentIndex(0);
        window->show();
        page->expandProfilesSection();
        QTest::qWait(20);   // the group opens one event-loop turn later
    }
};

// What the button paints over a transparent ground: its icon, since it has no text and no background.
int _painted_pixels(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
    return painted;
}

TEST_P(ProfileToolButtonTest, ShowsItsIconAtItsSizeAndItsTooltip)
{
    QToolButton* button = page->*GetParam().button;
    EXPECT_EQ(button->objectName(), GetParam().object_name);
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_EQ(button->size(), QSize(26, 24)) << "16 px icon, 4 px padding, 2 px left margin";
    EXPECT_GT(_painted_pixels(button), 12) << "the style sheet gives the icon";

    QSignalSpy tooltip(page, &SettingsTabInnerWidget::toolTipNeedsUpdate);
    QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
    QApplication::sendEvent(button, &enter);
    ASSERT_EQ(tooltip.count(), 1);
    EXPECT_EQ(tooltip.at(0).at(0).toString(), GetParam().tooltip_title);
    EXPECT_TRUE(tooltip.at(0).at(1).toString().startsWith(GetParam().tooltip_description_start))
        << tooltip.at(0).at(1).toString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ProfileToolButtonTest,
    ::testing::Values(
        ToolButtonCase{"New", &InGameCameraSettingsWidget::_new_profile_icon_button, "InGameCameraNewProfileToolButton",
                       "New Profile", "Create a new profile"},
        ToolButtonCase{"Edit", &InGameCameraSettingsWidget::_edit_profile_icon_button,
                       "InGameCameraEditProfileToolButton", "Edit Profile Name and Info", "Edit the selected profile"},
        ToolButtonCase{"Folder", &InGameCameraSettingsWidget::_open_profiles_folder_icon_button,
                       "InGameCameraOpenProfilesFolderToolButton", "Import/Export Profiles", "Open the profiles folder"},
        ToolButtonCase{"Duplicate", &InGameCameraSettingsWidget::_duplicate_profile_icon_button,
                       "InGameCameraDuplicateProfileToolButton", "Duplicate Profile", "Duplicate the selected profile"},
        ToolButtonCase{"Delete", &InGameCameraSettingsWidget::_delete_profile_icon_button,
                       "InGameCameraDeleteProfileToolButton", "Delete Profile", "Delete the selected profile"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileSectionTest, TheToolButtonsStandSideBySideInTheirOrder)
{
    page->updateProfileList({local("Mine")});
    page->_profile_selection_combo->setCurrentIndex(0);
    window->show();
    page->expandProfilesSection();
    QTest::qWait(20);
    const std::vector<QToolButton*> order{page->_new_profile_icon_button, page->_edit_profile_icon_button,
                                          page->_open_profiles_folder_icon_button,
                                          page->_duplicate_profile_icon_button, page->_delete_profile_icon_button};
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_EQ(order[i]->geometry().left(), order[i - 1]->geometry().right() + 1)
            << order[i]->objectName().toStdString() << " follows with no gap of the layout's own";
}

TEST_F(ProfileSectionTest, TheCurrentProfileButtonIsFixedAndElidesALongNameClearOfItsArrow)
{
    const char* long_name = "A very long profile name for a racing simulator with many words";
    page->updateProfileList({local(long_name)});
    window->show();
    page->_profile_selection_combo->setCurrentIndex(0);
    QTest::qWait(20);
    DropPushButton* button = page->_current_profile_drop_button;
    // The sheet's 240 px of content and its 8 + 20 px of padding, whatever the name.
    EXPECT_EQ(button->width(), 268);
    EXPECT_EQ(button->minimumWidth(), button->maximumWidth());
    const QString shown = button->text();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(QString::fromLatin1(long_name).startsWith(shown.chopped(1))) << shown.toStdString();

    QStyleOptionButton option;
    option.initFrom(button);
    const QRect text_room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    EXPECT_LE(button->fontMetrics().horizontalAdvance(shown), text_room.width());
    const QWidget* arrow = button->findChild<QWidget*>("DownIcon");
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_EQ(arrow->geometry().right(), button->width() - 1) << "the arrow keeps to the right edge";
    EXPECT_LE(text_room.right(), arrow->geometry().left()) << "the name never runs under the arrow";

    page->updateProfileList({local("Short")});
    page->_profile_selection_combo->setCurrentIndex(0);
    EXPECT_EQ(button->text(), "Short");
    EXPECT_EQ(button->width(), 268);
}

}   // namespace
