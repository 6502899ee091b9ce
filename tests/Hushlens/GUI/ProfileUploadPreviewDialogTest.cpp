#include "Hushlens/GUI/ProfileUploadPreviewDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>
#include <string>

#include "Common/GUI/StyledTextEdit.h"
#include "Hushlens/GUI/TagsSetWidget.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"
#include "tests/Hushlens/GUI/TiledWindowGeometry.h"

namespace {

InGameCameraProfileInfo profile(const QStringList& games, const QStringList& genres,
                                std::optional<std::int64_t> published_file_id = std::nullopt)
{
    std::optional<InGameCameraProfileSteamWorkshopInfo> workshop;
    if (published_file_id)
        workshop = InGameCameraProfileSteamWorkshopInfo(*published_file_id);
    return InGameCameraProfileInfo(InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string("Race")),
                                   "Race", true, InGameCameraProfileMetadata("Quick turns.", "Orvel", games, genres),
                                   workshop);
}

std::unique_ptr<ProfileUploadPreviewDialog> dialog_for(const InGameCameraProfileInfo& info, bool is_update,
                                                       QWidget* parent = nullptr)
{
    orvel_test::ensure_thin_windows_info();
    return std::make_unique<ProfileUploadPreviewDialog>(info, is_update, parent);
}

std::unique_ptr<ProfileUploadPreviewDialog> tagged_dialog(bool is_update = false)
{
    return dialog_for(profile({"Euro Truck Simulator 2"}, {"Simulation"}, is_update ? std::optional<std::int64_t>(123) : std::nullopt),
                      is_update);
}

QString title_of(ProfileUploadPreviewDialog& dialog)
{
    return dialog.findChild<QLabel*>("TitleLabel")->text();
}

// ---- construction --------------------------------------------------------------------------------------------

struct ModeCase {
    const char* name;
    bool is_update;
    QString title;
    QString placeholder;
    QString confirm;
};

class PublishPreviewModeTest : public ::testing::TestWithParam<ModeCase>
{
};

TEST_P(PublishPreviewModeTest, ShowsTheModesTexts)
{
    const auto dialog = tagged_dialog(GetParam().is_update);
    EXPECT_EQ(title_of(*dialog), GetParam().title);
    EXPECT_EQ(dialog->_thumbnail_path_edit->placeholderText(), GetParam().placeholder);
    EXPECT_EQ(dialog->_confirm_button->text(), GetParam().confirm);
    EXPECT_EQ(dialog->_change_note_edit->placeholderText(), "Describe what changed...");
    EXPECT_FALSE(dialog->_thumbnail_clear_button->isEnabled());
    EXPECT_TRUE(dialog->_thumbnail_path_edit->isReadOnly());
    EXPECT_EQ(dialog->_thumbnail_browse_button->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(dialog->_thumbnail_clear_button->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(dialog->_upload_status_label->text().isEmpty());
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(dialog->isModal());
    EXPECT_NE(dialog->findChild<QFrame*>("MainFrame"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, PublishPreviewModeTest, ::testing::Values(
    ModeCase{"Publish", false, "Publish Profile to Steam Workshop", "Default image", "Publish"},
    ModeCase{"Update", true, "Update Steam Workshop Profile #123", "Keep current", "Update"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileUploadPreviewDialogTest, TheListingIsReadOnly)
{
    const auto dialog = tagged_dialog();
    EXPECT_TRUE(dialog->findChild<StyledTextEdit*>("DescriptionEdit")->isReadOnly());
    const QList<TagsSetWidget*> tag_sets = dialog->findChildren<TagsSetWidget*>();
    ASSERT_EQ(tag_sets.size(), 2);
    for (TagsSetWidget* set : tag_sets) {
        EXPECT_FALSE(set->isEditable());
        EXPECT_EQ(set->_add_tag_widget, nullptr);
    }
    EXPECT_EQ(dialog->findChild<QLabel*>("TitleValue")->text(), "Race");
    EXPECT_EQ(dialog->findChild<QLabel*>("AuthorValue")->text(), "Orvel");
}

// The title and author are the profile's own: a long one is cut with an ellipsis inside its box, whole in its tooltip.
struct LongValueCase {
    const char* name;
    QString title;
    QString author;
};

class PublishPreviewLongValueTest : public ::testing::TestWithParam<LongValueCase>
{
};

TEST_P(PublishPreviewLongValueTest, ShowsAnEllipsisInsideTheBoxAndTheWholeTextAsTooltip)
{
    const InGameCameraProfileInfo info(InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string("Race")),
                                       GetParam().title, true,
                                       InGameCameraProfileMetadata("Quick turns.", GetParam().author,
                                                                   {"Euro Truck Simulator 2"}, {"Simulation"}),
                                       std::nullopt);
    const auto dialog = dialog_for(info, false);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    for (const auto& [object_name, whole] : {std::pair{"TitleValue", GetParam().title},
                                             std::pair{"AuthorValue", GetParam().author}}) {
        auto* label = dialog->findChild<QLabel*>(object_name);
        ASSERT_NE(label, nullptr) << object_name;
        const QString shown = label->QLabel::text();
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << object_name << ": " << shown.toStdString();
        EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width()) << object_name;
        EXPECT_EQ(label->toolTip(), whole) << object_name;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PublishPreviewLongValueTest, ::testing::Values(
    LongValueCase{"Words", QString("Race profile for long endurance events ").repeated(4).trimmed(),
                  QString("Bartholomew Alexander Konstantinopoulos ").repeated(4).trimmed()},
    LongValueCase{"OneWord", QString("Race_profile_for_endurance_").repeated(6), QString(120, QChar('W'))}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the confirm rule ----------------------------------------------------------------------------------------

struct ConfirmCase {
    const char* name;
    QStringList games;
    QStringList genres;
    bool enabled;
    QString reason;
};

class PublishPreviewConfirmRuleTest : public ::testing::TestWithParam<ConfirmCase>
{
};

TEST_P(PublishPreviewConfirmRuleTest, NeedsAGameAndAGenreTag)
{
    const auto dialog = dialog_for(profile(GetParam().games, GetParam().genres), false);
    EXPECT_EQ(dialog->_confirm_button->isEnabled(), GetParam().enabled);
    EXPECT_EQ(dialog->_upload_status_label->text(), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Cases, PublishPreviewConfirmRuleTest, ::testing::Values(
    ConfirmCase{"Neither", {}, {}, false, "At least one game tag is required to publish the profile."},
    ConfirmCase{"NoGenre", {"Euro Truck Simulator 2"}, {}, false,
                "At least one genre tag is required to publish the profile."},
    ConfirmCase{"NoGame", {}, {"Simulation"}, false, "At least one game tag is required to publish the profile."},
    ConfirmCase{"Both", {"Euro Truck Simulator 2"}, {"Simulation"}, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- thumbnails ----------------------------------------------------------------------------------------------

class ThumbnailFixture : public ::testing::Test
{
protected:
    QString file(const QString& name, qint64 bytes)
    {
        const QString path = QDir(scratch.path()).filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(bytes, 'x'));
        return path;
    }

    void choose(ProfileUploadPreviewDialog& dialog, const QString& path)
    {
        dialog._file_chooser = [path, this](QWidget* owner, const QString& caption, const QString& filter) {
            asked_caption = caption;
            asked_filter = filter;
            asked_owner = owner;
            return path;
        };
        dialog._thumbnail_browse_button->click();
    }

    QTemporaryDir scratch;
    QString asked_caption;
    QString asked_filter;
    QWidget* asked_owner = nullptr;
};

struct ThumbnailCase {
    const char* name;
    QString file_name;
    qint64 bytes;
    bool accepted;
};

class ThumbnailChoiceTest : public ThumbnailFixture, public ::testing::WithParamInterface<ThumbnailCase>
{
};

TEST_P(ThumbnailChoiceTest, NameAndSizeDecide)
{
    const auto dialog = tagged_dialog();
    const QString path = file(GetParam().file_name, GetParam().bytes);
    choose(*dialog, path);
    EXPECT_EQ(asked_caption, "THUMBNAIL");
    EXPECT_EQ(asked_filter, "Images (*.jpg *.jpeg *.png *.gif)");
    EXPECT_EQ(asked_owner, dialog.get());
    if (GetParam().accepted) {
        EXPECT_EQ(dialog->get_preview_image_path(), path);
        EXPECT_EQ(dialog->_thumbnail_path_edit->text(), GetParam().file_name);
        EXPECT_TRUE(dialog->_thumbnail_clear_button->isEnabled());
        EXPECT_TRUE(dialog->_upload_status_label->text().isEmpty());
    } else {
        EXPECT_TRUE(dialog->get_preview_image_path().isEmpty());
        EXPECT_EQ(dialog->_upload_status_label->text(), "Only JPG, PNG, and GIF images under 1 MB are supported.");
        EXPECT_FALSE(dialog->_thumbnail_clear_button->isEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ThumbnailChoiceTest, ::testing::Values(
    ThumbnailCase{"Png", "shot.png", 10, true},
    ThumbnailCase{"CapitalJpg", "shot.JPG", 10, true},
    ThumbnailCase{"CapitalPng", "shot.PNG", 10, true},
    ThumbnailCase{"Jpeg", "shot.jpeg", 10, true},
    ThumbnailCase{"Gif", "shot.gif", 10, true},
    ThumbnailCase{"WebP", "shot.webp", 10, false},
    ThumbnailCase{"NoExtension", "shot", 10, false},
    ThumbnailCase{"OnlyALeadingDot", ".png", 10, false},
    ThumbnailCase{"ExactlyTheLimit", "big.png", 1000000, true},
    ThumbnailCase{"OneByteOver", "big.png", 1000001, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThumbnailFixture, AnErrorKeepsTheEarlierChoiceAndAValidOneEmptiesTheStatusLine)
{
    const auto dialog = dialog_for(profile({}, {}), false);
    const QString good = file("good.png", 10);
    choose(*dialog, good);
    EXPECT_TRUE(dialog->_upload_status_label->text().isEmpty()) << "a valid choice empties a tag reason too";
    EXPECT_FALSE(dialog->_confirm_button->isEnabled()) << "the confirm button keeps its state";
    choose(*dialog, file("bad.webp", 10));
    EXPECT_EQ(dialog->get_preview_image_path(), good);
    EXPECT_FALSE(dialog->_upload_status_label->text().isEmpty());
    choose(*dialog, QDir(scratch.path()).filePath("gone.png"));
    EXPECT_EQ(dialog->get_preview_image_path(), good) << "an unreadable size is ignored";
    choose(*dialog, QString());
    EXPECT_EQ(dialog->get_preview_image_path(), good) << "no choice changes nothing";
}

TEST_F(ThumbnailFixture, ClearForgetsTheChoiceAndLeavesTheStatusLine)
{
    const auto dialog = tagged_dialog();
    choose(*dialog, file("good.png", 10));
    dialog->_upload_status_label->setText("kept");
    dialog->_thumbnail_clear_button->click();
    EXPECT_TRUE(dialog->get_preview_image_path().isEmpty());
    EXPECT_TRUE(dialog->_thumbnail_path_edit->text().isEmpty());
    EXPECT_FALSE(dialog->_thumbnail_clear_button->isEnabled());
    EXPECT_EQ(dialog->_upload_status_label->text(), "kept");
}

TEST(ProfileUploadPreviewDialogTest, AChangeNoteOfBlanksIsEmpty)
{
    const auto dialog = tagged_dialog();
    dialog->_change_note_edit->setPlainText("  \n\n  ");
    EXPECT_TRUE(dialog->get_change_note().isEmpty());
    dialog->_change_note_edit->setPlainText("  Faster turns\n");
    EXPECT_EQ(dialog->get_change_note(), "Faster turns");
}

// ---- confirm, status, ways out --------------------------------------------------------------------------------

std::vector<QWidget*> locked_controls(ProfileUploadPreviewDialog& dialog)
{
    return {dialog._cancel_button, dialog._edit_button, dialog._thumbnail_browse_button, dialog._thumbnail_clear_button};
}

struct ConfirmModeCase {
    const char* name;
    bool is_update;
    QString status;
};

class PublishPreviewConfirmTest : public ::testing::TestWithParam<ConfirmModeCase>
{
};

TEST_P(PublishPreviewConfirmTest, LocksEverythingAndAnnouncesOnce)
{
    const auto dialog = tagged_dialog(GetParam().is_update);
    QSignalSpy confirmed(dialog.get(), &ProfileUploadPreviewDialog::confirmed_for_upload);
    dialog->_confirm_button->click();
    EXPECT_TRUE(dialog->is_confirmed());
    EXPECT_EQ(confirmed.count(), 1);
    EXPECT_EQ(dialog->_upload_status_label->text(), GetParam().status);
    for (QWidget* control : locked_controls(*dialog))
        EXPECT_FALSE(control->isEnabled());
    EXPECT_FALSE(dialog->_confirm_button->isEnabled());
    EXPECT_TRUE(dialog->_change_note_edit->isReadOnly());
}

INSTANTIATE_TEST_SUITE_P(Cases, PublishPreviewConfirmTest, ::testing::Values(
    ConfirmModeCase{"FirstPublication", false, "Preparing upload..."},
    ConfirmModeCase{"Update", true, "Uploading to Steam Workshop..."}),
    [](const auto& info) { return std::string(info.param.name); });

struct StatusCase {
    const char* name;
    ProfileUploadStatus status;
    bool is_update;
    std::optional<std::int64_t> id;
    QString line;
};

class PublishPreviewStatusTest : public ::testing::TestWithParam<StatusCase>
{
};

TEST_P(PublishPreviewStatusTest, ShowsItsLine)
{
    const auto dialog = tagged_dialog(GetParam().is_update);
    dialog->_confirm_button->click();
    dialog->set_upload_status(GetParam().status, GetParam().id);
    EXPECT_EQ(dialog->_upload_status_label->text(), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Cases, PublishPreviewStatusTest, ::testing::Values(
    StatusCase{"Created", ProfileUploadStatus::CREATED, false, std::nullopt, "Creating Workshop item..."},
    StatusCase{"Preparing", ProfileUploadStatus::PREPARING, true, std::nullopt, "Preparing upload..."},
    StatusCase{"Uploading", ProfileUploadStatus::UPLOADING, false, std::nullopt, "Uploading to Steam Workshop..."},
    StatusCase{"UpdatedFirstPublication", ProfileUploadStatus::UPDATED, false, std::nullopt,
               "Profile uploaded successfully to the Steam Workshop."},
    StatusCase{"UpdatedOwnedItem", ProfileUploadStatus::UPDATED, true, std::nullopt,
               "Profile uploaded successfully to the Steam Workshop (id: 123)."},
    StatusCase{"UpdatedWithId", ProfileUploadStatus::UPDATED, false, 456,
               "Profile uploaded successfully to the Steam Workshop (id: 456)."},
    StatusCase{"UpdatedWithIdOnUpdate", ProfileUploadStatus::UPDATED, true, 456,
               "Profile uploaded successfully to the Steam Workshop (id: 456)."},
    StatusCase{"FailedCreate", ProfileUploadStatus::FAILED_TO_CREATE, false, std::nullopt,
               "Failed to create the Workshop item. Please try again."},
    StatusCase{"FailedUpdate", ProfileUploadStatus::FAILED_TO_UPDATE, true, std::nullopt,
               "Failed to upload or update the Workshop item. Please try again."},
    StatusCase{"FailedPrepare", ProfileUploadStatus::FAILED_TO_PREPARE_UPLOAD_FOLDER, false, std::nullopt,
               "Failed to prepare upload folder. Please try again."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileUploadPreviewDialogTest, ProgressReportsKeepTheControlsLocked)
{
    const auto dialog = tagged_dialog();
    dialog->_confirm_button->click();
    dialog->set_upload_status(ProfileUploadStatus::CREATED);
    dialog->set_upload_status(ProfileUploadStatus::UPLOADING);
    EXPECT_FALSE(dialog->_confirm_button->isEnabled());
    EXPECT_FALSE(dialog->_cancel_button->isEnabled());
}

TEST(ProfileUploadPreviewDialogTest, AfterSuccessOnlyCloseWorksAndItEmitsNothing)
{
    const auto dialog = tagged_dialog();
    dialog->show();
    QSignalSpy confirmed(dialog.get(), &ProfileUploadPreviewDialog::confirmed_for_upload);
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    dialog->_confirm_button->click();
    dialog->set_upload_status(ProfileUploadStatus::UPDATED);
    EXPECT_EQ(dialog->_confirm_button->text(), "Close");
    EXPECT_TRUE(dialog->_confirm_button->isEnabled());
    for (QWidget* control : locked_controls(*dialog))
        EXPECT_FALSE(control->isEnabled());
    EXPECT_TRUE(dialog->_change_note_edit->isReadOnly());
    dialog->_confirm_button->click();
    EXPECT_EQ(confirmed.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(ThumbnailFixture, AFailureUnlocksForAnotherTry)
{
    const auto dialog = tagged_dialog();
    QSignalSpy confirmed(dialog.get(), &ProfileUploadPreviewDialog::confirmed_for_upload);
    dialog->_confirm_button->click();
    dialog->set_upload_status(ProfileUploadStatus::FAILED_TO_PREPARE_UPLOAD_FOLDER);
    EXPECT_TRUE(dialog->_cancel_button->isEnabled());
    EXPECT_TRUE(dialog->_edit_button->isEnabled());
    EXPECT_TRUE(dialog->_thumbnail_browse_button->isEnabled());
    EXPECT_FALSE(dialog->_thumbnail_clear_button->isEnabled()) << "no thumbnail chosen";
    EXPECT_FALSE(dialog->_change_note_edit->isReadOnly());
    EXPECT_EQ(dialog->_confirm_button->text(), "Publish");

    choose(*dialog, file("good.png", 10));
    dialog->_confirm_button->click();
    dialog->set_upload_status(ProfileUploadStatus::FAILED_TO_CREATE);
    EXPECT_TRUE(dialog->_thumbnail_clear_button->isEnabled());
    EXPECT_EQ(confirmed.count(), 2);
}

struct WayOutCase {
    const char* name;
    bool edit_first;
};

class PublishPreviewWayOutTest : public ::testing::TestWithParam<WayOutCase>
{
};

TEST_P(PublishPreviewWayOutTest, ClosesAndTellsWhetherToEditFirst)
{
    const auto dialog = tagged_dialog();
    dialog->show();
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    (GetParam().edit_first ? dialog->_edit_button : dialog->_cancel_button)->click();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(dialog->wants_edit_before_publish(), GetParam().edit_first);
    EXPECT_FALSE(dialog->is_confirmed());
}

INSTANTIATE_TEST_SUITE_P(Cases, PublishPreviewWayOutTest, ::testing::Values(
    WayOutCase{"Cancel", false}, WayOutCase{"EditFirst", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReadOnlyFieldEnterCase {
    const char* name;
    const char* field;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class PublishPreviewReadOnlyFieldEnterTest : public ::testing::TestWithParam<ReadOnlyFieldEnterCase>
{
};

// The description holds the focus when the preview opens; a click puts it in the thumbnail field. Enter there is no
// way out: neither Edit Profile nor any other button, and the change note typed so far stays.
TEST_P(PublishPreviewReadOnlyFieldEnterTest, EnterNeitherClosesNorAsksToEditFirst)
{
    const auto dialog = tagged_dialog();
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    dialog->_change_note_edit->setPlainText("Faster turns");
    auto* field = dialog->findChild<QWidget*>(GetParam().field);
    ASSERT_NE(field, nullptr);
    field->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(field->hasFocus());
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    QSignalSpy confirmed(dialog.get(), &ProfileUploadPreviewDialog::confirmed_for_upload);

    QTest::keyClick(field, GetParam().key, GetParam().modifiers);

    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->wants_edit_before_publish());
    EXPECT_EQ(confirmed.count(), 0);
    EXPECT_EQ(dialog->get_change_note(), "Faster turns");
}

INSTANTIATE_TEST_SUITE_P(Cases, PublishPreviewReadOnlyFieldEnterTest, ::testing::Values(
    ReadOnlyFieldEnterCase{"DescriptionReturn", "DescriptionEdit", Qt::Key_Return, Qt::NoModifier},
    ReadOnlyFieldEnterCase{"DescriptionKeypadEnter", "DescriptionEdit", Qt::Key_Enter, Qt::KeypadModifier},
    ReadOnlyFieldEnterCase{"ThumbnailReturn", "ThumbnailPathEdit", Qt::Key_Return, Qt::NoModifier}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileUploadPreviewDialogTest, EscapeRejectsAlsoWhileUploading)
{
    const auto dialog = tagged_dialog();
    dialog->show();
    dialog->_confirm_button->click();
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(finished.count(), 1);
}

// ---- placement -----------------------------------------------------------------------------------------------

TEST(ProfileUploadPreviewDialogTest, WithoutAWindowItCentresOnThePrimaryScreen)
{
    const auto dialog = tagged_dialog();
    dialog->show();
    QTest::qWait(10);
    const QPoint screen_centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((dialog->frameGeometry().center() - screen_centre).manhattanLength(), 2);
}

TEST(ProfileUploadPreviewDialogTest, OverAWindowItCentresOnThatWindowEveryTimeItIsShown)
{
    QWidget window;
    window.setGeometry(40, 60, 1000, 900);
    auto* inner = new QWidget(&window);
    window.show();
    const auto dialog = dialog_for(profile({"Euro Truck Simulator 2"}, {"Simulation"}), false, inner);
    dialog->show();
    QTest::qWait(10);
    EXPECT_LE((dialog->frameGeometry().center() - window.frameGeometry().center()).manhattanLength(), 2);
    dialog->hide();
    dialog->move(0, 0);
    dialog->show();
    QTest::qWait(10);
    EXPECT_LE((dialog->frameGeometry().center() - window.frameGeometry().center()).manhattanLength(), 2);
}

// ---- in a tile: a tiling window manager gives the window less room than the preview -----------------------------

struct PreviewTileCase {
    const char* name;
    QSize size;
    bool scrolls;   // whether the preview needs a scroll bar there
};

class PublishPreviewTileTest : public ::testing::TestWithParam<PreviewTileCase>
{
};

using orvel_test::in_window;
using orvel_test::scroll_area_around;
using orvel_test::scroll_into_view;
using orvel_test::shows_whole_scroll_bars;
using orvel_test::sizes_of;
using orvel_test::spans;
using orvel_test::tile_to;

TEST_P(PublishPreviewTileTest, EveryControlCanBeScrolledIntoTheWindowAndNoneLiesOverAnother)
{
    const auto dialog = tagged_dialog();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QTest::qWait(10);
    auto* frame = dialog->findChild<QFrame*>("MainFrame");
    const int own_frame_width = frame->width();
    const std::vector<QWidget*> controls{dialog->_edit_button,     dialog->_thumbnail_path_edit,
                                         dialog->_thumbnail_browse_button, dialog->_thumbnail_clear_button,
                                         dialog->_change_note_edit, dialog->_cancel_button,
                                         dialog->_confirm_button};
    const std::vector<QSize> own_sizes = sizes_of(controls);
    const QSize size = GetParam().size.isValid() ? GetParam().size : dialog->size();
    tile_to(dialog.get(), size);
    ASSERT_EQ(dialog->size(), size);
    const QRect window = dialog->rect();

    EXPECT_EQ(frame->width(), own_frame_width) << "the preview keeps its width";
    QScrollArea* area = scroll_area_around(frame);
    EXPECT_EQ(area != nullptr && shows_whole_scroll_bars(area, dialog.get()), GetParam().scrolls);

    for (std::size_t i = 0; i < controls.size(); ++i) {
        QWidget* control = controls[i];
        const std::string name = control->objectName().toStdString() + " " + std::to_string(i);
        EXPECT_EQ(control->size(), own_sizes[i]) << name << " is squeezed";
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(in_window(control, frame).intersects(in_window(controls[j], frame)))
                << name << " lies over control " << j;
        if (area != nullptr)
            scroll_into_view(area, control);
        const QRect shown = in_window(control, dialog.get());
        const QRect view = area != nullptr ? in_window(area->viewport(), dialog.get()) & window : window;
        EXPECT_EQ((shown & view).size(), shown.size().boundedTo(view.size()))
            << name << " stays at " << spans(shown) << ", seen through " << spans(view);
    }
}

INSTANTIATE_TEST_SUITE_P(Tiles, PublishPreviewTileTest, ::testing::Values(
    PreviewTileCase{"QuarterOf1920", QSize(480, 1060), true},
    PreviewTileCase{"ThirdOf1920", QSize(640, 1060), true},
    PreviewTileCase{"HalfOf1366", QSize(683, 748), true},
    PreviewTileCase{"QuarterOf1366", QSize(683, 374), true},
    PreviewTileCase{"FullHeightOf1366", QSize(1366, 350), true},
    PreviewTileCase{"HalfOf1920", QSize(960, 1060), false},
    PreviewTileCase{"OwnSize", QSize(), false}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
